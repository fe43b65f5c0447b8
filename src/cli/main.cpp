// tavo: the window's operations without a window, on the same store and working folder.
#include "cli/cli_command.h"
#include "cli/command_help.h"
#include "library/site_operation.h"
#include "site/settings_store.h"
#include "site/site_lock.h"

#include <QCoreApplication>

namespace {

const CliCommandEntry* findCommand(const QStringList& args, int& wordCount) {
    const CliCommandEntry* best = nullptr;
    wordCount = 0;
    for (const CliCommandEntry& entry : CliCommands()) {
        const int n = int(entry.words.size());
        if (n > args.size() || n <= wordCount)
            continue;
        if (args.mid(0, n) == entry.words) {
            best = &entry;
            wordCount = n;
        }
    }
    return best;
}

// Commands that only read the site: they take no lock, so they answer while the window is
// open or another command runs. The store is whole on disk at every moment.
bool onlyReads(const CliCommandEntry& command) {
    static const QList<QStringList> readers = {{QStringLiteral("status")},
                                               {QStringLiteral("templates")},
                                               {QStringLiteral("region"), QStringLiteral("get")},
                                               {QStringLiteral("check")},
                                               {QStringLiteral("password-strength")},
                                               {QStringLiteral("test-connection")},
                                               {QStringLiteral("sites")},
                                               {QStringLiteral("versions")}};
    return readers.contains(command.words);
}

void printUsage(QTextStream& err) {
    err << HelpText(CliCommands());
}

// tavo help [COMMAND]; also writes the manual page and the bash completion for the build.
int help(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty()) {
        out << HelpText(CliCommands());
        return CliContext::Done;
    }
    if (args == QStringList{QStringLiteral("--manual-page")}) {
        out << ManualPage(CliCommands());
        return CliContext::Done;
    }
    if (args == QStringList{QStringLiteral("--bash-completion")}) {
        out << BashCompletion(CliCommands());
        return CliContext::Done;
    }
    for (const CliCommandEntry& entry : CliCommands())
        if (entry.words == args) {
            out << CommandHelpText(entry);
            return CliContext::Done;
        }
    err << "There is no command \"tavo " << args.join(QLatin1Char(' ')) << "\"." << Qt::endl;
    printUsage(err);
    return CliContext::Usage;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    // Asking about the program needs no site.
    if (args == QStringList{QStringLiteral("--version")}) {
        out << "tavo " << TavoVersion() << Qt::endl;
        return CliContext::Done;
    }
    if (!args.isEmpty() &&
        (args.first() == QLatin1String("--help") || args.first() == QLatin1String("help"))) {
        const int status = help(args.mid(1), out, err);
        out.flush();
        err.flush();
        return status;
    }
    const site::Folders folders = site::Folders::fromEnvironment();
    QString serviceConfig = folders.appDataDir + QStringLiteral("service.ini");
    if (!args.isEmpty() && args.first() == QLatin1String("--service-config")) {
        if (args.size() < 2) {
            printUsage(err);
            return CliContext::Usage;
        }
        serviceConfig = args.at(1);
        args = args.mid(2);
    }

    int wordCount = 0;
    const CliCommandEntry* command = findCommand(args, wordCount);
    if (!command) {
        printUsage(err);
        return CliContext::Usage;
    }

    // A changing command holds the site from loading it until it has saved. One that reads
    // takes the site only when nobody has it, to repair what a crash cut off first.
    site::SiteLock siteLock(folders);
    const bool locked = onlyReads(*command) ? bool(siteLock.lockForCommand(0)) : true;
    if (!onlyReads(*command))
        if (const site::Result taken = siteLock.lockForCommand(); !taken) {
            err << taken.message << Qt::endl;
            return CliContext::Failed;
        }
    // An operation a crash or a kill cut off is finished or undone before the site is read.
    if (locked)
        if (const site::Result recovered = library::RecoverSiteLibrary(folders); !recovered) {
            err << recovered.message << Qt::endl;
            return CliContext::Failed;
        }
    // A store that cannot be read is reported, never shown or saved over as an empty one.
    if (const site::Result readable = site::CheckSettingsStore(folders); !readable) {
        err << readable.message << Qt::endl;
        return CliContext::Failed;
    }

    // Every command starts from the stored site, as the window does at start-up.
    site::SiteState state;
    site::LoadAccount(state, folders);
    site::LoadSite(state, folders);

    CliContext context{state, folders, serviceConfig, args.mid(wordCount), out, err};
    const int status = command->handler(context);
    out.flush();
    err.flush();
    return status;
}
