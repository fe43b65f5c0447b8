/*
 * Builds a small site in a temporary home folder, where each page carries its own flaws, and
 * checks that publish::CheckSite reports every flaw once, in a fixed order and with exact wording.
 * Pages are registered with AddSitePage and picture files are written with WriteWorkFile. The
 * findings list is then compared element by element with the expected list.
 */
#include "publish/site_check.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Wraps a title, a description and body HTML into a whole page ending in CR LF, so the test pages
// differ only in these three parts. An empty description still produces the meta tag, with empty
// content.
QByteArray page(const QByteArray& title, const char* description, const char* body) {
    return QByteArray("<html><head><title>") + title +
           "</title><meta name=\"description\" content=\"" + description + "\"></head><body>" +
           body + "</body></html>\r\n";
}

// The expected list shows which links pass. On index, about-us.php, an outside address, a
// fragment-only link and mailto raise nothing, while contact.html#map is reported. On about-us,
// About-Us.php is reported, so page names are matched with case.
TEST(SiteCheck, FindsWhatAVisitorOrASearchEngineWouldStumbleOn) {
    TempHome home;
    const site::Folders folders = home.folders();
    QDir().mkpath(folders.WorkDir());
    site::SiteState state;
    AddSitePage(
        state, folders, QStringLiteral("index"),
        page("Home of Ann", "Ann's bakery",
             "<a href=\"about-us.php\">About</a> <a href='contact.html#map'>Map</a> "
             "<a href=\"https://example.com/x.php\">out</a> <a href=\"#top\">top</a> "
             "<a href=\"mailto:a@b.c\">mail</a> <img src=\"tavo_img1.jpg\" alt=\"Bread\">"));
    AddSitePage(state, folders, QStringLiteral("about-us"),
                page("Window Title", "",
                     "<img src=\"big.jpg\" alt=\"\"><IMG SRC='tavo_img1.jpg'>"
                     "<a href=\"About-Us.php\">self</a> <a href=\"gone.php?x=1\">gone</a>"));
    // A title of one space is reported as empty, so the title is trimmed before it is judged.
    AddSitePage(state, folders, QStringLiteral("empty"), page(" ", "Text", ""));
    // Sixty characters are shown whole in search results; one more is not.
    AddSitePage(state, folders, QStringLiteral("sixty"), page(QByteArray(60, 't'), "Text", ""));
    // The padding spaces are not counted: the title is reported as 61 characters, not 63. The page
    // with exactly 60 characters gets no finding.
    AddSitePage(state, folders, QStringLiteral("long"),
                page(" " + QByteArray(61, 't') + " ", "Text", ""));
    // The page stays in the site state but its file is deleted, which is the case the MissingPage
    // finding covers.
    AddSitePage(state, folders, QStringLiteral("lost"), "");
    QFile::remove(folders.WorkDir() + QStringLiteral("lost.html"));
    // A picture of exactly LargePictureBytes is not reported, but one byte more is, shown as "1.0
    // MB". The same picture with alt on index passes, while the upper-case IMG SRC on about-us is
    // reported, so tags and attributes are matched regardless of case.
    WriteWorkFile(folders, QStringLiteral("tavo_img1.jpg"),
                  QByteArray(publish::LargePictureBytes, 'x'));
    WriteWorkFile(folders, QStringLiteral("big.jpg"),
                  QByteArray(publish::LargePictureBytes + 1, 'x'));

    const QList<publish::CheckFinding> expected{
        {"index", publish::CheckKind::BrokenLink,
         "The link to contact.html#map leads to a page that does not exist."},
        {"about-us", publish::CheckKind::WindowTitle,
         "The window title is still \"Window Title\"."},
        {"about-us", publish::CheckKind::Description, "The page has no description."},
        {"about-us", publish::CheckKind::PictureAlt, "The picture big.jpg has no alternate text."},
        {"about-us", publish::CheckKind::LargePicture,
         "The picture big.jpg is 1.0 MB; pictures over 1 MB load slowly."},
        {"about-us", publish::CheckKind::PictureAlt,
         "The picture tavo_img1.jpg has no alternate text."},
        {"about-us", publish::CheckKind::BrokenLink,
         "The link to About-Us.php leads to a page that does not exist."},
        {"about-us", publish::CheckKind::BrokenLink,
         "The link to gone.php?x=1 leads to a page that does not exist."},
        {"empty", publish::CheckKind::WindowTitle, "The window title is empty."},
        {"long", publish::CheckKind::LongTitle,
         "The window title is 61 characters long; search results show about 60."},
        {"lost", publish::CheckKind::MissingPage, "The page file lost.html is missing."},
    };
    // Findings come page by page in the order the pages were added. Within a page, title and
    // description findings come first, then picture and link findings in document order.
    const QList<publish::CheckFinding> found = publish::CheckSite(state, folders);
    // ASSERT ends the test here, so the loop never indexes past the shorter list.
    ASSERT_EQ(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].file, expected[i].file);
        EXPECT_EQ(found[i].kind, expected[i].kind);
        EXPECT_EQ(found[i].detail, expected[i].detail);
    }
}

} // namespace
