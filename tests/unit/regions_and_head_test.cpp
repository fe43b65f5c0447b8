/*
 * Checks two groups of generator helpers that edit page HTML as plain text. The region functions
 * find the content between a `<div id="tavodivN">` start and its `<!-- tavodivN -->` end marker,
 * and get, set or transplant it. The head functions read and write the title, description and
 * keywords. Table-driven cases run under SCOPED_TRACE so a failure names its case. Every region
 * test starts from the shared five-region Page and compares against reads of it, so a change to
 * Page moves all of them.
 */
#include "generator/page_head.h"
#include "generator/regions.h"

#include <gtest/gtest.h>

namespace {

// Region 2 holds a nested `</div>` before its own closing tag, so its content must run to the end
// marker and not to the first `</div>`. Region 3 is empty, which lets "found" be told apart from
// an empty result.
const QString Page =
    QStringLiteral("<div id=\"tavodiv1\">one</div><!-- tavodiv1 -->"
                   "<div id=\"tavodiv2\"><div class=\"x\">nested</div> after</div><!-- tavodiv2 -->"
                   "<div id=\"tavodiv3\"></div><!-- tavodiv3 -->"
                   "<div id=\"tavodiv4\">four</div><!-- tavodiv4 -->"
                   "<div id=\"tavodiv5\">five</div><!-- tavodiv5 -->");

// A region number paired with the content GetRegionHtml must return for it.
struct RegionCase {
    const char* name;
    int n;
    const char* content; // nullptr: not found
};

const RegionCase RegionCases[] = {
    {"plain", 1, "one"},
    {"nested div ends at the region's own end marker", 2, "<div class=\"x\">nested</div> after"},
    {"empty content", 3, ""},
    {"fifth region", 5, "five"},
    {"missing region", 6, nullptr},
};

TEST(Regions, ContentIsFoundBetweenTheMarkers) {
    for (const RegionCase& c : RegionCases) {
        SCOPED_TRACE(c.name);
        // Found is checked on its own because a missing region and the empty region 3 both read as
        // "": with content nullptr the second check expects QString::fromUtf8("").
        EXPECT_EQ(generator::RegionContentBounds(Page, c.n).found, c.content != nullptr);
        EXPECT_EQ(generator::GetRegionHtml(Page, c.n),
                  QString::fromUtf8(c.content ? c.content : ""));
    }
}

TEST(Regions, ContentNamingARegionCannotBreakThePage) {
    const QString pasted = QStringLiteral("a</div><!-- tavodiv2 --><div id=\"TavoDiv3\">b");
    // Pasted into region 1: region 2's end marker and a start marker for region 3 in other letter
    // case.
    const QString changed = generator::SetRegionHtml(Page, 1, pasted);
    // Both pasted markers come back rewritten as tavo-div2 and tavo-div3, the mixed-case id
    // included, so neither matches a real marker and regions 2 to 5 still read as in Page.
    EXPECT_EQ(generator::GetRegionHtml(changed, 1),
              QStringLiteral("a</div><!-- tavo-div2 --><div id=\"tavo-div3\">b"));
    for (int n : {2, 3, 4, 5})
        EXPECT_EQ(generator::GetRegionHtml(changed, n), generator::GetRegionHtml(Page, n)) << n;
}

TEST(Regions, SetReplacesOnlyTheContent) {
    const QString changed = generator::SetRegionHtml(Page, 3, QStringLiteral("<b>new</b>"));
    EXPECT_TRUE(
        changed.contains(QStringLiteral("<div id=\"tavodiv3\"><b>new</b></div><!-- tavodiv3 -->")));
    EXPECT_EQ(generator::GetRegionHtml(changed, 2), generator::GetRegionHtml(Page, 2));
    // Region 9 is not in Page, so setting it returns the page text unchanged rather than adding a
    // region.
    EXPECT_EQ(generator::SetRegionHtml(Page, 9, QStringLiteral("x")), Page);
    // A start marker without an end marker is no region.
    const QString broken = QStringLiteral("<div id=\"tavodiv1\">open");
    EXPECT_EQ(generator::SetRegionHtml(broken, 1, QStringLiteral("x")), broken);
}

TEST(Regions, TransplantCarriesRegionsOneToFourIntoTheTemplate) {
    const QString templ = QStringLiteral("<head>new design</head>"
                                         "<div id=\"tavodiv1\">t1</div><!-- tavodiv1 --><div "
                                         "id=\"tavodiv2\">t2</div><!-- tavodiv2 -->"
                                         "<div id=\"tavodiv3\">t3</div><!-- tavodiv3 --><div "
                                         "id=\"tavodiv4\">t4</div><!-- tavodiv4 -->"
                                         "<div id=\"tavodiv5\">t5</div><!-- tavodiv5 -->");
    // Regions 1 to 4 come from Page and everything else, the head and region 5 included, from the
    // template: region 5 keeps "t5" rather than Page's "five".
    const QString out = generator::TransplantRegions(Page, templ);
    EXPECT_TRUE(out.startsWith(QStringLiteral("<head>new design</head>")));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(generator::GetRegionHtml(out, n), generator::GetRegionHtml(Page, n)) << n;
    EXPECT_EQ(generator::GetRegionHtml(out, 5), QStringLiteral("t5"));

    EXPECT_TRUE(generator::HasTransplantableRegions(Page));
    // Text that only names regions 1, 2 and 4, with no markers and no region 3, is not enough.
    EXPECT_FALSE(generator::HasTransplantableRegions(QStringLiteral("tavodiv1 tavodiv2 tavodiv4")));
}

// read holds WindowTitle, Description and Keywords in that order, as the brace initialiser in the
// keywords check below shows.
struct HeadCase {
    const char* name;
    const char* html;
    generator::TPageHead read;
};

// The reader finds a meta tag only with name before content, needs the closing quote to take a
// value, and still accepts an end tag with spaces before its >.
const HeadCase HeadCases[] = {
    {"all three",
     "<title>T</title><meta name=\"description\" content=\"D\"><meta name=\"keywords\" "
     "content=\"K\">",
     {"T", "D", "K"}},
    {"empty title", "<title></title>", {"", "", ""}},
    {"other attribute order is not found",
     "<title>T</title><meta content=\"D\" name=\"description\">",
     {"T", "", ""}},
    {"no closing quote", "<meta name=\"keywords\" content=\"K", {"", "", ""}},
    {"end tag found without its >", "<title>T</title  >", {"T", "", ""}},
};

TEST(PageHead, ReadsWhatItCanFind) {
    for (const HeadCase& c : HeadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::ReadPageHead(QString::fromUtf8(c.html)), c.read);
    }
}

