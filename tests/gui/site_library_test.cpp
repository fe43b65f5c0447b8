// The library of sites and the kept versions in the window: a site made, another made from the
// New Site tab, the first opened again from the list with its text; a deleted page brought back
// from its version with its menu entry.
#include "shell_fixture.h"

#include "generator/edit_copies.h"
#include "generator/new_site.h"
#include "library/ui/row_list_card.h"
#include "library/versions.h"
#include "pages/page_list_operations.h"
#include "shell/site_screens.h"
#include "site/text_file.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Two sites made before the window starts: "Alpha" with its text on the home page, then "Beta",
// which is open.
void makeTwoSites(const site::Folders& folders) {
    site::SiteState state;
    ASSERT_TRUE(generator::CreateNewSite(state, folders, QStringLiteral("Alpha"), 0));
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(state, folders, 2,
                                                    QStringLiteral("<p>Alpha text</p>")));
    ASSERT_TRUE(generator::SavePage(state, folders));
    ASSERT_TRUE(generator::CreateNewSite(state, folders, QStringLiteral("Beta"), 1));
}

// The window started afresh on what the user's folders hold now.
TForm1& restartWindow(ShellRun& run) {
    run.windows = {};
    run.state = site::SiteState{};
    run.windows = CreateProgramWindows(run.state, run.home.folders(), {}, InstallSiteScreens);
    run.form().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&run.form()));
    return run.form();
}

QPushButton* rowButton(TForm1& form, const QString& card, int row, const QString& caption) {
    return form.findChild<QPushButton*>(component::CardRow(card, row) + caption);
}

TEST(SiteLibraryWindow, AnotherSiteOpensFromYourSitesWithItsText) {
    ShellRun run;
    makeTwoSites(run.home.folders());
    TForm1& form = restartWindow(run);
    ASSERT_EQ(form.state().Account.UnixName, QStringLiteral("Beta"));
    ASSERT_EQ(form.screenMode(), PageListScreen);

    QTest::mouseClick(form.findChild<QWidget*>(component::PageListSitesLink), Qt::LeftButton);
    auto* card = form.findChild<RowListCard*>(component::SitesCard);
    ASSERT_TRUE(card && card->isVisible());
    ASSERT_EQ(card->rowCount(), 2);
    // The open site comes first and can be neither opened nor deleted.
    EXPECT_FALSE(rowButton(form, component::SitesCard, 0, QStringLiteral("Delete"))->isEnabled());
    rowButton(form, component::SitesCard, 1, QStringLiteral("Open"))->click();

    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(form.state().Account.UnixName, QStringLiteral("Alpha"));
    EXPECT_EQ(form.screenMode(), PageListScreen);
    EXPECT_TRUE(site::LoadTextFile(generator::PageFilePath(run.home.folders(), "index"))
                    .contains("Alpha text"));
}

TEST(SiteLibraryWindow, DeletingASiteAsksOnACardOverTheList) {
    ShellRun run;
    makeTwoSites(run.home.folders());
    TForm1& form = restartWindow(run);
    QTest::mouseClick(form.findChild<QWidget*>(component::PageListSitesLink), Qt::LeftButton);
    auto* sites = form.findChild<RowListCard*>(component::SitesCard);
    auto* ask = form.findChild<DialogCard*>(component::DeleteSiteCard);
    ASSERT_TRUE(sites && ask);

    rowButton(form, component::SitesCard, 1, QStringLiteral("Delete"))->click();
    ASSERT_TRUE(ask->isOpen());
    EXPECT_EQ(ask->messageLabel()->text(),
              QStringLiteral("Are you sure you want to delete the site 'Alpha' and its versions?"));
    ask->CancelLinkClicked();
    EXPECT_FALSE(ask->isOpen());
    EXPECT_TRUE(sites->isOpen()) << "the list stays under the question";
    EXPECT_EQ(sites->rowCount(), 2);

    rowButton(form, component::SitesCard, 1, QStringLiteral("Delete"))->click();
    ask->Confirm();
    EXPECT_FALSE(ask->isOpen());
    EXPECT_TRUE(sites->isOpen());
    EXPECT_EQ(sites->rowCount(), 1);
    EXPECT_EQ(form.state().Account.UnixName, QStringLiteral("Beta"));
}

TEST(SiteLibraryWindow, ADeletedPageComesBackFromItsVersion) {
    ShellRun run;
    {
        site::SiteState state;
        ASSERT_TRUE(generator::CreateNewSite(state, run.home.folders(), QStringLiteral("Shop"), 0));
        ASSERT_TRUE(pages::DeletePageInList(state, run.home.folders(), 1));
    }
    TForm1& form = restartWindow(run);
    ASSERT_EQ(form.state().pageCount(), 3);

    QTest::mouseClick(form.findChild<QWidget*>(component::VersionsLink), Qt::LeftButton);
    auto* card = form.findChild<RowListCard*>(component::VersionsCard);
    ASSERT_TRUE(card && card->isVisible());
    ASSERT_GE(card->rowCount(), 1);
    rowButton(form, component::VersionsCard, 0, QStringLiteral("Restore"))->click();

    EXPECT_EQ(form.state().PageSelector,
              (QStringList{"index", "about-us", "picture-gallery", "contact-us"}));
    EXPECT_TRUE(QFileInfo::exists(generator::PageFilePath(run.home.folders(), "about-us")));
    // The state it replaced is a version too.
    EXPECT_EQ(library::ListVersions(run.home.folders()).front().what,
              QStringLiteral("Restore Version 1"));
}

} // namespace
