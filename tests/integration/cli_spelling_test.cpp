/*
 * Checks the "check" command's spelling findings and the "language" command that lists, sets and
 * refuses dictionary languages. A page is filled with English and German misspellings and checked
 * first in English, then in German. Each misspelt word is reported once per page, even when it
 * repeats.
 */
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace {

// Splits output into lines, skipping empty ones, so the final newline adds no entry.
QStringList lines(const QByteArray& out) {
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(CliSpelling, CheckReportsMisspeltWordsOncePerPageInTheSitesLanguage) {
    TempHome home;
    auto run = [&home](const QStringList& args, const QByteArray& input = {}) {
        return RunTavoOk(home, args, input);
    };
    run({"new-site", "Bakery", "--template", "0"});
    // The region holds English misspellings, with "tst" twice, plus a German sentence.
    run({"region", "set", "index", "1"},
        "<p>Ths is a tst, and this tst again.</p><p>Das ist ein Fehlr.</p>");

    // A new site takes the language of the system, here none: English.
    QStringList languages = lines(run({"language"}).out);
    // Each language line holds the code and the name, and the site's language has a third field,
    // "site".
    EXPECT_TRUE(languages.contains("en_US\tAmerican English (United States)\tsite"))
        << languages.join('|');
    EXPECT_TRUE(languages.contains("de_DE\tDeutsch (Deutschland)"));

    // "tst" appears twice but is reported once. In English the German "Das" is flagged too.
    QStringList found = lines(run({"check"}).out);
    EXPECT_EQ(found.count("index\tspelling\tThs"), 1);
    EXPECT_EQ(found.count("index\tspelling\ttst"), 1);
    EXPECT_EQ(found.count("index\tspelling\tFehlr"), 1);
    EXPECT_EQ(found.count("index\tspelling\tDas"), 1);
    EXPECT_TRUE(QString::fromUtf8(run({"check", "--json"}).out)
                    .contains(R"({ "file": "index", "kind": "spelling", "detail": "tst" })"));

    // Once the language is German, "Das" is accepted while "Fehlr" and "tst" are still flagged.
    run({"language", "de_DE"});
    found = lines(run({"check"}).out);
    EXPECT_EQ(found.count("index\tspelling\tFehlr"), 1);
    EXPECT_EQ(found.count("index\tspelling\tDas"), 0);
    EXPECT_EQ(found.count("index\tspelling\ttst"), 1);

    const ProcessResult unknown = RunTavo(home, {"language", "xx_XX"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, "There is no dictionary for the language \"xx_XX\".\n");
    // The refused code left the site's language as it was.
    EXPECT_TRUE(lines(run({"language"}).out).contains("de_DE\tDeutsch (Deutschland)\tsite"));
}

} // namespace
