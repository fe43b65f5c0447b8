// tavo site-icon FILE | --initials: the publishing screen's "Choose Picture..." with FILE
// chosen, or its "Use Initials": the picture the published site's icon is made from.
#include "cli/cli_arguments.h"
#include "publish/site_icon.h"

namespace {

constexpr char UsageText[] = "site-icon FILE|--initials";

int runSiteIcon(CliContext& c) {
    if (c.args.size() != 1 || c.args.at(0).isEmpty())
        return c.usage(QLatin1String(UsageText));
    if (!SiteExists(c))
        return NoSiteYet(c);
    if (c.args.at(0) == QLatin1String("--initials"))
        return Finish(c, publish::UseInitialsForSiteIcon(c.folders));
    return Finish(c, publish::ChooseSiteIcon(c.folders, c.args.at(0)));
}

const CliCommand siteIcon("site-icon", UsageText, runSiteIcon);

} // namespace