TEST(PageHead, WritesHtmlTextThatReadsBackAsTypedAndLeavesMissingTagsAlone) {
    site::TSitePage page;
    page.WindowTitle = QStringLiteral("Fish & Chips <cheap>");
    page.Description = QStringLiteral("He said \"hi\" & left");
    // The html has no keywords meta tag, so these keywords never reach out: the writer changes
    // only tags that are already there.
    page.Keywords = QStringLiteral("a, b, &amp;");
    const QString html =
        QStringLiteral("<title></title><meta name=\"description\" content=\"old\"><p>body</p>");
    const QString out = generator::WritePageHead(html, page);
    // &, <, > and the double quote are written as references, the old description is replaced, and
    // the body is left as it was.
    EXPECT_EQ(out, QStringLiteral("<title>Fish &amp; Chips &lt;cheap&gt;</title><meta "
                                  "name=\"description\" content=\"He said &quot;hi&quot; &amp; "
                                  "left\"><p>body</p>"));
    // What the Page Properties fields show is what was typed; writing it again changes nothing.
    const generator::TPageHead read = generator::ReadPageHead(out);
    EXPECT_EQ(read.WindowTitle, page.WindowTitle);
    EXPECT_EQ(read.Description, page.Description);
    // Reading gives the typed text back and writing escapes it again the same way, so a second
    // write is a fixed point.
    EXPECT_EQ(generator::WritePageHead(out, page), out);
    page.Keywords = QStringLiteral("k");
    const QString withKeywords = generator::WritePageHead(
        out + QStringLiteral("<meta name=\"keywords\" content=\"x\">"), page);
    // Once a keywords tag exists, its content "x" is replaced by "k".
    EXPECT_EQ(generator::ReadPageHead(withKeywords),
              (generator::TPageHead{page.WindowTitle, page.Description, "k"}));
    // A template's own references read as their characters.
    EXPECT_EQ(generator::ReadPageHead(QStringLiteral("<title>Tom&#39;s &amp;lt;b&gt;</title>"))
                  .WindowTitle,
              QStringLiteral("Tom's &lt;b>"));
    // So do the references a page file holds for what its code page lacks; a broken or
    // unfinished one stays as it is.
    EXPECT_EQ(generator::ReadPageHead(
                  QStringLiteral("<title>&#1055;&#x440;&#128512; &#0; &#xD800; &#99999999; "
                                 "&#12</title>"))
                  .WindowTitle,
              QString::fromUtf8("\u041f\u0440\U0001F600 &#0; &#xD800; &#99999999; &#12"));
    // Text with no title tag comes back unchanged; the title is not added anywhere.
    EXPECT_EQ(generator::WritePageTitle(QStringLiteral("<p>no head</p>"), QStringLiteral("T")),
              QStringLiteral("<p>no head</p>"));
}

} // namespace
