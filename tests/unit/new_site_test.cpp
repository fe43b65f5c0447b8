/*
 * Tests new-site creation and design changes. The name cases check the name checks and the account
 * reset for a new site. The NewSite cases run CreateSiteRun and CreateNewSite to build default
 * pages from a fixture template, and ApplyTemplate to move a site onto another template while
 * keeping its page text, heads and hidden items. The NewSite fixture reads page files straight
 * from the working folder. The last test snapshots every file under the temp and settings folders
 * to show that a design change failing partway leaves them as they were.
 */
#include "generator/apply_template.h"
#include "generator/edit_copies.h"
#include "generator/new_site.h"
#include "generator/new_site_name.h"
#include "generator/page_head.h"
#include "generator/regions.h"
#include "generator/template_library.h"
#include "pages/page_file_name.h"
#include "site/name_cleaning.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/fixture_template.h"
#include "support/menu_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// message nullptr means the name is accepted. unixName nullptr means the account reset is not
// checked for that case.
struct NameCase {
    const char* typed;
    const char* message; // nullptr: accepted
    const char* unixName;
};

// " a " fails as too short while "a!" passes, so the length check counts punctuation that the
// short name drops. Accepted names turn spaces, including outer ones, into hyphens and drop
// punctuation and underscores, as in " ab " to "-ab-" and "my_site!" to "mysite".
const NameCase NameCases[] = {
    {"   ", "Please Enter Your Site's Name.", nullptr},
    {" a ", "The Name You Entered Is Too Short.", nullptr},
    {"12", "The Name You Entered Has No Letters.", nullptr},
    {"\xc3\xa9"
     "1",
     "The Name You Entered Has No Letters.", nullptr},
    {" ab ", nullptr, "-ab-"},
    {"a!", nullptr, "a"},
    {"ab!", nullptr, "ab"},
    {"my_site!", nullptr, "mysite"},
    {"Joe's Caf\xc3\xa9", nullptr, "Joes-Caf\xc3\xa9"},
};

TEST(NewSiteName, ChecksAndShortName) {
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const site::Result check = generator::CheckNewSiteName(typed);
        EXPECT_EQ(check.ok, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        }
        if (c.unixName) {
            site::TAccount account;
            account.Email = QStringLiteral("old@example.com");
            account.HostingPackage = QStringLiteral("gold");
            // The reset is expected to clear Email, set FtpPort to 25 and turn TavoSiteStatus on,
            // while HostingPackage carries over.
            generator::ResetAccountForNewSite(account, typed);
            EXPECT_EQ(account.UnixName, QString::fromUtf8(c.unixName));
            EXPECT_TRUE(account.Email.isEmpty());
            EXPECT_EQ(account.FtpPort, 25);
            EXPECT_TRUE(account.TavoSiteStatus);
            EXPECT_EQ(account.HostingPackage, QStringLiteral("gold"));
        }
    }
    // The page file name is trimmed, spaces become hyphens, and the punctuation and trailing dot
    // are dropped.
    EXPECT_EQ(pages::CleanPageFileName(QStringLiteral(" My Page!. ")), QStringLiteral("My-Page"));
}

TEST(NewSiteName, ShortCreationsWaitAFullTwoSeconds) {
    // The wait is not the time remaining: 300 ms and 1999 ms both give a full 2000 ms, while a run
    // of 2000 ms gets none.
    EXPECT_EQ(generator::NewSiteExtraWaitMs(300), 2000);
    EXPECT_EQ(generator::NewSiteExtraWaitMs(1999), 2000);
    EXPECT_EQ(generator::NewSiteExtraWaitMs(2000), 0);
}

struct NewSite : ::testing::Test {
    FixtureSite site;
    site::SiteState state;
    QString work() const { return site.folders().WorkDir(); }
    QString page(const QString& name) const {
        return site::LoadTextFile(work() + name + QStringLiteral(".html"));
    }
};

