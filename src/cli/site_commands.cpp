// tavo site open N: the start screen's list of sites, site N chosen and opened.
// tavo site delete N: the list's delete of site N, confirmed.
#include "cli/cli_arguments.h"
#include "library/site_library.h"

namespace {

int runSiteOpen(CliContext& c) {
    const std::optional<int> n = c.args.size() == 1 ? ParseCount(c.args.at(0)) : std::nullopt;
    if (!n)
        return c.usage(QStringLiteral("site open N"));
    return Finish(c, library::OpenSite(c.state, c.folders, *n));
}

int runSiteDelete(CliContext& c) {
    const std::optional<int> n = c.args.size() == 1 ? ParseCount(c.args.at(0)) : std::nullopt;
    if (!n)
        return c.usage(QStringLiteral("site delete N"));
    return Finish(c, library::DeleteSite(c.folders, *n));
}

const CliCommand siteOpen("site open", "site open N", runSiteOpen);
const CliCommand siteDelete("site delete", "site delete N", runSiteDelete);

} // namespace
