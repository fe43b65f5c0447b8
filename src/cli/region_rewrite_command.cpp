// tavo region rewrite FILE N: region N opened in the region editor and closed with OK without
// a change, then the editor's Save.
#include "cli/region_editor_run.h"

namespace {

int runRegionRewrite(CliContext& c) {
    return RunRegionEditor(c, QStringLiteral("region rewrite FILE N"), [](QTextDocument&) {});
}

const CliCommand regionRewrite("region rewrite", "region rewrite FILE N", runRegionRewrite);

} // namespace
