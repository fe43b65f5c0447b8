/*
 * Table tests for three text rewrites of href attributes, each handling both quote styles.
 * MakeLinksInert puts a # before every target. MakeLinksReal removes one leading #.
 * MakePreviewLinks turns home links, empty links and .php links in any case into .html files for
 * viewing on disk.
 */
#include "generator/link_rewriting.h"

#include <gtest/gtest.h>

namespace {

// `rewrite` points at the function under test, so a single table covers all three rewrites.
struct RewriteCase {
    const char* name;
    QString (*rewrite)(const QString&);
    const char* in;
    const char* out;
};

const RewriteCase Cases[] = {
    {"inert: both quote kinds", generator::MakeLinksInert, "<a href=\"x.html\"><a href='y.html'>",
     "<a href=\"#x.html\"><a href='#y.html'>"},
    {"inert: attribute in capitals comes out lower case", generator::MakeLinksInert,
     "<A HREF=\"x.html\">", "<A href=\"#x.html\">"},
    {"inert: style sheet in the head", generator::MakeLinksInert, "<link href=\"bin/s.css\">",
     "<link href=\"#bin/s.css\">"},
    {"real: undoes inert", generator::MakeLinksReal, "<a href=\"#x.html\"><a href='#y'>",
     "<a href=\"x.html\"><a href='y'>"},
    {"real: a target of its own # loses it", generator::MakeLinksReal, "<a href=\"#top\">",
     "<a href=\"top\">"},
    {"preview: home and php links", generator::MakePreviewLinks,
     "<a href=\"./\"><a href='./'><a href=\"\"><a href=''><a href=\"about-us.php\"><a "
     "href='c.PHP'>",
     "<a href=\"index.html\"><a href='index.html'><a href=\"index.html\"><a href='index.html'>"
     "<a href=\"about-us.html\"><a href='c.html'>"},
    {"preview: parent folder link", generator::MakePreviewLinks, "<a href=\"../\">",
     "<a href=\".index.html\">"},
};

TEST(LinkRewriting, RewriteSets) {
    for (const RewriteCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rewrite(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

// A target that already began with # gains a second # when made inert. Making it real then removes
// only the added one, so #top survives the round trip. Applied directly to #top, MakeLinksReal
// would strip its own #.
TEST(LinkRewriting, RoundTripKeepsTargetsThatBeganWithHash) {
    const QString page = QStringLiteral("<a href=\"#top\">up</a><a href='page.html'>p</a>");
    EXPECT_EQ(generator::MakeLinksInert(page),
              QStringLiteral("<a href=\"##top\">up</a><a href='#page.html'>p</a>"));
    EXPECT_EQ(generator::MakeLinksReal(generator::MakeLinksInert(page)), page);
}

} // namespace
