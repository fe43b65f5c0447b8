// tavo test-connection [...]: the publishing screen's Test connection, filled from the stored
// own-FTP settings and the given fields. Stores nothing.
#include "cli/cli_arguments.h"
#include "cli/own_ftp_options.h"
#include "publish/connection_check.h"
#include "publish/missing_password.h"

namespace {

constexpr char UsageText[] = "test-connection [--host X] [--user X] [--password X] [--port N] "
                             "[--directory X] [--protocol ftp|ftps|sftp]";
const QString Usage = QLatin1String(UsageText);

int runTestConnection(CliContext& c) {
    CliOptions options;
    // The options change a copy of the stored settings, so c.state keeps its own values and
    // nothing is stored.
    site::TOwnFtpSettings settings = c.state.OwnFtpSettings;
    if (!ParseCliOptions(c.args, OwnFtpOptionNames(), {}, options) ||
        !ApplyOwnFtpOptions(options, settings))
        return c.usage(Usage);
    // Both the stored and the edited settings are passed. This check comes before the service
    // configuration is loaded, so a missing password fails without reading that file.
    if (publish::OwnServerPasswordMissing(c.folders, c.state.OwnFtpSettings, settings))
        return c.fail(publish::MissingPasswordMessage(publish::MissingPassword::OwnServer,
                                                      OwnServerPasswordOption()));
    const std::optional<service::ServiceConfig> config = LoadCliServiceConfig(c);
    // LoadCliServiceConfig has already printed the reason, so only the failure status is returned.
    if (!config)
        return CliContext::Failed;
    const publish::ConnectionTestResult result =
        publish::TestOwnServerConnection(settings, *config);
    // The steps that worked are printed even when the test fails, before the failure message.
    for (const QString& line : result.worked)
        c.out << line << Qt::endl;
    return result.ok ? CliContext::Done : c.fail(result.message);
}

const CliCommand testConnection("test-connection", UsageText, runTestConnection);

} // namespace
