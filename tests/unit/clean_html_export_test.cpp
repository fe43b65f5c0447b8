/*
 * Checks that HTML imported into a QTextDocument and exported again comes out as plain semantic
 * markup. Bold is written as strong and italics as em, hand-set styles are kept, and properties
 * the text engine adds by itself are left out. A table of input and expected output strings drives
 * one test, which also exports each result a second time to show that a second pass changes
 * nothing. A second test imports a small unstyled fragment and checks that none of a list of
 * engine-specific or default-style words appears in the output.
 */
#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/html_import.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Runs one fragment through import into a fresh document and then export, so no case sees
// formatting left over from another.
QString Export(const QString& html) {
    QTextDocument doc;
    editor::ImportHtmlFragment(doc, html, QStringLiteral("/nonexistent/"));
    return editor::CleanHtml(doc);
}

// One table row. `name` labels failures through SCOPED_TRACE, `in` is the HTML given to the
// importer, and `out` is the exact string the exporter must write: blocks joined by a single \n
// and no trailing newline.
struct ExportCase {
    const char* name;
    const char* in;
    const char* out;
};

// Every expected output must also export to itself, since the test feeds it back in. Some rows
// show derived results. Bold spanning a link is split so that strong sits inside the a element. An
// attribute order is normalised, with href before target. A length such as 1e200px is dropped
// whole rather than written as a huge number. Blank input, including a lone \r\n, gives an empty
// string.
const ExportCase ExportCases[] = {
    {"paragraph", "<p>Hello</p>", "<p>Hello</p>"},
    {"blanks around blocks vanish", "\r\n<p>a</p>\r\n<p>b</p>\r\n", "<p>a</p>\n<p>b</p>"},
    {"headings keep their level, not their weight or size", "<h1>Title</h1><h3>Sub</h3>",
     "<h1>Title</h1>\n<h3>Sub</h3>"},
    {"bold inside a heading, also one with a style of its own",
     "<h2>A <strong>b</strong></h2><h1 style='text-align:center'>T <b>c</b></h1>",
     "<h2>A <strong>b</strong></h2>\n<h1 style=\"text-align:center\">T <strong>c</strong></h1>"},
    {"bold from either tag", "<p>A <b>bold</b> and <strong>strong</strong></p>",
     "<p>A <strong>bold</strong> and <strong>strong</strong></p>"},
    {"other semantic tags", "<p><i>i</i> <u>u</u> <s>s</s> H<sub>2</sub>O x<sup>2</sup></p>",
     "<p><em>i</em> <u>u</u> <s>s</s> H<sub>2</sub>O x<sup>2</sup></p>"},
    {"nested inline tags stay nested", "<p><b>a<i>b</i></b>c</p>",
     "<p><strong>a<em>b</em></strong>c</p>"},
    {"bold across a link", "<p><b>x <a href=\"a.html\">y</a></b></p>",
     "<p><strong>x </strong><a href=\"a.html\"><strong>y</strong></a></p>"},
    {"link without the editor's link colour", "<p><a href=\"contact-us.html\">Contact</a></p>",
     "<p><a href=\"contact-us.html\">Contact</a></p>"},
    {"a link to a new window keeps its target",
     "<p><a target=_blank href=\"https://example.com/\">out</a></p>",
     "<p><a href=\"https://example.com/\" target=\"_blank\">out</a></p>"},
    {"horizontal rule", "<p>a</p><hr><p>b</p>", "<p>a</p>\n<hr>\n<p>b</p>"},
    {"bullet list", "<ul><li>one</li><li>two</li></ul>", "<ul>\n<li>one</li>\n<li>two</li>\n</ul>"},
    {"numbered list then paragraph", "<ol><li>a</li></ol><p>b</p>",
     "<ol>\n<li>a</li>\n</ol>\n<p>b</p>"},
    {"nested list inside its item", "<ul><li>a<ul><li>b</li></ul></li><li>c</li></ul>",
     "<ul>\n<li>a\n<ul>\n<li>b</li>\n</ul></li>\n<li>c</li>\n</ul>"},
    {"line breaks", "<p>Mon<br>7:00</p>", "<p>Mon<br>7:00</p>"},
    {"characters of any script as themselves, markup characters escaped",
     "<p>&copy; 2026 A &amp; B &ndash; &#8594; \xC3\xA9 \xD0\x9F &#128512; &lt;tag&gt;</p>",
     "<p>\xC2\xA9 2026 A &amp; B \xE2\x80\x93 \xE2\x86\x92 \xC3\xA9 \xD0\x9F \xF0\x9F\x98\x80 "
     "&lt;tag&gt;</p>"},
    {"a no-break space stays visible", "<p>a&nbsp;b</p>", "<p>a&nbsp;b</p>"},
    {"picture with its attributes",
     "<p><img src=\"x.png\" alt=\"Our &quot;cafe&quot;\" width=\"720\" height=\"540\"></p>",
     "<p><img src=\"x.png\" alt=\"Our &quot;cafe&quot;\" width=\"720\" height=\"540\"></p>"},
    {"alignment and indent set by hand",
     "<p style=\"text-align:center\">c</p><p style=\"margin-left:40px\">i</p>",
     "<p style=\"text-align:center\">c</p>\n<p style=\"margin-left:40px\">i</p>"},
    {"colour, background, font and size set by hand",
     "<p><span style=\"color:#ff0000\">r</span> <span style=\"background-color:#ffff00\">y</span> "
     "<span style=\"font-family:'Arial'; font-size:14pt\">f</span></p>",
     "<p><span style=\"color:#ff0000\">r</span> <span style=\"background-color:#ffff00\">y</span> "
     "<span style=\"font-family:'Arial';font-size:14pt\">f</span></p>"},
    {"lengths no page can show are left out, not rounded past the largest number",
     "<p style=\"margin-left:1e200px; text-indent:-1e200px\">m</p>"
     "<p><img src=\"x.png\" width=\"9e300\" height=\"5e111\"></p>",
     "<p>m</p>\n<p><img src=\"x.png\"></p>"},
    {"the editor's own margins are never written",
     "<p style=\"margin-top:12px; margin-bottom:12px; -qt-block-indent:0;\">x</p>", "<p>x</p>"},
    {"classes and unknown containers drop", "<div class=\"box\"><p class=\"lead\">x</p></div>",
     "<p>x</p>"},
    {"empty paragraph keeps its line", "<p>a</p><p><br></p><p>b</p>",
     "<p>a</p>\n<p><br></p>\n<p>b</p>"},
    {"repeated blanks", "<p>a&nbsp;&nbsp;b</p>", "<p>a&nbsp;&nbsp;b</p>"},
    {"table", "<table><tr><td>a</td><td><b>b</b></td></tr></table>",
     "<table>\n<tr><td>a</td><td><strong>b</strong></td></tr>\n</table>"},
    {"empty region", "", ""},
    {"blank region", "\r\n", ""},
};

