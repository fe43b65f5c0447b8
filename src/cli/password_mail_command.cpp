// tavo password-mail EMAIL: the forgotten-password link with EMAIL typed.
#include "cli/service_cli.h"
#include "service/login.h"

namespace {

int runPasswordMail(CliContext& c) {
    if (c.args.size() != 1)
        return c.usage(QStringLiteral("password-mail EMAIL"));
    const QString email = c.args.at(0);
    // An email made only of spaces is refused before the service configuration is read, so no
    // request is made.
    if (email.trimmed().isEmpty())
        return c.fail(service::EnterEmailMessage());
    const std::optional<service::ServiceConfig> config = LoadCliServiceConfig(c);
    if (!config)
        return CliContext::Failed;
    // Unlike login, this passes no site state, only the folders, the configuration and the email.
    return FinishServiceOutcome(c, service::PasswordMailRun(c.folders, *config, email));
}

const CliCommand passwordMail("password-mail", "password-mail EMAIL", runPasswordMail);

} // namespace
