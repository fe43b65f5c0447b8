/*
 * Tests opening a region of the page being edited into a QTextDocument and saving it back.
 * RegionFixture builds a one-page site from template 1, loads index for editing and writes region
 * HTML straight into the editing copy. rewrite opens a region and saves it without change, showing
 * what one round trip does. The round trip gives pictures numbered file names, normalises entities
 * and marks the page changed, and a second round trip must change nothing.
 */
#include "editor/picture_files.h"
#include "editor/region_editing.h"
#include "generator/edit_copies.h"
#include "generator/regions.h"
#include "support/fixture_template.h"
#include "support/site_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// An 8x6 picture of one colour, or fully transparent, encoded in memory in the given format.
QByteArray PictureBytes(const char* format, QColor colour, bool transparent = false) {
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(transparent ? QColor(Qt::transparent) : colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

struct RegionFixture : ::testing::Test {
    FixtureSite site;
    site::SiteState state;
    const site::Folders& folders() const { return site.folders(); }
    QString work(const QString& name) const { return folders().WorkDir() + name; }

    void SetUp() override {
        site.addTemplate(1);
        site.makeSite(state, {"index"}, {"Home"});
        ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("index")));
    }
    void setRegion(int n, const QString& html) {
        ASSERT_TRUE(generator::WriteRegionToEditingCopy(state, folders(), n, html));
    }
    // Open region n and OK without a change; the region's new HTML.
    QString rewrite(int n) {
        QTextDocument doc;
        editor::OpenRegion(state, folders(), n, doc);
        // Saving an unchanged document still has to succeed; its HTML is then read back from the
        // editing copy.
        EXPECT_TRUE(editor::SaveRegionDocument(state, folders(), n, doc));
        return editor::ReadRegionHtml(folders(), n);
    }
};

// tavo_img2.jpg is taken by a file the editor did not write, so numbering skips it. Region 1's
// photo becomes tavo_img1, and region 2's drawing and photo become tavo_img3 and tavo_img4. The
// same photo used in two regions gets two files.
TEST_F(RegionFixture, PicturesGetTheLowestFreeNumbersAcrossRegionsAndNothingIsReplaced) {
    WriteWorkFile(folders(), QStringLiteral("photo.jpg"), PictureBytes("JPEG", Qt::red));
    WriteWorkFile(folders(), QStringLiteral("drawing.png"), PictureBytes("PNG", Qt::blue, true));
    const QByteArray someoneElses = PictureBytes("JPEG", Qt::green);
    WriteWorkFile(folders(), QStringLiteral("tavo_img2.jpg"), someoneElses);
    setRegion(1, QStringLiteral("<p><img src=\"photo.jpg\" alt=\"Red\"></p>"));
    setRegion(2, QStringLiteral("<p><img src=\"drawing.png\"> and <img src=\"photo.jpg\"></p>"));

    EXPECT_EQ(rewrite(1), QStringLiteral("\r\n<p><img src=\"tavo_img1.jpg\" alt=\"Red\"></p>\r\n"));
    EXPECT_EQ(rewrite(2), QStringLiteral("\r\n<p><img src=\"tavo_img3.jpg\"> and "
                                         "<img src=\"tavo_img4.jpg\"></p>\r\n"));
    // A JPEG is copied as it is; other formats become JPEG with white for transparency.
    EXPECT_EQ(ReadFileBytes(work(QStringLiteral("tavo_img1.jpg"))),
              ReadFileBytes(work(QStringLiteral("photo.jpg"))));
    EXPECT_EQ(ReadFileBytes(work(QStringLiteral("tavo_img2.jpg"))), someoneElses);
    const QImage converted(work(QStringLiteral("tavo_img3.jpg")), "JPEG");
    ASSERT_FALSE(converted.isNull());
    // The transparent PNG was converted to JPEG over white, so the grey level of a middle pixel
    // stays above 240.
    EXPECT_GT(qGray(converted.pixel(3, 3)), 240);

    // Opening a region again refers to the same files and writes no new one.
    EXPECT_EQ(rewrite(2), QStringLiteral("\r\n<p><img src=\"tavo_img3.jpg\"> and "
                                         "<img src=\"tavo_img4.jpg\"></p>\r\n"));
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("tavo_img5.jpg"))));
}

