// tavo export DIR [--site-address URL]: Export with DIR chosen in the folder dialog; the
// address is the publishing screen's "Your site's address", stored with the own-FTP settings.
#include "cli/cli_arguments.h"
#include "cli/own_ftp_options.h"
#include "publish/export_site.h"
#include "site/settings_store.h"

namespace {

constexpr char UsageText[] = "export DIR [--site-address URL]";

int runExport(CliContext& c) {
    CliOptions options;
    if (c.args.isEmpty() || c.args.at(0).isEmpty() ||
        !ParseCliOptions(c.args.mid(1), {SiteAddressOptionName()}, {}, options))
        return c.usage(QLatin1String(UsageText));
    if (!SiteExists(c))
        return NoSiteYet(c);
    int status = CliContext::Done;
    if (!ApplySiteAddressOption(c, options, c.state.OwnFtpSettings, &status))
        return status;
    if (options.value("--site-address")) {
        if (const site::Result saved = site::SaveOwnFtpSettings(c.state, c.folders); !saved)
            return c.fail(saved.message);
    }
    const site::Result exported = publish::ExportSiteToFolder(c.state, c.folders, c.args.at(0));
    if (!exported)
        return c.fail(exported.message);
    c.out << exported.message << Qt::endl;
    return CliContext::Done;
}

const CliCommand exportSite("export", UsageText, runExport);

} // namespace
