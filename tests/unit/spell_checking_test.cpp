/*
 * Tests spell checking of page text. It covers how text splits into words, how
 * editor::SpellChecker finds misspellings and ranks suggestions in several languages, and how
 * ignored and added words last. It also covers which language a site defaults to, how that
 * language is stored with the site, and how CheckSite reports misspellings found in a page's
 * editable regions. The checker tests need the named dictionaries installed, so each asserts
 * available() before checking words.
 */
#include "editor/site_language.h"
#include "editor/spell_checker.h"
#include "publish/site_check.h"
#include "publish/spelling_findings.h"
#include "site/settings_store.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Turns each word's start and length back into its text, so expectations can be written as plain
// words.
QStringList wordsOf(const QString& text, const QList<editor::SpellingWord>& words) {
    QStringList found;
    for (const editor::SpellingWord& w : words)
        found << text.mid(w.start, w.length);
    return found;
}

struct WordCase {
    const char* text;
    QStringList words;
};

// The cases show the rules. Inner apostrophes and hyphens stay inside a word, while typographic
// quotes, brackets and outer dashes are trimmed. Mail and web addresses and anything holding a
// digit are dropped. One-letter words (the "a" in the first case) and all-capital words are
// skipped. Letters outside ASCII count as letters.
TEST(SpellingWords, AreLettersBetweenBlanksLeavingAddressesAndNumbersAlone) {
    const WordCase cases[] = {
        {"Ths is a tst", {"Ths", "is", "tst"}},
        {"Write to ann@example.com or see www.example.com and https://x.org/a",
         {"Write", "to", "or", "see", "and"}},
        {"don't \u2018quoted\u2019 'single'", {"don't", "quoted", "single"}},
        {"well-known Wi-Fi (brackets), end -- -dash-",
         {"well-known", "Wi-Fi", "brackets", "end", "dash"}},
        {"abc123 2024 mp3 x y LLP NASA", {}},
        {"Zażółć gęślą jaźń", {"Zażółć", "gęślą", "jaźń"}},
    };
    for (const WordCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(wordsOf(text, editor::FindSpellingWords(text)), c.words) << c.text;
    }
}

// The dictionaries Debian's hunspell-* packages install; the test machine has them
// (scripts/install-deps.sh).
TEST(SpellChecker, FindsMisspeltWordsAndSuggestsTheRightOnes) {
    TempHome home;
    // The word list path is derived from the temporary home's settings file, so each test starts
    // with an empty list.
    editor::SpellChecker en(QStringLiteral("en_US"),
                            editor::UserWordListPath(home.folders().settingsFile));
    ASSERT_TRUE(en.available());
    const QString text = QStringLiteral("Ths is a tst of the well-known checker and its tst-case");
    // "tst-case" is reported whole, so a hyphenated word is checked as one unit, while
    // "well-known" passes.
    EXPECT_EQ(wordsOf(text, en.misspeltWords(text)), QStringList({"Ths", "tst", "tst-case"}));
    // Hunspell alone offers "Th", "Ohs" and "Chs" before "This".
    const char* const meant[][2] = {{"Ths", "This"},
                                    {"tst", "test"},
                                    {"recieve", "receive"},
                                    {"teh", "the"},
                                    {"Wendsday", "Wednesday"}};
    // For each typo, the intended word must be the first suggestion, and no more than six
    // suggestions may be offered.
    for (const auto& [typed, expected] : meant) {
        const QStringList offered = en.suggestions(QString::fromLatin1(typed));
        EXPECT_EQ(offered.value(0), QLatin1String(expected)) << typed << ": " << offered.join(", ");
        EXPECT_LE(offered.size(), 6);
    }
}

struct LanguageCase {
    const char* language;
    const char* text;
    QStringList misspelt;
};

