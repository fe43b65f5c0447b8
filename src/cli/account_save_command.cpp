// tavo account save [...]: the My Account screen filled from the account, the given fields
// typed (--confirm defaults to the password), Save.
#include "cli/service_cli.h"
#include "publish/missing_password.h"
#include "service/account_save.h"

namespace {

constexpr char UsageText[] = "account save [--first-name X] [--last-name X] [--email X] "
                             "[--password X] [--confirm X] [--site-url X] [--enable or --disable] "
                             "[--ftp-host X] [--ftp-user X] [--ftp-password X] [--ftp-port N] "
                             "[--ftp-path X]";
const QString Usage = QLatin1String(UsageText);

// Pairs an option name with the AccountForm member it fills, so one loop handles every plain text
// field.
struct TextOption {
    const char* name;
    QString service::AccountForm::*field;
};
constexpr TextOption TextOptions[] = {{"--first-name", &service::AccountForm::FirstName},
                                      {"--last-name", &service::AccountForm::LastName},
                                      {"--email", &service::AccountForm::Email},
                                      {"--password", &service::AccountForm::Password},
                                      {"--site-url", &service::AccountForm::SiteUrl},
                                      {"--ftp-host", &service::AccountForm::FtpHost},
                                      {"--ftp-user", &service::AccountForm::FtpUsername},
                                      {"--ftp-password", &service::AccountForm::FtpPassword},
                                      {"--ftp-path", &service::AccountForm::FtpPath}};

int runAccountSave(CliContext& c) {
    // --confirm and --ftp-port take values but need their own handling, so they are listed apart
    // from TextOptions.
    QStringList valueNames{QStringLiteral("--confirm"), QStringLiteral("--ftp-port")};
    for (const TextOption& option : TextOptions)
        valueNames << QLatin1String(option.name);
    CliOptions options;
    // Giving both --enable and --disable is refused as wrong usage (exit 2).
    if (!ParseCliOptions(c.args, valueNames,
                         {QStringLiteral("--enable"), QStringLiteral("--disable")}, options) ||
        options.switches.size() > 1)
        return c.usage(Usage);

    // The form starts from the stored account, so every field not typed keeps its stored value.
    service::AccountForm form = service::AccountFormFromAccount(c.state.Account);
    for (const TextOption& option : TextOptions)
        if (const auto typed = options.value(option.name))
            form.*option.field = *typed;
    // Defaults to the password after typed fields were applied. "--password X" alone therefore
    // confirms X, and "--confirm Y" without --password is compared with the stored password.
    form.Confirm = options.value("--confirm").value_or(form.Password);
    // With neither switch, Enable keeps the value loaded from the account.
    if (options.switches.contains(QStringLiteral("--enable")))
        form.Enable = true;
    if (options.switches.contains(QStringLiteral("--disable")))
        form.Enable = false;
    if (const auto port = options.value("--ftp-port")) {
        const std::optional<int> parsed = ParsePort(*port);
        // A port that does not parse is a usage error (exit 2), not a failure.
        if (!parsed)
            return c.usage(Usage);
        form.FtpPort = *parsed;
    }

    const std::optional<service::ServiceConfig> config = LoadCliServiceConfig(c);
    // Without a service configuration the command exits with Failed before any check on the form.
    if (!config)
        return CliContext::Failed;
    // An empty password would be sent to the service as the account's new one.
    if (publish::AccountPasswordMissing(c.folders, c.state.Account, form.Password))
        return c.fail(publish::MissingPasswordMessage(publish::MissingPassword::Account,
                                                      AccountPasswordOption()));
    // The checks run in this order: missing password, then mismatched confirmation, then site
    // address; only the first one that fails is reported.
    if (form.Password != form.Confirm)
        return c.fail(service::ConfirmationDiffersMessage());
    if (const QString problem = service::SiteUrlProblem(form); !problem.isEmpty())
        return c.fail(problem);
    // Receives the account as it stood before the form was taken, and is handed on to
    // AccountSaveRun.
    site::TAccount before;
    service::TakeAccountForm(c.state, form, before);
    return FinishServiceOutcome(c, service::AccountSaveRun(c.state, c.folders, *config, before));
}

const CliCommand accountSave("account save", UsageText, runAccountSave);

} // namespace
