// tavo new-site NAME [--template K]: the start panel's New Site with NAME, then the gallery's
// entry K and Next; ends with page "index" open for editing.
#include "cli/cli_arguments.h"
#include "generator/new_site.h"
#include "generator/template_library.h"

namespace {

const QString Usage = QStringLiteral("new-site NAME [--template K]");

int runNewSite(CliContext& c) {
    int k = c.state.SelectedTemplateIndex;
    if (c.args.size() == 3 && c.args.at(1) == QLatin1String("--template")) {
        const std::optional<int> typed = ParseCount(c.args.at(2));
        if (!typed)
            return c.usage(Usage);
        k = *typed;
    } else if (c.args.size() != 1) {
        return c.usage(Usage);
    } else if (c.state.MissingTemplateFolder > 0) {
        // The stored choice names a design this installation no longer has.
        return c.fail(generator::CheckSiteDesign(c.state, c.folders).message);
    }
    return Finish(c, generator::CreateNewSite(c.state, c.folders, c.args.at(0), k));
}

const CliCommand newSite("new-site", "new-site NAME [--template K]", runNewSite);

} // namespace
