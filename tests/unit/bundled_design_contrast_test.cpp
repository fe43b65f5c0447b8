// The designs installed with the program must stay readable: every main pair of text and
// background colour in a style sheet reaches a contrast ratio of 4.5 : 1 (WCAG AA for body
// text). Colours are named by the style sheet's own custom properties, or written out.

#include "site/text_file.h"
#include "support/bundled_designs.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

// Each side is either a custom property name such as "--ink", looked up in the :root rule, or a
// colour written out such as "#fff7ef", used as it stands.
struct ColourPair {
    const char* text;
    const char* background;
};

// folder is the number of the installed design's folder under BundledTemplatesDir.
struct DesignColours {
    int folder;
    std::vector<ColourPair> pairs;
};

// GoogleTest calls this to print a parameter, so a failing case is reported as "design 5" rather
// than as raw bytes.
void PrintTo(const DesignColours& d, std::ostream* os) {
    *os << "design " << d.folder;
}

// Body text, quieter text and links on the page, and the text on each dark panel or band.
const DesignColours Designs[] = {
    {1, {{"--ink", "--cream"}, {"--muted", "--cream"}}},
    {2, {{"--text", "--night"}, {"--muted", "--night"}, {"--gold", "--night"}}},
    {3, {{"--text", "--sky"}, {"--muted", "--sky"}, {"--blue", "--sky"}}},
    {4, {{"--text", "#ffffff"}, {"--muted", "#ffffff"}}},
    {5,
     {{"--ink", "--cream"},
      {"--muted", "--cream"},
      {"--tomato", "--cream"},
      {"--on-olive", "--olive"},
      {"--gold", "--olive"},
      {"#fff7ef", "--tomato"},
      {"#c9c0ad", "--olive"}}},
    {6,
     {{"--ink", "--blush"},
      {"--muted", "--blush"},
      {"--rose", "--blush"},
      {"--muted", "--white"},
      {"--plum", "--white"},
      {"--white", "--rose"},
      {"#dcc2cf", "--plum"}}},
    {7,
     {{"--ink", "--paper"},
      {"--soft", "--paper"},
      {"--blue", "--paper"},
      {"--on-panel", "--panel"},
      {"#9fb0ff", "--panel"},
      {"#8a8a84", "--panel"}}},
    {8,
     {{"--ink", "--cloud"},
      {"--muted", "--white"},
      {"--teal", "--white"},
      {"--coral", "--white"},
      {"#2a2200", "--sun"},
      {"#e8f3f2", "--teal"},
      {"--sun", "--teal"},
      {"#c3d8d6", "#0b3d41"}}},
    {9,
     {{"--ink", "--sand"},
      {"--muted", "--sand"},
      {"--clay", "--sand"},
      {"--sage", "--white"},
      {"--muted", "--stone"}}},
    {10,
     {{"--ink", "--shell"},
      {"--muted", "--white"},
      {"--sea", "--white"},
      {"#e6edf3", "--navy"},
      {"--navy", "--sand"},
      {"--muted", "--sand"},
      {"--coral", "--sand"}}},
    {11,
     {{"--char", "--paper"},
      {"--muted", "--paper"},
      {"--clay", "--paper"},
      {"--moss", "--bisque"},
      {"--clay", "--bisque"},
      {"#d5c9ba", "--char"},
      {"#f0a884", "--char"}}},
    {12,
     {{"--ink", "--ivory"},
      {"--muted", "--ivory"},
      {"--rose", "--ivory"},
      {"--rose", "--white"},
      {"#d9d3c7", "--green"},
      {"#a9b3aa", "--green"}}},
};

// Turns one sRGB channel in 0..1 into linear light, as WCAG 2 relative luminance defines it. At or
// below 0.03928 the curve is a straight line divided by 12.92; above it is a power of 2.4. So 0
// gives 0 and 1 gives 1.
double Channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The brighter luminance is always the numerator, so the order of the two colours does not
    // matter. The ratio runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for black
    // and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour custom properties declared in the style sheet's :root rule.
QMap<QString, QString> RootColours(const QString& css) {
    QMap<QString, QString> colours;
    const int root = css.indexOf(QLatin1String(":root"));
    // The block runs from ":root" to the first '}' after it, so only the first :root rule is read.
    const QString block = css.mid(root, css.indexOf(QLatin1Char('}'), root) - root);
    // Only hexadecimal values are collected. A property set any other way stays unknown, and its
    // name then fails the colour check in the test.
    static const QRegularExpression property(
        QStringLiteral("(--[A-Za-z0-9-]+)\\s*:\\s*(#[0-9A-Fa-f]{3,6})\\b"));
    for (auto it = property.globalMatch(block); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // insert replaces an existing key, so a property declared twice keeps its last value.
        colours.insert(m.captured(1), m.captured(2));
    }
    return colours;
}

class BundledDesignContrast : public testing::TestWithParam<DesignColours> {};

TEST(ContrastRatio, MatchesKnownValues) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    // #767676 and #777777 sit on either side of the 4.5 limit the test uses: 4.54 and 4.48 against
    // white.
    EXPECT_NEAR(ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
}

TEST_P(BundledDesignContrast, MainTextPairsReachAA) {
    const QString css = site::LoadTextFile(BundledTemplatesDir +
                                           QString::number(GetParam().folder) + "/bin/style.css");
    const QMap<QString, QString> colours = RootColours(css);
    // An empty map means no :root rule or no hex colours in it. Every name would then go
    // unresolved.
    ASSERT_FALSE(colours.isEmpty());
    for (const ColourPair& pair : GetParam().pairs) {
        // value falls back to the key itself, so a written-out colour passes through unchanged,
        // while an unknown "--name" stays a name that is no valid colour.
        const QString text = colours.value(pair.text, pair.text);
        const QString background = colours.value(pair.background, pair.background);
        ASSERT_TRUE(QColor::isValidColorName(text)) << pair.text;
        ASSERT_TRUE(QColor::isValidColorName(background)) << pair.background;
        EXPECT_GE(ContrastRatio(QColor(text), QColor(background)), 4.5)
            << pair.text << " on " << pair.background;
    }
}

INSTANTIATE_TEST_SUITE_P(Bundled, BundledDesignContrast, testing::ValuesIn(Designs));

// The listed folders must equal the installed ones in order and number. A design added without its
// colour pairs fails here instead of going unchecked.
TEST(BundledDesignContrastTable, ListsEveryInstalledDesign) {
    QList<int> listed;
    for (const DesignColours& d : Designs)
        listed << d.folder;
    EXPECT_EQ(listed, BundledDesignFolders());
}

} // namespace