// The first export is compared exactly, then exported again. Equal strings mean that reopening and
// re-saving a region cannot drift.
TEST(CleanHtmlExport, WritesSemanticTagsAndOnlyHandSetStyles) {
    for (const ExportCase& c : ExportCases) {
        // All cases share one test, so the case name is attached to any failure raised in this
        // pass.
        SCOPED_TRACE(c.name);
        const QString first = Export(QString::fromUtf8(c.in));
        EXPECT_EQ(first.toStdString(), std::string(c.out));
        // Opening and closing the result again changes nothing.
        EXPECT_EQ(Export(first).toStdString(), first.toStdString());
    }
}

// Nothing in this fragment is styled by hand. The exporter therefore has no reason to write any
// style attribute, and must write none of the engine's -qt- properties or its default margins,
// fonts and colours.
TEST(CleanHtmlExport, PrivatePropertiesAndDefaultsOfTheEngineNeverAppear) {
    QTextDocument doc;
    editor::ImportHtmlFragment(doc,
                               QStringLiteral("<h1>T</h1><p><b>b</b> <a href=\"x.html\">l</a></p>"
                                              "<ul><li>i</li></ul><p><img src=\"p.jpg\"></p>"),
                               QStringLiteral("/nonexistent/"));
    const QString html = editor::CleanHtml(doc);
    // Each word is checked on its own, and the full output is printed on failure.
    for (const char* banned :
         {"-qt-", "margin", "font-family", "font-size", "Times", "color", "style="}) {
        SCOPED_TRACE(banned);
        EXPECT_FALSE(html.contains(QLatin1String(banned))) << html.toStdString();
    }
}

} // namespace
