/*
 * Builds the tool's help text, manual page and bash completion from the registered commands and a
 * fixed table of summaries. The table gives each command's one-line description and also sets the
 * order of every listing: inManualOrder sorts the registered entries by their position in it.
 * HelpText lists usage lines, CommandHelpText adds a command's summary, ManualPage wraps both in
 * roff with escaping, and BashCompletion writes a bash function whose case statement offers first
 * words, second words or the options found in usage lines.
 */
#include "cli/command_help.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Row order here is listing order. A registered command with no row is still listed, at the end,
// and a row with no registered command never appears, because every output walks the registered
// commands.
const QList<CommandSummary> Summaries = {
    {"status", "Prints the stored account, own-server settings, design and page table; --json "
               "prints one JSON object."},
    {"templates", "Prints the design gallery, one line per design: gallery index and folder."},
    {"new-site", "Makes a new site named NAME from gallery design K (default: the chosen one) and "
                 "opens its home page. The open site is kept in the library of sites."},
    {"apply-template", "Gives the site gallery design K; a version is kept first."},
    {"page open", "Opens page FILE for editing."},
    {"page new", "Adds page FILE with the menu label LABEL."},
    {"page save-as", "Saves page SRC as a new page FILE with the menu label LABEL."},
    {"page rename", "Renames page FILE to NEWFILE with the menu label LABEL."},
    {"page delete", "Deletes page FILE; a version is kept first."},
    {"page move", "Moves the page in row FROM of the page list to row TO (0-based)."},
    {"page toggle-menu", "Shows page FILE in the menus, or hides it."},
    {"page props", "Sets page FILE's window title, description and keywords."},
    {"region get", "Prints the content of region N of page FILE, exactly."},
    {"region set", "Gives region N of page FILE the HTML read from standard input."},
    {"region rewrite", "Opens region N of page FILE in the region editor and saves it unchanged."},
    {"region paste", "Pastes standard input into region N of page FILE as copied HTML, or with "
                     "--picture as a copied picture."},
    {"region picture", "Adds the picture SOURCE (a file or a web address) to region N of page "
                       "FILE."},
    {"language", "Prints the site's language and the installed ones, or chooses LANGUAGE for "
                 "the site's spell checking."},
    {"check", "Prints what a visitor or a search engine would stumble on, one finding per line; "
              "--json prints a JSON array."},
    {"preview", "Writes the preview of the open page and prints its path."},
    {"export", "Writes the site into the folder DIR."},
    {"login", "Logs in to the hosting service as EMAIL, the password read from the first line "
              "of standard input, and brings the account's site."},
    {"password-mail", "Asks the hosting service to mail EMAIL a link to set a new password."},
    {"account save", "Saves the account on the hosting service with the given fields changed."},
    {"password-strength", "Prints the rating of PASSWORD, for example Strong."},
    {"publish", "Publishes the site: to the hosting service, or to the own server with the "
                "given settings. --dry-run prints what would be sent and removed."},
    {"site-icon", "Makes the site's icon from the picture FILE, or from the site's initials in "
                  "the design's colour with --initials."},
    {"test-connection", "Tries the own server with the stored settings and the given fields and "
                        "prints what worked."},
    {"sites", "Prints the library of sites, the open site first; --json prints a JSON array."},
    {"site open", "Opens site N of the library; the open site is kept there."},
    {"site delete", "Deletes site N of the library (not the open one)."},
    {"versions", "Prints the kept versions of the open site, newest first."},
    {"version restore", "Brings back version N of the open site; the state it replaces is kept "
                        "as a version first."},
    {"backup", "Writes the open site into the zip file FILE, without its passwords."},
    {"restore", "Adds the site in the backup FILE to the library and opens it."},
};

QString wordsOf(const CliCommandEntry& command) {
    return command.words.join(QLatin1Char(' '));
}

