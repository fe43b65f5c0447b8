/*
 * Covers opening a page for editing, saving it, and previewing the site, all through files in the
 * site's work folder. Opening copies the page file to an editing copy with a # put before every
 * link target, which makes the links inert. Saving writes the copy back with one # removed from
 * each target. Previewing writes page copies whose home and .php links point at local .html files.
 * The tests also check that a failed open or save leaves both the files and the site state as they
 * were.
 */
#include "generator/edit_copies.h"
#include "site/text_file.h"
#include "support/fixture_template.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh site from template 1 with two pages. Page index 0 is index and index 1 is
// about-us, which the SelectedPageIndex checks rely on.
struct EditFixture : ::testing::Test {
    FixtureSite site;
    site::SiteState state;
    void SetUp() override {
        site.addTemplate(1);
        site.makeSite(state, {"index", "about-us"}, {"Home", "About Us"});
    }
    // Reads a file by name from the site's work folder.
    QString file(const QString& name) const { return ReadFile(site.folders().WorkDir() + name); }
};

// Opening gives each href a leading #, so #top becomes ##top. It lowers the attribute name HREF
// but keeps the tag name A, and appends a blank line. Saving strips one # from each target, so
// x.html and #top come back as they were.
TEST_F(EditFixture, OpeningMakesAnInertCopyAndSavingMakesItRealAgain) {
    WriteFile(generator::PageFilePath(site.folders(), QStringLiteral("about-us")),
              QStringLiteral("<A HREF=\"x.html\">x</A><a href=\"#top\">t</a>"));
    // Set beforehand so the check below shows that opening resets it.
    state.PageModified = true;
    ASSERT_TRUE(generator::LoadPageForEditing(state, site.folders(), QStringLiteral("about-us")));
    EXPECT_FALSE(state.PageModified);
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("about-us"));
    EXPECT_EQ(state.SelectedPageIndex, 1);
    EXPECT_EQ(file(QStringLiteral("editpage_.html")),
              QStringLiteral("<A href=\"#x.html\">x</A><a href=\"##top\">t</a>\r\n\r\n"));

    state.PageModified = true;
    ASSERT_TRUE(generator::SavePage(state, site.folders()));
    EXPECT_FALSE(state.PageModified);
    EXPECT_TRUE(
        file(QStringLiteral("about-us.html"))
            .startsWith(QStringLiteral("<A href=\"x.html\">x</A><a href=\"#top\">t</a>\r\n")));
}

// A failed open must not touch the editing copy, the current page or the modified flag, so unsaved
// edits to the page already open survive.
TEST_F(EditFixture, AMissingPageOrPageFileIsReportedAndNothingChanges) {
    ASSERT_TRUE(generator::LoadPageForEditing(state, site.folders(), QStringLiteral("index")));
    const QString copy = file(QStringLiteral("editpage_.html"));
    state.PageModified = true;

    // about-us stays in the page list but has no file to copy, and the failure message must name
    // that file.
    QFile::remove(generator::PageFilePath(site.folders(), QStringLiteral("about-us")));
    const site::Result missingFile =
        generator::LoadPageForEditing(state, site.folders(), QStringLiteral("about-us"));
    EXPECT_FALSE(missingFile);
    EXPECT_TRUE(missingFile.message.contains(QStringLiteral("about-us.html")));
    // A name that is not in the page list fails as well.
    const site::Result notAPage =
        generator::LoadPageForEditing(state, site.folders(), QStringLiteral("nope"));
    EXPECT_FALSE(notAPage);

    EXPECT_EQ(file(QStringLiteral("editpage_.html")), copy);
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    EXPECT_TRUE(state.PageModified);
    // An empty name succeeds and changes nothing, so index stays open.
    EXPECT_TRUE(generator::LoadPageForEditing(state, site.folders(), QString()));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
}

// Saving reads the editing copy first. When that read fails, SavePage must fail before it writes,
// so the page file is never replaced with empty text.
TEST_F(EditFixture, SavingFromAMissingOrUnreadableEditingCopyDoesNotEmptyThePage) {
    ASSERT_TRUE(generator::LoadPageForEditing(state, site.folders(), QStringLiteral("index")));
    const QString page = file(QStringLiteral("index.html"));
    QFile::remove(generator::EditingCopyPath(site.folders()));
    EXPECT_FALSE(generator::SavePage(state, site.folders()));
    EXPECT_EQ(file(QStringLiteral("index.html")), page);

    // A copy that exists but cannot be read (a folder stands in for one even when the tests
    // run as root) is reported by name, and the page file stays as it was.
    ASSERT_TRUE(QDir().mkpath(generator::EditingCopyPath(site.folders())));
    const site::Result saved = generator::SavePage(state, site.folders());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.message.contains(QStringLiteral("could not be read"))) << saved.message;
    EXPECT_EQ(file(QStringLiteral("index.html")), page);
}

// Preview rewrites home and .php links only in the preview copies. It copies the numbered tavo_img
// pictures from 1 upward and stops at the first missing number. Here 1 and 2 exist and 3 does not,
// so 4 is never copied.
TEST_F(EditFixture, PreviewCopiesPagesWithLocalLinksAndPicturesUpToTheFirstGap) {
    WriteFile(generator::PageFilePath(site.folders(), QStringLiteral("index")),
              QStringLiteral("<a href=\"./\">h</a><a href='about-us.php'>a</a>"));
    for (const char* n : {"1", "2", "4"})
        WriteFile(site.folders().WorkDir() + QStringLiteral("tavo_img%1.jpg").arg(QLatin1String(n)),
                  QStringLiteral("jpg"));
    ASSERT_TRUE(generator::LoadPageForEditing(state, site.folders(), QStringLiteral("about-us")));
    QString previewed;
    // The pointer receives the preview file of the page that is open, about-us, not the first
    // page.
    ASSERT_TRUE(generator::PreviewSite(state, site.folders(), &previewed));
    EXPECT_EQ(previewed, generator::PreviewFilePath(site.folders(), QStringLiteral("about-us")));
    EXPECT_EQ(ReadFile(generator::PreviewFilePath(site.folders(), QStringLiteral("index"))),
              QStringLiteral("<a href=\"index.html\">h</a><a href='about-us.html'>a</a>\r\n\r\n"));
    // The page file in the work folder keeps its original ./ link.
    EXPECT_TRUE(file(QStringLiteral("index.html")).contains(QStringLiteral("href=\"./\"")));
    const QString preview = site.folders().PreviewDir();
    EXPECT_TRUE(QFile::exists(preview + QStringLiteral("tavo_img1.jpg")));
    EXPECT_TRUE(QFile::exists(preview + QStringLiteral("tavo_img2.jpg")));
    EXPECT_FALSE(QFile::exists(preview + QStringLiteral("tavo_img4.jpg")));
}

} // namespace