TEST_F(NewSite, FreshWorkingFolderGetsFourDefaultPages) {
    FixtureTemplateOptions options;
    options.withPictureGallerySample = true;
    site.addTemplate(1, options);
    // The picture-gallery sample is deleted after the template is written, so that page must start
    // from index.html. The image placed in app data must end up in the new site.
    QFile::remove(site::TemplateFolder(site.folders(), 1) + QStringLiteral("picture-gallery.html"));
    WriteFile(site.folders().appDataDir + QStringLiteral("img.jpg"), QStringLiteral("jpeg"));
    // Removing the working folder checks that creation builds it from nothing.
    QDir(work()).removeRecursively();
    // Records left in the slots by an earlier site must not leak into the new one.
    state.Pages[2].IsHomePage = true;
    state.Pages[1].Description = QStringLiteral("old site");

    ASSERT_TRUE(generator::CreateSiteRun(state, site.folders()));
    EXPECT_EQ(state.PageSelector,
              (QStringList{"index", "about-us", "picture-gallery", "contact-us"}));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    // LastPageIndex is the index of the last of the four default pages.
    EXPECT_EQ(state.LastPageIndex, 3);
    const QStringList labels = {"Home", "About Us", "Picture Gallery", "Contact Us"};
    for (int i = 0; i < 4; ++i) {
        const site::TSitePage& p = state.Pages[i];
        EXPECT_EQ(p.Label_, labels[i]);
        EXPECT_EQ(p.WindowTitle, QStringLiteral("Window Title"));
        EXPECT_EQ(p.IsHomePage, i == 0);
        EXPECT_TRUE(p.ShowInMenu && p.Changed);
        EXPECT_TRUE(p.Description.isEmpty());
        const generator::TPageHead head = generator::ReadPageHead(page(p.FileName));
        EXPECT_EQ(head.WindowTitle, QStringLiteral("Window Title"));
        EXPECT_EQ(head.Description, QStringLiteral("template description"));
        // Every default page also gets its preview copy.
        EXPECT_TRUE(QFile::exists(generator::PreviewFilePath(site.folders(), p.FileName)));
    }
    EXPECT_TRUE(generator::GetRegionHtml(page(QStringLiteral("about-us")), 1)
                    .contains(QStringLiteral("about region")));
    // The template has no picture-gallery sample: that page starts from its index.html.
    EXPECT_TRUE(generator::GetRegionHtml(page(QStringLiteral("picture-gallery")), 1)
                    .contains(QStringLiteral("index region")));
    // The app-data image and the template's bin/style.css must both land in the working folder and
    // in its preview folder.
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("img.jpg")));
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("preview/img.jpg")));
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("bin/style.css")));
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("preview/bin/style.css")));

    site::SiteState stored;
    state.Account.UnixName = QStringLiteral("shop");
    ASSERT_TRUE(site::SaveAccount(state, site.folders()));
    // The account is saved and the site reloaded into a fresh state, to show the new page records
    // survive a round trip through the store.
    site::LoadSite(stored, site.folders());
    EXPECT_EQ(stored.PageSelector, state.PageSelector);
    EXPECT_EQ(stored.Pages[3], state.Pages[3]);
}

TEST_F(NewSite, AFailureLeavesTheSiteAsItWas) {
    site::SiteState before = state;
    const site::Result noTemplate = generator::CreateSiteRun(state, site.folders());
    EXPECT_FALSE(noTemplate);
    EXPECT_TRUE(
        noTemplate.message.startsWith(QStringLiteral("The new site could not be created.")));
    // A failed creation writes no settings file.
    EXPECT_FALSE(QFile::exists(site.folders().settingsFile));

    site.addTemplate(1);
    site.makeSite(state, {"index", "about-us"}, {"Start", "About"});
    WriteFile(work() + QStringLiteral("index.html"), QStringLiteral("my own words"));
    // A folder named contact-us.html makes writing that page fail partway through the run, after
    // index.html may already have been written.
    QDir().mkpath(work() + QStringLiteral("contact-us.html")); // cannot be written as a file
    QDir().mkpath(work() + QStringLiteral("bin"));
    WriteFile(work() + QStringLiteral("bin/style.css"), QStringLiteral("the open site's look"));
    WriteFile(work() + QStringLiteral("img.jpg"), QStringLiteral("the open site's picture"));
    before = state;
    EXPECT_FALSE(generator::CreateSiteRun(state, site.folders()));
    EXPECT_EQ(state.PageSelector, before.PageSelector);
    EXPECT_EQ(state.Pages[0], before.Pages[0]);
    // After the failure, the open site's page, style sheet and image must all read as they did
    // before, and no new page or settings file may remain.
    EXPECT_EQ(ReadFile(work() + QStringLiteral("index.html")), QStringLiteral("my own words"));
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("picture-gallery.html")));
    EXPECT_FALSE(QFile::exists(site.folders().settingsFile));
    EXPECT_EQ(ReadFile(work() + QStringLiteral("bin/style.css")),
              QStringLiteral("the open site's look"));
    EXPECT_EQ(ReadFile(work() + QStringLiteral("img.jpg")),
              QStringLiteral("the open site's picture"));
}

