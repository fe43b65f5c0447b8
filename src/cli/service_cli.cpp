/*
 * Shared helpers for the commands that talk to the hosting service. They load the service
 * configuration, adding a note on failure, and turn a worker outcome into an exit status and
 * output. They also parse "--name value" options and switches in one pass, and check a port
 * number.
 */
#include "cli/service_cli.h"

#include "cli/cli_arguments.h"

std::optional<service::ServiceConfig> LoadCliServiceConfig(const CliContext& c) {
    service::ServiceConfig config;
    if (const site::Result loaded = service::LoadServiceConfig(c.serviceConfigPath, config);
        !loaded) {
        // The missing-configuration note follows the loader's message. Returning nullopt tells the
        // caller the error is already printed.
        c.fail(loaded.message + QLatin1Char(' ') + service::ServiceConfigMissingNote());
        return std::nullopt;
    }
    return config;
}

int FinishServiceOutcome(const CliContext& c, const service::ServiceOutcome& outcome) {
    if (!outcome.ok)
        return c.fail(outcome.message);
    // A successful outcome with an empty message prints nothing.
    if (!outcome.message.isEmpty())
        c.out << outcome.message << Qt::endl;
    return CliContext::Done;
}

std::optional<QString> CliOptions::value(const char* name) const {
    const auto it = values.find(QLatin1String(name));
    if (it == values.end())
        return std::nullopt;
    return *it;
}

bool ParseCliOptions(const QStringList& args, const QStringList& valueNames,
                     const QStringList& switchNames, CliOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        // A repeated switch or value option falls to the last branch and fails the whole parse.
        if (switchNames.contains(word) && !options.switches.contains(word)) {
            options.switches.insert(word);
        } else if (valueNames.contains(word) && !options.values.contains(word) &&
                   i + 1 < args.size()) {
            // The ++i consumes the value so it is never read as an option. For example, "--alt
            // --picture" stores "--picture" as the alt text.
            options.values.insert(word, args.at(++i));
        } else {
            return false;
        }
    }
    return true;
}

std::optional<int> ParsePort(const QString& text) {
    const std::optional<int> port = ParseCount(text);
    // Narrows ParseCount's result to 1..65535; 0 is refused.
    if (!port || *port < 1 || *port > 65535)
        return std::nullopt;
    return port;
}

QString AccountPasswordOption() {
    return QStringLiteral("Please give it with: tavo account save --password PASSWORD");
}

QString OwnServerPasswordOption() {
    return QStringLiteral("Please give it with --password PASSWORD.");
}
