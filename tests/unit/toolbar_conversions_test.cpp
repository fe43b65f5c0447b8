/*
 * Tests the rich-text editor's toolbar by building a small HTML document, applying a conversion to
 * a selection or paragraph, and comparing the exported clean HTML. Region pairs the document
 * helper with a ToolbarState. Each test sets that state to the value the button would take before
 * calling the apply function, so a conversion applies the wanted state instead of flipping it.
 * ToolbarStateAt goes the other way and reads the caret's formatting back into button state. The
 * list tests drive the list helpers directly and check QTextList grouping as well as markup.
 */
#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/toolbar_caret_state.h"
#include "editor/richtext/toolbar_conversions.h"
#include "editor/richtext/toolbar_lists.h"
#include "support/editor_document.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// Fills a default ConversionValues through a captureless lambda, so a table entry can set just the
// one field its conversion reads.
editor::ConversionValues values(void (*set)(editor::ConversionValues&)) {
    editor::ConversionValues v;
    set(v);
    return v;
}

struct Region : EditorDocument {
    editor::ToolbarState state;

    using EditorDocument::EditorDocument;

    // A cursor at the start of block n, which is where paragraph conversions act.
    QTextCursor paragraph(int n) { return QTextCursor(doc.findBlockByNumber(n)); }
    QString html() const { return editor::CleanHtml(doc); }
};

TEST(Toolbar, BoldFollowsTheButtonForTheWholeSelection) {
    // The selection mixes plain and bold text; the result must come out uniform either way, not
    // toggled piece by piece.
    Region region("<p>plain <b>bold</b> plain</p>");
    region.state.Bold = true;
    editor::ApplyTextConversion(region.select("plain bold plain"), region.sheet,
                                editor::TextConversion::Bold, region.state);
    EXPECT_EQ(region.html(), "<p><strong>plain bold plain</strong></p>");
    region.state.Bold = false;
    editor::ApplyTextConversion(region.select("plain bold plain"), region.sheet,
                                editor::TextConversion::Bold, region.state);
    EXPECT_EQ(region.html(), "<p>plain bold plain</p>");
}

TEST(Toolbar, BoldInAHeadingIsShownAndWritten) {
    Region region("<h1>Our cafe</h1>");
    QTextCursor caret = region.select("cafe");
    // The heading's weight is not reported as bold, so pressing Bold here writes a strong element
    // inside the h1.
    EXPECT_FALSE(editor::ToolbarStateAt(caret, region.state).Bold); // the heading's own weight
    region.state.Bold = true;
    editor::ApplyTextConversion(caret, region.sheet, editor::TextConversion::Bold, region.state);
    EXPECT_EQ(region.html(), "<h1>Our <strong>cafe</strong></h1>");
}

TEST(Toolbar, RepeatedFormattingReusesItsStyle) {
    Region region("<p>one two three</p>");
    region.state.Italic = true;
    editor::ApplyTextConversion(region.select("one"), region.sheet, editor::TextConversion::Italic,
                                region.state);
    // The style sheet must not grow when the same italic formatting is applied a second time.
    const std::size_t styles = region.sheet.TextStyles().size();
    editor::ApplyTextConversion(region.select("three"), region.sheet,
                                editor::TextConversion::Italic, region.state);
    EXPECT_EQ(region.sheet.TextStyles().size(), styles);
    EXPECT_EQ(region.html(), "<p><em>one</em> two <em>three</em></p>");
}

TEST(Toolbar, SubscriptAndSuperscriptExcludeEachOther) {
    Region region("<p>x2</p>");
    const auto press = [&region](void (*toggle)(editor::ToolbarState&)) {
        toggle(region.state);
        editor::ApplyTextConversion(region.select("2"), region.sheet,
                                    editor::TextConversion::SubSuperscript, region.state);
        return region.html();
    };
    // Each toggle flips the state before the press. Turning superscript on clears subscript, and
    // pressing it again removes both.
    EXPECT_EQ(press(editor::ToggleSubscript), "<p>x<sub>2</sub></p>");
    EXPECT_EQ(press(editor::ToggleSuperscript), "<p>x<sup>2</sup></p>");
    EXPECT_FALSE(region.state.Subscript);
    EXPECT_EQ(press(editor::ToggleSuperscript), "<p>x2</p>");
}

TEST(Toolbar, OtherTextConversions) {
    struct Case {
        editor::TextConversion code;
        editor::ConversionValues values;
        const char* html;
    };
    // A default ConversionValues carries no colour, so the second background case removes the
    // background instead of writing one.
    const Case cases[] = {
        {editor::TextConversion::FontName,
         values([](editor::ConversionValues& v) { v.fontName = QStringLiteral("Arial"); }),
         "<p><span style=\"font-family:'Arial'\">w</span></p>"},
        {editor::TextConversion::FontSize,
         values([](editor::ConversionValues& v) { v.fontSize = 14; }),
         "<p><span style=\"font-size:14pt\">w</span></p>"},
        {editor::TextConversion::TextColor,
         values([](editor::ConversionValues& v) { v.colour = QColor(0xc0, 0, 0); }),
         "<p><span style=\"color:#c00000\">w</span></p>"},
        {editor::TextConversion::BackgroundColor,
         values([](editor::ConversionValues& v) { v.colour = QColor(Qt::yellow); }),
         "<p><span style=\"background-color:#ffff00\">w</span></p>"},
        {editor::TextConversion::BackgroundColor, {}, "<p>w</p>"}, // transparent
        {editor::TextConversion::LinkStyle,
         values([](editor::ConversionValues& v) { v.linkTarget = QStringLiteral("index.html"); }),
         "<p><a href=\"index.html\">w</a></p>"},
    };
    for (const Case& c : cases) {
        Region region("<p>w</p>");
        editor::ApplyTextConversion(region.select("w"), region.sheet, c.code, region.state,
                                    c.values);
        EXPECT_EQ(region.html(), c.html) << int(c.code);
    }
}