TEST_F(NewSite, ApplyingAnotherTemplateKeepsRegionsHeadsAndHiddenPages) {
    site.addTemplate(1);
    FixtureTemplateOptions second;
    second.mainStyle = 4;
    second.secondMenuStyle = QStringLiteral("2b");
    site.addTemplate(2, second);
    // Six pages are used: the four defaults plus team and shop, so the test can hide one page and
    // strip a region from another.
    const QStringList files = {"index",      "about-us", "picture-gallery",
                               "contact-us", "team",     "shop"};
    const QStringList labels = {"Home",       "About Us", "Picture Gallery",
                                "Contact Us", "Team",     "Shop"};
    site.makeSite(state, files, labels);
    for (int i = 0; i < files.size(); ++i) {
        site::TSitePage& p = state.Pages[i];
        p.WindowTitle = QStringLiteral("Title %1").arg(i);
        p.Keywords = QStringLiteral("kw %1").arg(i);
        const QString path = generator::PageFilePath(site.folders(), p.FileName);
        // Each page gets its own region 2 text and head fields, so the test can check after the
        // change that nothing was mixed between pages.
        ASSERT_TRUE(site::SaveTextFile(
            generator::SetRegionHtml(site::LoadTextFile(path), 2,
                                     QStringLiteral("words of %1").arg(p.FileName)),
            path));
    }
    // A page without region 3 keeps its own text; only its head follows the record.
    const QString shopPath = generator::PageFilePath(site.folders(), QStringLiteral("shop"));
    // Renaming the region 3 marker leaves the shop page without region 3.
    ASSERT_TRUE(site::SaveTextFile(
        site::LoadTextFile(shopPath).replace(QStringLiteral("tavodiv3"), QStringLiteral("other3")),
        shopPath));
    state.Pages[4].ShowInMenu = false;
    state.Account.UnixName = QStringLiteral("shop");
    ASSERT_TRUE(site::SaveAccount(state, site.folders()));

    // Only two templates are installed, so gallery index 2 is refused. Index 1 selects the second
    // template, in folder 2.
    EXPECT_FALSE(generator::ApplyTemplate(state, site.folders(), 2));
    ASSERT_TRUE(generator::ApplyTemplate(state, site.folders(), 1));

    const QString newIndex =
        site::LoadTextFile(site::TemplateFolder(site.folders(), 2) + QStringLiteral("index.html"));
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        const QString text = page(files[i]);
        const generator::TPageHead head = generator::ReadPageHead(text);
        EXPECT_EQ(head.WindowTitle, QStringLiteral("Title %1").arg(i));
        EXPECT_EQ(head.Keywords, QStringLiteral("kw %1").arg(i));
        // Heads follow the page records, whose descriptions are empty here.
        EXPECT_EQ(head.Description, QString());
        EXPECT_EQ(generator::GetRegionHtml(text, 2), QStringLiteral("words of %1").arg(files[i]));
        EXPECT_TRUE(state.Pages[i].Changed);
        if (files[i] == QLatin1String("shop")) {
            EXPECT_TRUE(text.contains(QStringLiteral("other3")));
            // The shop page keeps its own text, so it still carries the first template's dtype1
            // marker rather than dtype4.
            EXPECT_TRUE(text.contains(QStringLiteral("<!-- dtype1 -->")));
            continue;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("<!-- dtype4 -->")));
        const QList<MenuLink> menu = ReadMainMenu(text, newIndex);
        ASSERT_EQ(menu.size(), files.size());
        for (int r = 0; r < files.size(); ++r)
            EXPECT_EQ(menu[r].label, r == 4 ? QString() : labels[r]) << r;
        // The second menu still lists Team with its label, although the main menu hides it.
        EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"team.html\">Team</a>"))); // second menu
    }
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    // The editing copy is refreshed too, and it holds the hidden Team item as a comment.
    EXPECT_TRUE(ReadFile(generator::EditingCopyPath(site.folders()))
                    .contains(QStringLiteral("<!-- Team -->")));
    site::SiteState stored;
    site::LoadAccount(stored, site.folders());
    site::LoadSite(stored, site.folders());
    EXPECT_EQ(stored.SelectedTemplateIndex, 1);
    EXPECT_TRUE(stored.Pages[5].Changed);
}

} // namespace

