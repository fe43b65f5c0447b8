// tavo publish [...]: the Publish screen filled from the stored own-FTP settings, the given
// fields typed, "Save && Publish"; --progress prints the busy card's lines as they happen.
#include "cli/cli_arguments.h"
#include "cli/own_ftp_options.h"
#include "cli/service_cli.h"
#include "publish/own_server_upload.h"
#include "publish/publish_run.h"
#include "site/settings_store.h"

namespace {

constexpr char UsageText[] = "publish [--host X] [--user X] [--password X] [--port N] "
                             "[--directory X] [--protocol ftp|ftps|sftp] [--progress]";
const QString Usage = QLatin1String(UsageText);

int runPublish(CliContext& c) {
    CliOptions options;
    if (!ParseCliOptions(c.args, OwnFtpOptionNames(), {QStringLiteral("--progress")}, options))
        return c.usage(Usage);
    TOwnFtpSettings& ftp = c.state.OwnFtpSettings;
    if (!ApplyOwnFtpOptions(options, ftp))
        return c.usage(Usage);

    if (!SiteExists(c))
        return NoSiteYet(c);
    const std::optional<ServiceConfig> config = LoadCliServiceConfig(c);
    if (!config)
        return CliContext::Failed;
    if (CheckOwnFtpSettings(ftp) != OwnFtpField::None)
        return c.fail(InvalidFieldMessage());
    if (const Result saved = SaveOwnFtpSettings(c.state, c.folders); !saved)
        return c.fail(saved.message);

    PublishControl control;
    if (options.switches.contains(QStringLiteral("--progress")))
        control.progress = [&c](const QString& line) { c.out << line << Qt::endl; };
    return FinishServiceOutcome(c, PublishRun(c.state, c.folders, *config, control).outcome);
}

const CliCommand publish("publish", UsageText, runPublish);

} // namespace
