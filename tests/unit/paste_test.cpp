/*
 * Tests what happens to pasted content. Each recorded clipboard sample, cleaned, must come out as
 * the plain markup listed here, keeping structure but losing the source's fonts, colours and
 * styles. Pasting into a QTextDocument goes in at the caret and can be undone as one step. Plain
 * text keeps the formatting found at the caret.
 */
#include "editor/paste.h"
#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/html_import.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Reads a sample from the source tree; if the file is missing, the expectation fails and an empty
// string comes back.
QString Fixture(const char* name) {
    QFile file(QStringLiteral(TAVO_SOURCE_DIR "/tests/fixtures/paste/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// A recorded clipboard sample and the exact markup it must clean down to.
struct PasteCase {
    const char* sample; // the clipboard's text/html as the program puts it there
    const char* clean;
};

// Each sample carries fonts, colours, classes, styles and (Word) Office markup and comments.
const PasteCase PasteCases[] = {
    {"libreoffice.html", "<h1>Opening times</h1>\n"
                         "<p><strong>Monday</strong> to <em>Friday</em>, <u>all day</u>.</p>\n"
                         "<ul>\n<li>Coffee</li>\n<li>Cake</li>\n</ul>\n"
                         "<p><a href=\"https://example.com/menu\">Our menu</a> highlight</p>"},
    {"word.html", "<h1>Our services</h1>\n"
                  "<p><strong>Boilers</strong> serviced <em>every</em> year.</p>\n"
                  "<ul>\n<li>Repairs</li>\n<li>Installations</li>\n</ul>\n"
                  "<ol>\n<li>Call us</li>\n<li>We come to you</li>\n</ol>\n"
                  "<p><a href=\"https://example.com/\">Visit us</a></p>"},
    {"browser.html", "<h2>Visit the bakery</h2>\n"
                     "<p>Fresh <strong>bread</strong> and <em>pastries</em> every day. "
                     "<a href=\"https://example.com/hours\">Opening hours</a></p>\n"
                     "<ol>\n<li>Order online</li>\n<li>Collect</li>\n</ol>\n"
                     "<p><img src=\"https://example.com/loaf.jpg\" alt=\"A loaf\" width=\"300\" "
                     "height=\"200\"></p>"},
    // Found by fuzzing: lengths no page can show are left out instead of overflowing.
    {"lengths_beyond_any_page.html",
     "<p>A picture as wide as no page: <img src=\"photo.jpg\"></p>\n<p>Moved beyond any page.</p>"},
};

TEST(Paste, KeepsStructureAndDropsTheSourcesFormatting) {
    for (const PasteCase& c : PasteCases) {
        SCOPED_TRACE(c.sample);
        // The picture folder is a path that does not exist, so no picture is found locally and a
        // relative src such as "photo.jpg" stays as written.
        const QString clean =
            editor::CleanPastedHtml(Fixture(c.sample), QStringLiteral("/nonexistent/"));
        // Compared as std::string so that gtest prints both texts in full on a mismatch.
        EXPECT_EQ(clean.toStdString(), std::string(c.clean));
    }
}

// doc holding html, and a caret at its end.
QTextCursor CaretAtEnd(QTextDocument& doc, const QString& html) {
    // Loads the starting text through the import path, so the document is shaped as the editor
    // would have it.
    editor::ImportHtmlFragment(doc, html, QStringLiteral("/nonexistent/"));
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    return caret;
}

TEST(Paste, InsertsAtTheCaretAsOneUndoStep) {
    QTextDocument doc;
    // The first pasted heading continues "Before" as plain text, so the merged paragraph takes the
    // caret paragraph's kind.
    editor::PasteHtml(CaretAtEnd(doc, QStringLiteral("<p>Before</p>")), Fixture("word.html"));
    // As in a word processor, the first pasted paragraph continues the caret's paragraph.
    EXPECT_TRUE(editor::CleanHtml(doc).startsWith(
        QLatin1String("<p>BeforeOur services</p>\n<p><strong>Boilers")))
        << editor::CleanHtml(doc).toStdString();
    EXPECT_TRUE(editor::CleanHtml(doc).contains(QLatin1String("<li>We come to you</li>")));
    // A single undo removes the whole paste.
    doc.undo();
    EXPECT_EQ(editor::CleanHtml(doc), QStringLiteral("<p>Before</p>"));
}

TEST(Paste, PlainTextTakesTheFormattingAtTheCaret) {
    QTextDocument doc;
    // The tags are escaped and not read as markup. "\r\n" splits the text into two paragraphs, and
    // both take the bold of the caret, leading space included.
    editor::PastePlainText(CaretAtEnd(doc, QStringLiteral("<p><b>Bold</b></p>")),
                           QStringLiteral(" <i>one</i>\r\ntwo"));
    EXPECT_EQ(editor::CleanHtml(doc),
              QStringLiteral("<p><strong>Bold &lt;i&gt;one&lt;/i&gt;</strong></p>\n"
                             "<p><strong>two</strong></p>"));
    doc.undo();
    EXPECT_EQ(editor::CleanHtml(doc), QStringLiteral("<p><strong>Bold</strong></p>"));
}

} // namespace
