// tavo backup FILE: "Back Up Site..." with FILE chosen.
// tavo restore FILE: "Restore From File..." with FILE chosen.
#include "cli/cli_arguments.h"
#include "library/site_backup.h"

namespace {

int runBackup(CliContext& c) {
    if (c.args.size() != 1 || c.args.at(0).isEmpty())
        return c.usage(QStringLiteral("backup FILE"));
    return Finish(c, library::BackUpSite(c.folders, c.args.at(0)));
}

int runRestore(CliContext& c) {
    if (c.args.size() != 1 || c.args.at(0).isEmpty())
        return c.usage(QStringLiteral("restore FILE"));
    return Finish(c, library::RestoreSiteFromFile(c.state, c.folders, c.args.at(0)));
}

const CliCommand backup("backup", "backup FILE", runBackup);
const CliCommand restore("restore", "restore FILE", runRestore);

} // namespace