// The commands in the table's order, those it lacks at the end.
QList<CliCommandEntry> inManualOrder(const QList<CliCommandEntry>& commands) {
    QList<CliCommandEntry> ordered = commands;
    // The rank is the command's index in Summaries. For an unknown command find_if returns the
    // end, so its rank equals the table's size and it sorts after every known one; stable_sort
    // keeps unknown commands in registration order.
    const auto rank = [](const CliCommandEntry& c) {
        const QString words = wordsOf(c);
        const auto at = std::find_if(Summaries.begin(), Summaries.end(), [&](const auto& s) {
            return words == QLatin1String(s.words);
        });
        return at - Summaries.begin();
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return ordered;
}

// Text for the man macros: backslashes and hyphens escaped, no line starting with a dot.
QString roff(QString text) {
    // Backslashes are escaped before hyphens; in the other order the backslash inserted for each
    // hyphen would itself become "\e". For example, "a-b\c" becomes "a\-b\ec".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // roff treats a line starting with a dot or an apostrophe as a request; the zero-width "\&" in
    // front keeps it as text.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

QString shellWords(const QStringList& words) {
    return words.join(QLatin1Char(' '));
}

} // namespace

const QList<CommandSummary>& CommandSummaries() {
    return Summaries;
}

QString SummaryOf(const QStringList& words) {
    // Matches all the words exactly; an unknown command gives an empty string.
    const QString joined = words.join(QLatin1Char(' '));
    for (const CommandSummary& s : Summaries)
        if (joined == QLatin1String(s.words))
            return QString::fromUtf8(s.summary);
    return {};
}

QStringList UsageOptions(const QString& usage) {
    // An option is two dashes, a lowercase letter, then lowercase letters or hyphens. Order of
    // first appearance is kept and repeats are dropped, so "[--enable or --disable]" gives
    // --enable and --disable. A digit ends a match.
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    QStringList options;
    for (const QRegularExpressionMatch& m : option.globalMatch(usage))
        if (!options.contains(m.captured()))
            options << m.captured();
    return options;
}

QString TavoVersion() {
    // TAVO_VERSION must be defined at build time as a string literal.
    return QStringLiteral(TAVO_VERSION);
}

QString HelpText(const QList<CliCommandEntry>& commands) {
    QString text = QStringLiteral("usage: tavo [--service-config FILE] COMMAND [ARGUMENTS]\n"
                                  "       tavo --version | --help | help COMMAND\n\n"
                                  "Commands:\n");
    for (const CliCommandEntry& command : inManualOrder(commands))
        text += QStringLiteral("  tavo ") + command.usage + QLatin1Char('\n');
    text += QStringLiteral("\n\"tavo help COMMAND\" says what a command does; \"man tavo\" "
                           "tells more.\n");
    return text;
}

QString CommandHelpText(const CliCommandEntry& command) {
    QString text = QStringLiteral("usage: tavo ") + command.usage + QLatin1Char('\n');
    // A command with no summary gets only its usage line.
    if (const QString summary = SummaryOf(command.words); !summary.isEmpty())
        text += QLatin1Char('\n') + summary + QLatin1Char('\n');
    return text;
}

QString ManualPage(const QList<CliCommandEntry>& commands) {
    // Only the version is substituted into the fixed roff header, and it is not escaped.
    QString page =
        QStringLiteral(
            ".TH TAVO 1 \"\" \"tavo %1\" \"User Commands\"\n"
            ".SH NAME\n"
            "tavo \\- build, edit and publish a small website from the command line\n"
            ".SH SYNOPSIS\n"
            ".B tavo\n"
            "[\\fB\\-\\-service\\-config\\fR \\fIFILE\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR]\n"
            ".br\n"
            ".B tavo\n"
            "\\fB\\-\\-version\\fR | \\fB\\-\\-help\\fR | \\fBhelp\\fR \\fICOMMAND\\fR\n"
            ".SH DESCRIPTION\n"
            "\\fBtavo\\fR runs the operations of Tavo Website Builder without its window, on the "
            "same site: the one the window has open, with the same settings and the same pages. A "
            "command that changes the site waits while the window or another command is changing "
            "it.\n"
            ".SH OPTIONS\n"
            ".TP\n"
            "\\fB\\-\\-service\\-config\\fR \\fIFILE\\fR\n"
            "Uses the hosting service settings in FILE instead of the installation's service.ini.\n"
            ".TP\n"
            "\\fB\\-\\-version\\fR\n"
            "Prints the version.\n"
            ".TP\n"
            "\\fB\\-\\-help\\fR\n"
            "Prints the usage of every command.\n"
            ".SH COMMANDS\n")
            .arg(TavoVersion());
    // The help entry is written by hand, ahead of every listed command.
    page += QStringLiteral(".TP\n.B \"tavo help [COMMAND]\"\n"
                           "Prints the usage of every command, or of COMMAND and what it does. "
                           "\\fBtavo help \\-\\-manual\\-page\\fR prints this page and "
                           "\\fBtavo help \\-\\-bash\\-completion\\fR the completion of "
                           "tavo's commands for bash.\n");
    for (const CliCommandEntry& command : inManualOrder(commands)) {
        // The usage goes in quotes after .B so that, spaces and all, it is one bold argument.
        page += QStringLiteral(".TP\n.B \"tavo ") + roff(command.usage) + QStringLiteral("\"\n");
        const QString summary = SummaryOf(command.words);
        // A command without a summary gets a pointer back to its usage line instead of an empty
        // paragraph.
        page += roff(summary.isEmpty() ? QStringLiteral("See the usage line.") : summary) +
                QLatin1Char('\n');
    }
    page += QStringLiteral(
        ".SH EXIT STATUS\n"
        ".TP\n0\nDone.\n"
        ".TP\n1\nRefused or failed; the reason is written as one line on standard error.\n"
        ".TP\n2\nWrong usage; a usage line is written on standard error.\n"
        ".SH FILES\n"
        ".TP\n\\fI~/.config/TavoWebsiteBuilder.ini\\fR\n"
        "The settings of the open site: account, own server and page table.\n"
        ".TP\n\\fI~/.local/share/TavoWebsiteBuilder/\\fR\n"
        "The pages and pictures of the open site, and the library of sites with their kept "
        "versions.\n"
        ".SH SEE ALSO\n"
        ".BR tavo\\-website\\-builder (1)\n");
    return page;
}

QString BashCompletion(const QList<CliCommandEntry>& commands) {
    // What may follow the words typed so far: first words, second words, or a command's
    // options.
    QStringList firstWords{QStringLiteral("help")};
    // nextWords is a QMap, so second-word cases come out sorted by first word, while the second
    // words under each keep manual order.
    QMap<QString, QStringList> nextWords;
    for (const CliCommandEntry& command : inManualOrder(commands)) {
        if (!firstWords.contains(command.words.first()))
            firstWords << command.words.first();
        if (command.words.size() > 1)
            nextWords[command.words.first()] << command.words.at(1);
    }
    QString cases;
    const auto addCase = [&cases](const QString& pattern, const QStringList& choices) {
        cases += QStringLiteral("        %1) choices=\"%2\" ;;\n")
                     .arg(pattern, choices.join(QLatin1Char(' ')));
    };
    // With nothing typed after "tavo", or just "help", the global options and every first word are
    // offered.
    addCase(QStringLiteral("''|help"),
            QStringList{QStringLiteral("--service-config"), QStringLiteral("--version"),
                        QStringLiteral("--help")} +
                firstWords);
    for (auto it = nextWords.cbegin(); it != nextWords.cend(); ++it)
        addCase(QStringLiteral("%1|'help %1'").arg(it.key()), it.value());
    for (const CliCommandEntry& command : inManualOrder(commands))
        if (const QStringList options = UsageOptions(command.usage); !options.isEmpty())
            addCase(QStringLiteral("'%1'|'%1 '*").arg(shellWords(command.words)), options);

    // typed is the words from the command's start up to the word being completed. After
    // "--service-config FILE" the command starts at word 3: in "tavo --service-config f.ini page
    // <tab>", COMP_CWORD is 4 and typed is "page". While the cursor is still before the command,
    // nothing is offered, so -o default falls back to file names, which completes FILE.
    return QStringLiteral("# bash completion for tavo, made from the commands the program knows.\n"
                          "_tavo()\n"
                          "{\n"
                          "    local cur=${COMP_WORDS[COMP_CWORD]}\n"
                          "    local first=1\n"
                          "    [[ ${COMP_WORDS[1]} == --service-config ]] && first=3\n"
                          "    (( COMP_CWORD < first )) && return 0\n"
                          "    local typed=\"${COMP_WORDS[*]:first:COMP_CWORD-first}\"\n"
                          "    local choices=\n"
                          "    case \"$typed\" in\n") +
           cases +
           QStringLiteral("    esac\n"
                          "    # Within a command, options are offered for a dash; anything "
                          "else falls back to file names.\n"
                          "    if [[ -n $typed && $typed != help* && $choices == --* && $cur != -* "
                          "]]; then\n"
                          "        return 0\n"
                          "    fi\n"
                          "    COMPREPLY=( $(compgen -W \"$choices\" -- \"$cur\") )\n"
                          "}\n"
                          "complete -o default -F _tavo tavo\n");
}