TEST(Toolbar, IndentationRunsFrom0To200InStepsOf20) {
    Region region("<p>a</p>");
    // Eleven increases of 20 would reach 220, but the margin stops at 200.
    for (int i = 0; i < 11; ++i)
        editor::ApplyParaConversion(region.paragraph(0), region.sheet,
                                    editor::ParaConversion::IncreaseIndent, region.state);
    EXPECT_EQ(region.doc.begin().blockFormat().leftMargin(), 200);
    QTextBlockFormat ten;
    ten.setLeftMargin(10);
    // A margin of 10 is off the 20-step grid; reducing it stops at 0 instead of going to -10.
    region.paragraph(0).setBlockFormat(ten);
    editor::ApplyParaConversion(region.paragraph(0), region.sheet,
                                editor::ParaConversion::ReduceIndent, region.state);
    EXPECT_EQ(region.doc.begin().blockFormat().leftMargin(), 0);
}

TEST(Toolbar, AlignmentOfTheSelectedParagraphs) {
    // Alignment indexes 0 to 3 map to these styles in this order, and every paragraph in the
    // selection gets the same one.
    const char* expected[] = {"text-align:left", "text-align:right", "text-align:center",
                              "text-align:justify"};
    for (int alignment = 0; alignment < 4; ++alignment) {
        Region region("<p>a</p><p>b</p>");
        region.state.Alignment = alignment;
        QTextCursor both(&region.doc);
        both.select(QTextCursor::Document);
        editor::ApplyParaConversion(both, region.sheet, editor::ParaConversion::Alignment,
                                    region.state);
        EXPECT_EQ(region.html(), QStringLiteral("<p style=\"%1\">a</p>\n<p style=\"%1\">b</p>")
                                     .arg(QLatin1String(expected[alignment])));
    }
}

TEST(Toolbar, ANumberedListNextToAnotherContinuesItsNumbering) {
    Region region("<p>one</p><p>two</p><p>gap</p><p>far</p>");
    editor::ApplyList(region.paragraph(0), region.sheet, editor::NumberListStyle());
    editor::ApplyList(region.paragraph(1), region.sheet, editor::NumberListStyle());
    editor::ApplyList(region.paragraph(3), region.sheet, editor::NumberListStyle());
    const QTextBlock two = region.doc.findBlockByNumber(1);
    ASSERT_TRUE(two.textList());
    // itemNumber counts from 0. "two" being item 1 of the same list that holds "one" shows the
    // adjacent list was joined, not a new one started.
    EXPECT_EQ(two.textList()->itemNumber(two), 1);
    EXPECT_EQ(two.textList(), region.doc.begin().textList());
    const QTextBlock far = region.doc.findBlockByNumber(3);
    // "far" is separated by the gap paragraph, so it starts its own list at item 0 and exports as
    // a second ol.
    EXPECT_EQ(far.textList()->itemNumber(far), 0);
    EXPECT_EQ(region.html(),
              "<ol>\n<li>one</li>\n<li>two</li>\n</ol>\n<p>gap</p>\n<ol>\n<li>far</li>\n</ol>");

    // Switching "two" to bullets splits it out of the numbered list into its own ul.
    editor::RemoveLists(region.paragraph(1));
    editor::ApplyList(region.paragraph(1), region.sheet, editor::BulletListStyle());
    EXPECT_EQ(region.html(), "<ol>\n<li>one</li>\n</ol>\n<ul>\n<li>two</li>\n</ul>\n<p>gap</p>\n"
                             "<ol>\n<li>far</li>\n</ol>");
}

TEST(Toolbar, ButtonsFollowTheCaret) {
    Region region("<p style=\"text-align:center\">a <b><i>b</i></b> x<sup>2</sup></p>");
    region.state.NumberList = true;
    QTextCursor caret = region.select("b");
    caret.clearSelection();
    editor::ToolbarState state = editor::ToolbarStateAt(caret, region.state);
    EXPECT_TRUE(state.Bold && state.Italic && !state.Underline && !state.Superscript);
    // Index 2 is centre, matching the order used by the alignment test.
    EXPECT_EQ(state.Alignment, 2);
    EXPECT_TRUE(state.NumberList); // the list buttons keep their own state
    caret = region.select("2");
    caret.clearSelection();
    // The previous result is passed back in, so the list state carries over while the character
    // state is read fresh at the "2".
    state = editor::ToolbarStateAt(caret, state);
    EXPECT_TRUE(!state.Bold && state.Superscript && !state.Subscript);
}

TEST(Toolbar, TheSizeBoxTakesDigitsOnly) {
    struct Case {
        const char* text;
        int size; // 0: nothing applied
    };
    // Only plain ASCII digits give a size. Zero, a sign, a letter, an out-of-range number and the
    // non-ASCII bytes of the last case all come out as 0 through value_or, meaning nothing is
    // applied.
    const Case cases[] = {{"1", 1}, {"14", 14},         {"", 0},        {"1a", 0}, {"-3", 0},
                          {"0", 0}, {"99999999999", 0}, {"\xd9\xa3", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(editor::FontSizeFromBox(QString::fromUtf8(c.text)).value_or(0), c.size) << c.text;
}

} // namespace