// A language without a region, such as fr, also loads its dictionary.
TEST(SpellChecker, ChecksEachLanguageInItsDictionarysOwnEncoding) {
    TempHome home;
    const LanguageCase cases[] = {
        {"de_DE", "Das Wetter ist schön, aber der Fehlr bleibt", {"Fehlr"}},
        {"fr", "Le café est très bon mais le chocolaat non", {"chocolaat"}},
        {"es_ES", "El niño come una manzanna", {"manzanna"}},
        // Polish dictionaries are in ISO 8859-2, not UTF-8.
        {"pl_PL", "Zażółć gęślą jaźń, dziekuje bardzo", {"dziekuje"}},
        {"en_GB", "The colour of the neighbour's flavor", {"flavor"}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        editor::SpellChecker checker(QLatin1String(c.language),
                                     editor::UserWordListPath(home.folders().settingsFile));
        ASSERT_TRUE(checker.available());
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(wordsOf(text, checker.misspeltWords(text)), c.misspelt);
    }
}

// An ignored word lasts only as long as its checker object. An added word goes into the shared
// list file, so a later checker accepts it even for another language. It is also accepted in
// capitals. The file must not be readable by group or others.
TEST(SpellChecker, IgnoredWordsLastTheRunAddedWordsLastForEver) {
    TempHome home;
    const QString list = editor::UserWordListPath(home.folders().settingsFile);
    {
        editor::SpellChecker checker(QStringLiteral("en_US"), list);
        ASSERT_TRUE(checker.isMisspelt(u"Tavo"));
        checker.ignore(u"Bramblebean");
        EXPECT_FALSE(checker.isMisspelt(u"Bramblebean"));
        ASSERT_TRUE(checker.addToDictionary(u"Tavo"));
        EXPECT_FALSE(checker.isMisspelt(u"Tavo"));
        EXPECT_FALSE(checker.isMisspelt(u"TAVO"));
    }
    editor::SpellChecker next(QStringLiteral("de_DE"), list);
    EXPECT_FALSE(next.isMisspelt(u"Tavo"));
    EXPECT_TRUE(next.isMisspelt(u"Bramblebean"));
    EXPECT_EQ(QFile(list).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // A word with a line break would become two words of the list.
    EXPECT_FALSE(next.addToDictionary(u"two\nwords"));
}

// An unknown, path-like or empty language name gives an unavailable checker. Such a checker
// reports no misspellings rather than flagging every word.
TEST(SpellChecker, WithoutADictionaryNothingIsMisspelt) {
    TempHome home;
    for (const char* language : {"xx_XX", "../../etc/passwd", ""}) {
        editor::SpellChecker checker(QLatin1String(language),
                                     editor::UserWordListPath(home.folders().settingsFile));
        EXPECT_FALSE(checker.available()) << language;
        EXPECT_TRUE(checker.misspeltWords(u"Ths is a tst").isEmpty());
    }
}

struct DefaultCase {
    const char* locale;
    QStringList available;
    const char* expected;
};

// An exact match wins. Otherwise a dictionary of the same language is chosen: de_CH gets de_DE
// even though de_AT is listed first, and fr_CA gets the bare fr. Locales with no match fall back
// to en_US when installed, as the last three non-empty cases show. With nothing installed, the
// result is empty.
TEST(SiteLanguage, DefaultsToTheClosestInstalledLanguage) {
    const QStringList installed{"de_AT", "de_DE", "en_GB", "en_US", "fr", "fr_BE", "pl_PL"};
    const DefaultCase cases[] = {
        {"en_GB", installed, "en_GB"},
        {"de_CH", installed, "de_DE"},
        {"fr_CA", installed, "fr"},
        {"fr_BE", installed, "fr_BE"},
        {"C", installed, "en_US"},
        {"ja_JP", installed, "en_US"},
        {"ja_JP", {"en_GB", "pl_PL"}, "en_GB"},
        {"C", {"pl_PL"}, "pl_PL"},
        {"en_US", {}, ""},
    };
    for (const DefaultCase& c : cases)
        EXPECT_EQ(editor::DefaultSiteLanguage(c.available, QLocale(QLatin1String(c.locale))),
                  QLatin1String(c.expected))
            << c.locale;
}

// A store saved before any language was set loads with an empty SiteLanguage, and SiteLanguageOf
// then gives the system default. SetSiteLanguage refuses a language that is not installed and
// leaves the state untouched.
TEST(SiteLanguage, IsStoredWithTheSiteAndOldStoresFollowTheSystem) {
    TempHome home;
    const site::Folders& folders = home.folders();
    const QStringList installed = editor::AvailableLanguages(editor::DictionaryFolders());
    ASSERT_TRUE(installed.contains(QStringLiteral("de_DE")));
    site::SiteState state;
    state.Account.UnixName = QStringLiteral("shop");
    QDir().mkpath(folders.WorkDir());
    AddSitePage(state, folders, QStringLiteral("index"), "<html></html>");
    ASSERT_TRUE(site::SaveAccountAndPages(state, folders));

    site::SiteState old;
    site::LoadSite(old, folders);
    EXPECT_TRUE(old.SiteLanguage.isEmpty());
    EXPECT_EQ(editor::SiteLanguageOf(old, installed), editor::DefaultSiteLanguage(installed));

    EXPECT_FALSE(editor::SetSiteLanguage(state, folders, QStringLiteral("xx_XX"), installed));
    EXPECT_TRUE(state.SiteLanguage.isEmpty());
    ASSERT_TRUE(editor::SetSiteLanguage(state, folders, QStringLiteral("de_DE"), installed));
    ASSERT_TRUE(site::SavePages(state, folders)); // the page table's save keeps it
    site::SiteState loaded;
    site::LoadSite(loaded, folders);
    EXPECT_EQ(loaded.SiteLanguage, QStringLiteral("de_DE"));
}

// The nav div outside the tavodiv regions holds misspelt words that must never be reported,
// because only the regions are checked.
QByteArray regionPage(const QByteArray& region1, const QByteArray& region2) {
    return "<html><head><title>T</title><meta name=\"description\" content=\"D\"></head><body>"
           "<div id=\"nav\">Homme Abuot</div>"
           "<div id=\"tavodiv1\">" +
           region1 +
           "</div><!-- tavodiv1 -->"
           "<div id=\"tavodiv2\">" +
           region2 + "</div><!-- tavodiv2 --></body></html>";
}

// Collects, in order, the words of the spelling findings for one page.
QStringList spellingDetails(const QList<publish::CheckFinding>& findings, const QString& file) {
    QStringList details;
    for (const publish::CheckFinding& f : findings)
        if (f.kind == publish::CheckKind::Spelling && f.file == file)
            details << f.detail;
    return details;
}

// In en_US each misspelt word is reported once per page, in order of first appearance, so "tst"
// appears once. Markup and script contents are skipped, entities are decoded to Café and Schön,
// and the nav words are ignored. In de_DE, Café and Schön pass while the English words fail.
TEST(SiteCheck, ReportsEachMisspeltWordOfTheRegionsOncePerPageInTheSitesLanguage) {
    TempHome home;
    const site::Folders& folders = home.folders();
    QDir().mkpath(folders.WorkDir());
    site::SiteState state;
    AddSitePage(state, folders, QStringLiteral("index"),
                regionPage("<p>Ths is a <b>tst</b>, a tst &amp; more.</p>"
                           "<script>var notaword;</script>",
                           "<h1>Caf&eacute; Ths</h1><p>Sch&ouml;n Fehlr</p>"));
    AddSitePage(state, folders, QStringLiteral("about-us"),
                regionPage("<p>All words right here.</p>", "<p>ANother tst</p>"));

    state.SiteLanguage = QStringLiteral("en_US");
    QList<publish::CheckFinding> found = publish::CheckSite(state, folders);
    EXPECT_EQ(spellingDetails(found, "index"),
              QStringList({"Ths", "tst", "Café", "Schön", "Fehlr"}));
    EXPECT_EQ(spellingDetails(found, "about-us"), QStringList({"ANother", "tst"}));

    state.SiteLanguage = QStringLiteral("de_DE");
    found = publish::CheckSite(state, folders);
    EXPECT_EQ(spellingDetails(found, "index"), QStringList({"Ths", "is", "tst", "more", "Fehlr"}));
}

} // namespace
