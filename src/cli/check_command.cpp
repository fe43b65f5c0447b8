// tavo check [--json]: the pre-publish check of the site, one finding per line. Reads only.
#include "cli/cli_arguments.h"
#include "cli/json_text.h"
#include "cli/service_cli.h"
#include "publish/site_check.h"

namespace {

constexpr char UsageText[] = "check [--json]";

// One finding as a single-line JSON object, with each field passed through JsonString.
QString jsonFinding(const publish::CheckFinding& f) {
    return QStringLiteral("{ \"file\": %1, \"kind\": %2, \"detail\": %3 }")
        .arg(JsonString(f.file), JsonString(f.kind), JsonString(f.detail));
}

int runCheck(CliContext& c) {
    CliOptions options;
    if (!ParseCliOptions(c.args, {}, {QStringLiteral("--json")}, options))
        return c.usage(QLatin1String(UsageText));
    const QList<publish::CheckFinding> findings = publish::CheckSite(c.state, c.folders);
    if (options.switches.contains(QStringLiteral("--json"))) {
        QStringList objects;
        for (const publish::CheckFinding& f : findings)
            objects << jsonFinding(f);
        // Objects are separated by a comma, a newline and an indent; with no findings the output
        // is "[]".
        c.out << QLatin1Char('[') << objects.join(QStringLiteral(",\n  ")) << QLatin1Char(']')
              << Qt::endl;
        return CliContext::Done;
    }
    // Tab-separated, one finding per line. With no findings nothing is printed; exit is Done
    // either way.
    for (const publish::CheckFinding& f : findings)
        c.out << f.file << '\t' << f.kind << '\t' << f.detail << Qt::endl;
    return CliContext::Done;
}

const CliCommand check("check", UsageText, runCheck);

} // namespace
