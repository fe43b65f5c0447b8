// tavo publish [...]: the Publish screen filled from the stored own-FTP settings, the given
// fields typed, "Save && Publish"; --progress prints the busy card's lines as they happen,
// --dry-run prints what the run would send and delete and does nothing, --replace-existing is
// the "Replace" answer to the question about files of the server's own.
#include "cli/cli_arguments.h"
#include "cli/own_ftp_options.h"
#include "cli/service_cli.h"
#include "publish/missing_password.h"
#include "publish/own_server_publish.h"
#include "publish/own_server_upload.h"
#include "publish/publish_run.h"
#include "site/settings_store.h"

namespace {

// The same text is registered as the command's usage line and printed on every parse or option
// error.
constexpr char UsageText[] = "publish [--host X] [--user X] [--password X] [--port N] "
                             "[--directory X] [--protocol ftp|ftps|sftp] [--progress] "
                             "[--dry-run] [--replace-existing] [--site-address URL]";
const QString Usage = QLatin1String(UsageText);
const QString DryRun = QStringLiteral("--dry-run");
const QString ReplaceExisting = QStringLiteral("--replace-existing");

// What the run would do, nothing done. Refused as the run would be refused.
int printPreview(CliContext& c, const service::ServiceConfig& config, bool replaceExisting) {
    // The preview is refused for the same reasons as the run, so nothing is printed when it would
    // fail. With one changed page and one removed file, this prints "send" for the page and then
    // "delete" for the file.
    const publish::PublishPreview preview = publish::PreviewPublishRun(c.state, c.folders, config);
    if (!preview.outcome.ok)
        return c.fail(preview.outcome.message);
    for (const QString& path : preview.send)
        c.out << "send " << path << Qt::endl;
    for (const QString& path : preview.remove)
        c.out << "delete " << path << Qt::endl;
    if (preview.send.isEmpty() && preview.remove.isEmpty())
        c.out << "nothing to send" << Qt::endl;
    // The lists are printed first; the dry run then fails if the server's own files would be
    // replaced and --replace-existing was not given.
    if (!preview.replaced.isEmpty() && !replaceExisting)
        return c.fail(publish::ReplaceExistingMessage(
            net::WithTrailingSlash(c.state.OwnFtpSettings.FTPDirectory), preview.replaced));
    return CliContext::Done;
}

int runPublish(CliContext& c) {
    CliOptions options;
    if (!ParseCliOptions(c.args, OwnFtpOptionNames() << SiteAddressOptionName(),
                         {QStringLiteral("--progress"), DryRun, ReplaceExisting}, options))
        return c.usage(Usage);
    // A copy of the settings as loaded, before any option changes them; the missing-password check
    // compares it with the edited ones.
    const site::TOwnFtpSettings stored = c.state.OwnFtpSettings;
    site::TOwnFtpSettings& ftp = c.state.OwnFtpSettings;
    // A malformed port or protocol exits with the usage status, not a failure.
    if (!ApplyOwnFtpOptions(options, ftp))
        return c.usage(Usage);
    int status = CliContext::Done;
    if (!ApplySiteAddressOption(c, options, ftp, &status))
        return status;

    // The site is checked only after the options are parsed, so a malformed command reports usage
    // even when there is no site.
    if (!SiteExists(c))
        return NoSiteYet(c);
    if (const publish::MissingPassword missing =
            publish::PasswordMissingToPublish(c.folders, c.state.Account, stored, ftp);
        missing != publish::MissingPassword::None)
        return c.fail(publish::MissingPasswordMessage(
            missing, missing == publish::MissingPassword::Account ? AccountPasswordOption()
                                                                  : OwnServerPasswordOption()));
    const std::optional<service::ServiceConfig> config = LoadCliServiceConfig(c);
    if (!config)
        return CliContext::Failed;
    // Any invalid field gives the same single message, without naming the field.
    if (publish::CheckPublishSettings(c.state.Account, ftp) != publish::OwnFtpField::None)
        return c.fail(publish::InvalidFieldMessage());
    const bool replaceExisting = options.switches.contains(ReplaceExisting);
    // The dry run returns before the save below, so the options typed with it are not stored.
    if (options.switches.contains(DryRun))
        return printPreview(c, *config, replaceExisting);
    // Settings are saved before the upload starts, so they stay saved even if the upload fails.
    if (const site::Result saved = site::SaveOwnFtpSettings(c.state, c.folders); !saved)
        return c.fail(saved.message);

    publish::PublishControl control;
    control.replaceExisting = replaceExisting;
    if (options.switches.contains(QStringLiteral("--progress")))
        control.progress = [&c](const QString& line) { c.out << line << Qt::endl; };
    return FinishServiceOutcome(c,
                                publish::PublishRun(c.state, c.folders, *config, control).outcome);
}

const CliCommand publish("publish", UsageText, runPublish);

} // namespace
