// tavo apply-template K: the design tab with gallery entry K selected, then Save.
#include "cli/cli_arguments.h"
#include "generator/apply_template.h"

namespace {

int runApplyTemplate(CliContext& c) {
    const std::optional<int> k = c.args.size() == 1 ? ParseCount(c.args.at(0)) : std::nullopt;
    if (!k)
        return c.usage(QStringLiteral("apply-template K"));
    if (!SiteExists(c))
        return NoSiteYet(c);
    return Finish(c, generator::ApplyTemplate(c.state, c.folders, *k));
}

const CliCommand applyTemplate("apply-template", "apply-template K", runApplyTemplate);

} // namespace