namespace {

// Every file below folder with its bytes, by path.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unreadable file is stored with a marker instead of being skipped, so a snapshot
        // comparison still sees that the file exists.
        files[path] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

TEST_F(NewSite, ATemplateChangeThatFailsHalfwayLeavesEveryFileAsItWas) {
    site.addTemplate(1);
    site.addTemplate(2);
    ASSERT_TRUE(generator::CreateNewSite(state, site.folders(), QStringLiteral("My Shop"), 0));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    // Quotes and an ampersand in the description check that it survives being written into a page
    // head and read back as typed.
    state.Pages[1].Description = QStringLiteral("He said \"hi\" & left");
    ASSERT_TRUE(site::SaveAccountAndPages(state, site.folders()));
    // The second design's pages are rebuilt from its index.html, then its menu model cannot be
    // read: the failure comes after every page file has been rewritten.
    const QString second = site::TemplateFolder(site.folders(), 2);
    // A distinct style sheet in the second template shows whether bin was copied into the working
    // folder.
    WriteFile(second + QStringLiteral("bin/style.css"), QStringLiteral("the second look"));
    ASSERT_TRUE(QFile::remove(second + QStringLiteral("about-us.html")));
    // A folder in place of the about-us sample makes that sample unreadable.
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("about-us.html")));

    // Snapshots of every file under the temp folder and the settings folder let the test compare
    // everything after the failed change.
    const QMap<QString, QByteArray> workFiles = filesBelow(site.folders().tempFolder);
    const QMap<QString, QByteArray> store =
        filesBelow(QFileInfo(site.folders().settingsFile).path());
    const site::SiteState before = state;
    const site::Result applied = generator::ApplyTemplate(state, site.folders(), 1);
    EXPECT_FALSE(applied);
    EXPECT_TRUE(applied.message.startsWith(QStringLiteral("The design could not be changed.")))
        << applied.message;
    EXPECT_TRUE(applied.message.contains(QStringLiteral("about-us.html"))) << applied.message;
    EXPECT_EQ(filesBelow(site.folders().tempFolder), workFiles);
    EXPECT_EQ(filesBelow(QFileInfo(site.folders().settingsFile).path()), store);
    EXPECT_EQ(state.SelectedTemplateIndex, 0);
    // The failure must also leave the selected index and every page record exactly as they were.
    EXPECT_EQ(state.Pages, before.Pages);

    // Mended, the same change goes through and the description survives it as typed.
    ASSERT_TRUE(QDir(second + QStringLiteral("about-us.html")).removeRecursively());
    // Rewriting the fixture template puts the about-us sample back, so the same change can now
    // complete.
    WriteFixtureTemplate(second);
    ASSERT_TRUE(generator::ApplyTemplate(state, site.folders(), 1));
    EXPECT_EQ(state.SelectedTemplateIndex, 1);
    EXPECT_EQ(generator::ReadPageHead(page(QStringLiteral("about-us"))).Description,
              QStringLiteral("He said \"hi\" & left"));
    // After the successful change, the working folder's style sheet matches the second template's.
    EXPECT_EQ(ReadFile(work() + QStringLiteral("bin/style.css")),
              ReadFile(second + QStringLiteral("bin/style.css")));
}

} // namespace
