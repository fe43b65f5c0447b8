/*
 * Exercises the editor's rich text style sheet together with the conversions that restyle a
 * selection, the item tags carried on character formats, and the clean HTML export. Each document
 * is filled by ImportHtmlFragment and checked through CleanHtml, so the expected strings are the
 * export's rendering, with bold written as strong. A conversion takes a selection cursor, the
 * sheet and a function from old format to new. The sheet hands back an existing style for an equal
 * format, and one QTextDocument::undo takes back a whole conversion.
 */
#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/html_import.h"
#include "editor/richtext/item_tags.h"
#include "editor/richtext/rich_text_style_sheet.h"
#include "editor/richtext/style_conversion.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Takes the format by value and returns the changed copy, the shape ConvertTextStyles expects of
// its function.
QTextCharFormat Bolder(QTextCharFormat f) {
    f.setFontWeight(QFont::Bold);
    return f;
}

// A cursor selecting characters [from, to) of doc.
QTextCursor Select(QTextDocument& doc, int from, int to) {
    QTextCursor c(&doc);
    c.setPosition(from);
    // KeepAnchor leaves the anchor at from and moves only the position, so the selection spans
    // [from, to); without it the cursor would just sit at to.
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

// A new sheet holds only the standard styles: one text style, a first paragraph and list style,
// and three list levels.
TEST(RichTextStyleSheet, StartsWithTheStandardStyles) {
    const editor::RichTextStyleSheet sheet;
    ASSERT_EQ(sheet.TextStyles().size(), 1u);
    EXPECT_EQ(sheet.TextStyles()[0].name, QStringLiteral("Normal text"));
    EXPECT_EQ(sheet.TextStyles()[0].format.fontFamilies().toStringList(),
              QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(sheet.TextStyles()[0].format.fontPointSize(), 12);
    EXPECT_EQ(sheet.ParaStyles()[0].name, QStringLiteral("Left"));
    EXPECT_EQ(sheet.ListStyles()[0].name, QStringLiteral("List Style"));
    EXPECT_EQ(sheet.StandardListLevels().size(), 3u);
}

TEST(RichTextStyleSheet, EqualStylesAreReusedAndTagsAreNoPartOfAStyle) {
    editor::RichTextStyleSheet sheet;
    QTextCharFormat red;
    red.setForeground(Qt::red);
    const int first = sheet.FindOrAddTextStyle(red);
    QTextCharFormat tagged = red;
    tagged.setProperty(editor::ItemTagProperty, 3);
    // The item tag is ignored when formats are compared, so the tagged format maps to the same
    // index as plain red.
    EXPECT_EQ(sheet.FindOrAddTextStyle(tagged), first);
    QTextCharFormat blue;
    blue.setForeground(Qt::blue);
    // A new format is appended after the last style and is marked as not standard.
    EXPECT_EQ(sheet.FindOrAddTextStyle(blue), first + 1);
    EXPECT_FALSE(sheet.TextStyles().back().standard);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    EXPECT_EQ(sheet.FindOrAddParaStyle(centred), sheet.FindOrAddParaStyle(centred));
    // The standard Left style plus one centred style: the second call found the entry the first
    // one added.
    EXPECT_EQ(sheet.ParaStyles().size(), 2u);
}

TEST(StyleConversion, OneFormattingStepReusesOneStyleAndUndoesAtOnce) {
    QTextDocument doc;
    editor::ImportHtmlFragment(doc, QStringLiteral("<p>one <a href=\"x.html\">two</a> three</p>"),
                               QStringLiteral("/nonexistent/"));
    editor::RichTextStyleSheet sheet;
    // In "one two three" the link "two" spans positions 4 to 7; the tag is then read back from a
    // one-character selection inside it.
    editor::SetItemTag(Select(doc, 4, 7), 5);
    EXPECT_EQ(editor::ItemTag(Select(doc, 5, 6).charFormat()), 5);

    editor::ConvertTextStyles(Select(doc, 0, 3), sheet, Bolder);
    const std::size_t styles = sheet.TextStyles().size();
    // " three" covers 7 to 13, so 8 to 13 is "three"; it gets the same bold format as "one", so
    // the sheet does not grow.
    editor::ConvertTextStyles(Select(doc, 8, 13), sheet, Bolder);
    EXPECT_EQ(sheet.TextStyles().size(), styles);
    EXPECT_EQ(editor::CleanHtml(doc),
              QStringLiteral("<p><strong>one</strong> <a href=\"x.html\">two</a> "
                             "<strong>three</strong></p>"));

    // A selection over runs of different formats is one step, and the link keeps its tag.
    editor::ConvertTextStyles(Select(doc, 0, 13), sheet, Bolder);
    // After bolding across plain text and the link, the link's character format still carries tag
    // 5.
    EXPECT_EQ(editor::ItemTag(Select(doc, 5, 6).charFormat()), 5);
    EXPECT_EQ(editor::CleanHtml(doc),
              QStringLiteral("<p><strong>one </strong><a href=\"x.html\"><strong>"
                             "two</strong></a><strong> three</strong></p>"));
    // One undo takes back the whole 0 to 13 conversion and leaves the two earlier ones in place.
    doc.undo();
    EXPECT_EQ(editor::CleanHtml(doc),
              QStringLiteral("<p><strong>one</strong> <a href=\"x.html\">two</a> "
                             "<strong>three</strong></p>"));
}

TEST(StyleConversion, ParagraphConversionsTouchEverySelectedParagraph) {
    QTextDocument doc;
    editor::ImportHtmlFragment(doc, QStringLiteral("<p>a</p><p>b</p><p>c</p>"),
                               QStringLiteral("/nonexistent/"));
    editor::RichTextStyleSheet sheet;
    // Position 2 is the very start of the second paragraph, so the selection only reaches it, yet
    // it is converted; the third paragraph is not.
    editor::ConvertParaStyles(Select(doc, 0, 2), sheet, [](QTextBlockFormat f) {
        f.setAlignment(Qt::AlignRight);
        return f;
    });
    EXPECT_EQ(editor::CleanHtml(doc),
              QStringLiteral("<p style=\"text-align:right\">a</p>\n"
                             "<p style=\"text-align:right\">b</p>\n<p>c</p>"));
    // The conversion of both paragraphs is undone in one step.
    doc.undo();
    EXPECT_EQ(editor::CleanHtml(doc), QStringLiteral("<p>a</p>\n<p>b</p>\n<p>c</p>"));
}

TEST(ItemTags, TheExportAsksTheProgramForTaggedLinks) {
    QTextDocument doc;
    editor::ImportHtmlFragment(
        doc, QStringLiteral("<p><a href=\"old.html\">a</a> <a href=\"keep.html\">b</a></p>"),
        QStringLiteral("/nonexistent/"));
    editor::SetItemTag(Select(doc, 0, 1), 1);
    editor::CleanHtmlOptions options;
    // Returning true replaces the href and inserts extra exactly as written after it; returning
    // false keeps the link's own href, as for the untagged keep.html.
    options.hyperlink = [](int tag, QString* href, QString* extra) {
        if (tag != 1)
            return false;
        *href = QStringLiteral("new.html");
        *extra = QStringLiteral("target=_blank");
        return true;
    };
    EXPECT_EQ(editor::CleanHtml(doc, options),
              QStringLiteral(
                  "<p><a href=\"new.html\" target=_blank>a</a> <a href=\"keep.html\">b</a></p>"));
}

TEST(RichTextStyleSheet, UnusedStylesAreDroppedButStandardOnesStay) {
    QTextDocument doc;
    editor::ImportHtmlFragment(doc, QStringLiteral("<p><b>x</b></p>"),
                               QStringLiteral("/nonexistent/"));
    editor::RichTextStyleSheet sheet;
    // Adds the styles the imported document uses, so the bold of x counts as in use.
    sheet.AddStylesOf(doc);
    QTextCharFormat unused;
    unused.setFontItalic(true);
    sheet.FindOrAddTextStyle(unused);
    const std::size_t withUnused = sheet.TextStyles().size();
    sheet.RemoveUnusedStyles(doc);
    // Exactly the unused italic style goes, and Normal text stays first.
    EXPECT_EQ(sheet.TextStyles().size(), withUnused - 1);
    EXPECT_EQ(sheet.TextStyles()[0].name, QStringLiteral("Normal text"));
}

} // namespace
