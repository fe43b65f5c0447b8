/*
 * Table-driven unit tests for four text helpers: a 1-based substring search, an all-digits check,
 * the site-name cleaner and the page file name cleaner. Each loop streams its input into the
 * failure message, so a broken row can be found. The two name tests differ: the site-name cleaner
 * keeps non-ASCII letters and turns each space into its own hyphen. The page file name cleaner
 * transliterates letters, trims the ends and collapses separators.
 */
#include "pages/page_file_name.h"
#include "site/name_cleaning.h"
#include "site/text_utils.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct PosCase {
    const char* sub;
    const char* text;
    int start;
    int expected;
};

TEST(PosFrom, FindsFirstOccurrenceAtOrAfterStart) {
    // Positions are 1-based and 0 means not found. For example, "b" searched from 3 in "abcb" is
    // at 4, a start past the end or an upper-case "B" gives 0, and a start of 0 searches from the
    // beginning just as 1 does.
    const PosCase cases[] = {
        {"b", "abcb", 3, 4},  {"b", "abcb", 5, 0}, {"a", "abcb", 1, 1}, {"b", "abcb", 2, 2},
        {"cb", "abcb", 1, 3}, {"B", "abcb", 1, 0}, {"x", "", 1, 0},     {"a", "abcb", 0, 1},
    };
    for (const PosCase& c : cases)
        EXPECT_EQ(site::PosFrom(c.sub, c.text, c.start), c.expected)
            << c.sub << " in " << c.text << " from " << c.start;
}

TEST(IsAllDigits, AcceptsOnlyPlainDigitStrings) {
    // Any space, sign or letter fails the check, and so does the empty string.
    const std::pair<const char*, bool> cases[] = {
        {"21", true},   {"007", true},  {"", false},   {"   ", false},
        {" 21", false}, {"21 ", false}, {"2a", false}, {"-1", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(site::IsAllDigits(text), expected) << '"' << text << '"';
}

TEST(NameCleaning, RemovesTheThirtyCharactersAndHyphenatesSpaces) {
    const std::pair<QString, QString> cases[] = {
        {"My Shop", "My-Shop"},
        {"~!@#$%^&*()_,./{}\\|+=[];':\"<>?", ""},
        {"../../etc/passwd", "etcpasswd"},
        {QString::fromUtf8("Caf\u00e9 `n` Co-op 42"), QString::fromUtf8("Caf\u00e9-`n`-Co-op-42")},
        {"a  b", "a--b"},
    };
    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ(site::SanitiseSiteName(typed), cleaned) << typed.toStdString();
    // Outer spaces are not trimmed here; each becomes a hyphen, unlike the page file name below.
    EXPECT_EQ(site::SanitiseSiteName(" Our Team "), "-Our-Team-");
}

TEST(PageFileName, IsAsciiLettersDigitsAndHyphensWithLettersTransliterated) {
    // Runs of spaces, dashes and dropped characters collapse into one hyphen with none at either
    // end. Characters with no Latin spelling vanish, so a mixed string can shrink to "page" or
    // "Zazolc-Pri".
    const std::pair<const char*, const char*> cases[] = {
        {" Our Team ", "Our-Team"},
        {" My Page!. ", "My-Page"},
        {"../../etc/passwd", "etcpasswd"},
        {"\xC5\xBB\xC3\xB3\xC5\x82w", "Zolw"}, // Żółw
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84",
         "Zazolc-gesla-jazn"},
        {"Stra\xC3\x9F"
         "e \xC3\x86"
         "ble \xC3\x98rsted",
         "Strasse-Aeble-Orsted"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xA9\xD0\xB8", "Privet-Shchi"},
        {"\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1", "Kalimera"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD page \xF0\x9F\x98\x80", "page"},
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x80\x94 \xD0\x9F\xD1\x80\xD0\xB8 \xE2\x80\x94 - "
         "\xE4\xBD\xA0",
         "Zazolc-Pri"},
        {"tab\there`", "tabhere"},
        {"\xEF\xAC\x81le", "file"}, // a ligature
    };
    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ(pages::CleanPageFileName(QString::fromUtf8(typed)), QString::fromUtf8(cleaned))
            << typed;
}

} // namespace
