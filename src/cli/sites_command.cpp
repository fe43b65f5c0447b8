// tavo sites [--json]: the site library, the open site first, then the stored ones from the most
// recently used.
#include "cli/cli_command.h"
#include "cli/json_text.h"
#include "library/site_records.h"

namespace {

// An invalid time gives an empty string; a valid one is written in UTC in ISO 8601 form.
QString isoTime(const QDateTime& time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

int runSites(CliContext& c) {
    // Only the exact list holding one "--json" selects JSON; any other non-empty list prints
    // usage.
    const bool json = c.args == QStringList{QStringLiteral("--json")};
    if (!c.args.isEmpty() && !json)
        return c.usage(QStringLiteral("sites [--json]"));
    const std::vector<library::SiteSummary> sites = library::ListSites(c.folders);
    if (!json) {
        // Plain output is one tab-separated line per site: number, name, page count, then "open"
        // or "stored".
        for (const library::SiteSummary& s : sites)
            c.out << s.number << '\t' << s.name << '\t' << s.pages << '\t'
                  << (s.open ? "open" : "stored") << Qt::endl;
        return CliContext::Done;
    }
    QStringList objects;
    for (const library::SiteSummary& s : sites)
        objects << QStringLiteral("{ \"number\": %1, \"name\": %2, \"pages\": %3, \"open\": %4, "
                                  "\"lastChanged\": %5 }")
                       .arg(s.number)
                       .arg(JsonString(s.name))
                       .arg(s.pages)
                       .arg(JsonBool(s.open), JsonString(isoTime(s.lastChanged)));
    // Everything is printed as a single-line array; an empty library gives [].
    c.out << '[' << objects.join(QStringLiteral(", ")) << ']' << Qt::endl;
    return CliContext::Done;
}

const CliCommand sites("sites", "sites [--json]", runSites);

} // namespace
