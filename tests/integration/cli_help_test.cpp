// tavo as a command-line program: its version, its help, and the completion made from the
// commands it knows.
#include "support/temp_home.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The words of a usage line's command: "page new FILE LABEL" -> "page", "new".
QStringList commandWords(const QString& usage) {
    static const QRegularExpression word(QStringLiteral("^[a-z][a-z-]*$"));
    QStringList words;
    for (const QString& token : usage.split(QLatin1Char(' '))) {
        if (!word.match(token).hasMatch())
            break;
        words << token;
    }
    return words;
}

TEST(CliHelp, VersionHelpAndEveryCommandsHelpSayWhatItDoes) {
    TempHome home;
    const ProcessResult version = RunTavoOk(home, {"--version"});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tavo \\d+\\.\\d+(\\.\\d+)?\n$"))
                    .match(QString::fromUtf8(version.out))
                    .hasMatch())
        << version.out.toStdString();

    const ProcessResult help = RunTavoOk(home, {"--help"});
    EXPECT_TRUE(help.out.startsWith("usage: tavo [--service-config FILE] COMMAND"));
    EXPECT_EQ(RunTavoOk(home, {"help"}).out, help.out);
    QList<QStringList> commands;
    for (const QString& line : QString::fromUtf8(help.out).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  tavo ")))
            commands << commandWords(line.mid(7));
    ASSERT_GT(commands.size(), 30);
    // Every command the tool runs has its line in the table of what commands do.
    for (const QStringList& words : commands) {
        SCOPED_TRACE(words.join(' ').toStdString());
        ASSERT_FALSE(words.isEmpty());
        const ProcessResult one = RunTavoOk(home, QStringList{"help"} + words);
        const QList<QByteArray> lines = one.out.split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith("usage: tavo " + words.join(' ').toUtf8()));
        EXPECT_GT(lines[2].size(), 20) << "no summary";
    }

    const ProcessResult unknown = RunTavo(home, {"help", "page", "fly"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith("There is no command \"tavo page fly\".\nusage: tavo "));
    // Nothing was made for the scratch user by asking.
    EXPECT_FALSE(QFile::exists(home.folders().settingsFile));
}

TEST(CliHelp, BashCompletionOffersCommandsTheirWordsAndOptions) {
    TempHome home;
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("tavo.bash"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RunTavoOk(home, {"help", "--bash-completion"}).out);
    file.close();

    const struct {
        const char* line; // what is typed, the last word being completed
        const char* offered;
    } cases[] = {
        {"tavo pa", "page password-mail password-strength"},
        {"tavo page ne", "new"},
        {"tavo --service-config s.ini new", "new-site"},
        {"tavo new-site Shop --te", "--template"},
        {"tavo publish --dr", "--dry-run"},
        {"tavo region paste index 2 --p", "--picture"},
        {"tavo help region g", "get"},
        {"tavo --ver", "--version"},
        {"tavo page new ", ""}, // a file name or label: bash offers files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QProcess bash;
        bash.start(QStringLiteral("/bin/bash"),
                   {"-c",
                    QStringLiteral("source '%1'; read -ra COMP_WORDS <<< \"$1\"; "
                                   "[[ $1 == *' ' ]] && COMP_WORDS+=(''); "
                                   "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 )); _tavo; "
                                   "echo \"${COMPREPLY[*]}\"")
                        .arg(script),
                    "complete", c.line});
        ASSERT_TRUE(bash.waitForFinished(10000));
        EXPECT_EQ(bash.readAllStandardOutput().trimmed(), QByteArray(c.offered));
    }
}

} // namespace