// A source that cannot be read keeps its src and alt, and no numbered file is written for it.
TEST_F(RegionFixture, APictureThatCannotBeReadKeepsItsReference) {
    setRegion(1, QStringLiteral("<p><img src=\"missing.png\" alt=\"m\"></p>"));
    EXPECT_EQ(rewrite(1), QStringLiteral("\r\n<p><img src=\"missing.png\" alt=\"m\"></p>\r\n"));
    EXPECT_FALSE(QFileInfo::exists(work(editor::PictureFileName(1))));
}

// The round trip sets both modified flags even without an edit. &ndash; becomes the dash character
// while &amp; stays, and a second round trip gives exactly the first result.
TEST_F(RegionFixture, OpeningMarksThePageAndASecondRoundTripChangesNothing) {
    setRegion(3, QStringLiteral("\r\n<h3>Opening hours</h3>\r\n<p>Monday &ndash; Friday<br>7:00</p>"
                                "\r\n<ul>\r\n<li><strong>Boilers</strong> &amp; more</li>\r\n</ul>"
                                "\r\n"));
    state.PageModified = false;
    state.Pages[0].Changed = false;
    const QString first = rewrite(3);
    EXPECT_TRUE(state.PageModified);
    EXPECT_TRUE(state.Pages[0].Changed);
    EXPECT_EQ(first,
              QString::fromUtf8("\r\n<h3>Opening hours</h3>\r\n<p>Monday \u2013 Friday<br>7:00"
                                "</p>\r\n<ul>\r\n<li><strong>Boilers</strong> &amp; more</li>"
                                "\r\n</ul>\r\n"));
    EXPECT_EQ(rewrite(3), first);
}

// An empty region comes back empty. For region 9, opening leaves the document empty, and saving
// fails with the editing copy unchanged.
TEST_F(RegionFixture, AnEmptyRegionStaysEmptyAndAMissingOneIsReported) {
    setRegion(4, QString());
    EXPECT_EQ(rewrite(4), QString());
    QTextDocument doc;
    editor::OpenRegion(state, folders(), 9, doc);
    EXPECT_TRUE(doc.isEmpty());
    const QString before = ReadFile(generator::EditingCopyPath(folders()));
    EXPECT_FALSE(editor::SaveRegionDocument(state, folders(), 9, doc));
    EXPECT_EQ(ReadFile(generator::EditingCopyPath(folders())), before);
}

// HtmlModeText drops the line breaks around the region. Text written to the region is saved
// exactly as typed, edge whitespace and odd tags included, and GetRegionHtml returns it unchanged
// from the saved page.
TEST_F(RegionFixture, HtmlModeShowsTheRegionTrimmedAndSavesTheTextUntrimmed) {
    setRegion(2, QStringLiteral("\r\n<p>a</p>\r\n<p>b</p>\r\n"));
    QTextDocument doc;
    editor::OpenRegion(state, folders(), 2, doc);
    EXPECT_EQ(editor::HtmlModeText(doc, folders()), QStringLiteral("<p>a</p>\r\n<p>b</p>"));

    const QString typed = QStringLiteral("  \t<p>raw <blink>as typed</p>\r\n\r\n  ");
    setRegion(2, typed);
    ASSERT_TRUE(generator::SavePage(state, folders()));
    EXPECT_EQ(generator::GetRegionHtml(
                  ReadFile(generator::PageFilePath(folders(), QStringLiteral("index"))), 2),
              typed);
}

// Only what lies between the end of the body start tag and </body> is kept, whatever attributes
// body has. An empty body gives an empty string.
TEST(CutHtmlBody, KeepsOnlyTheBodysInnerPart) {
    EXPECT_EQ(
        editor::CutHtmlBody(QStringLiteral("<html><head></head><body class=\"x\">\r\n<p>a</p>\r\n"
                                           "</body></html>\r\n")),
        QStringLiteral("\r\n<p>a</p>\r\n"));
    EXPECT_EQ(editor::CutHtmlBody(QStringLiteral("<body></body>")), QString());
}

} // namespace
