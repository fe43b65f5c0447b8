// tavo versions [--json]: the open site's kept versions, newest first.
// tavo version restore N: "Restore" of version N of the open site.
#include "cli/cli_arguments.h"
#include "cli/json_text.h"
#include "library/versions.h"

namespace {

int runVersions(CliContext& c) {
    const bool json = c.args == QStringList{QStringLiteral("--json")};
    // Only the exact list holding one "--json" selects JSON; any other non-empty list prints
    // usage.
    if (!c.args.isEmpty() && !json)
        return c.usage(QStringLiteral("versions [--json]"));
    const std::vector<library::KeptVersion> versions = library::ListVersions(c.folders);
    QStringList objects;
    for (const library::KeptVersion& v : versions) {
        // Times are written in UTC in ISO 8601 form for both outputs.
        const QString time = v.time.toUTC().toString(Qt::ISODate);
        // One loop serves both forms. JSON collects objects to print after the loop, while text
        // prints each tab-separated line as it goes.
        if (json)
            objects << QStringLiteral("{ \"number\": %1, \"time\": %2, \"what\": %3 }")
                           .arg(v.number)
                           .arg(JsonString(time), JsonString(v.what));
        else
            c.out << v.number << '\t' << time << '\t' << v.what << Qt::endl;
    }
    // An empty list prints [] in JSON and nothing in text form.
    if (json)
        c.out << '[' << objects.join(QStringLiteral(", ")) << ']' << Qt::endl;
    return CliContext::Done;
}

int runVersionRestore(CliContext& c) {
    // Requires exactly one argument that ParseCount accepts; otherwise it prints usage.
    const std::optional<int> n = c.args.size() == 1 ? ParseCount(c.args.at(0)) : std::nullopt;
    if (!n)
        return c.usage(QStringLiteral("version restore N"));
    // Finish turns RestoreVersion's result into output and the exit status.
    return Finish(c, library::RestoreVersion(c.state, c.folders, *n));
}

const CliCommand versions("versions", "versions [--json]", runVersions);
const CliCommand versionRestore("version restore", "version restore N", runVersionRestore);

} // namespace
