#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "generator/regions.h"
#include "pages/page_switch.h"
#include "site/html_text.h"
#include "support/fixture_template.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A run that edited region 1 of "about-us" and then ended without saving, as a crash or a
// kill leaves it.
struct KeptFixture : ::testing::Test {
    FixtureSite site;
    SiteState state;
    const Folders& folders() const { return site.folders(); }

    void SetUp() override {
        site.addTemplate(1);
        site.makeSite(state, {"index", "about-us"}, {"Home", "About Us"});
        ASSERT_TRUE(LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
        ASSERT_TRUE(WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>Kept</p>")));
    }
    // The state the next run starts with: the same site, no page open.
    SiteState nextRun() const {
        SiteState next = state;
        next.PageModified = false;
        next.SelectedPageIndex = -1;
        next.CurrentPageFileName.clear();
        next.Pages[1].Changed = false;
        return next;
    }
    QString pageFile() const {
        return ReadFile(PageFilePath(folders(), QStringLiteral("about-us")));
    }
};

TEST_F(KeptFixture, TheNextRunRestoresTheEditingCopyMarkedModifiedAndSaveClearsIt) {
    SiteState next = nextRun();
    EXPECT_EQ(KeptChangesPage(next, folders()), QStringLiteral("about-us"));
    ASSERT_TRUE(RestoreKeptChanges(next, folders()));
    EXPECT_EQ(next.CurrentPageFileName, QStringLiteral("about-us"));
    EXPECT_EQ(next.SelectedPageIndex, 1);
    EXPECT_TRUE(next.PageModified);
    EXPECT_TRUE(next.Pages[1].Changed) << "a publish after the save must upload it";
    EXPECT_EQ(GetRegionHtml(ReadFile(EditingCopyPath(folders())), 1),
              QStringLiteral("<p>Kept</p>"));
    EXPECT_FALSE(pageFile().contains(QStringLiteral("Kept")));
    // A second crash before saving still offers it.
    EXPECT_EQ(KeptChangesPage(nextRun(), folders()), QStringLiteral("about-us"));

    ASSERT_TRUE(SavePage(next, folders()));
    EXPECT_TRUE(pageFile().contains(QStringLiteral("Kept")));
    EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(KeptChangesMarkerPath(folders())));
}

TEST_F(KeptFixture, NoDiscardsTheKeptCopyAndLeavesThePageFileAlone) {
    const QString before = pageFile();
    DiscardKeptChanges(folders());
    EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(EditingCopyPath(folders())));
    EXPECT_EQ(pageFile(), before);
    SiteState next = nextRun();
    EXPECT_FALSE(RestoreKeptChanges(next, folders()));
    EXPECT_FALSE(next.PageModified);
}

// Whatever ends the unsaved changes in a normal run leaves nothing to offer.
TEST_F(KeptFixture, SavingDontSaveAndOpeningAPageAfreshLeaveNothingToOffer) {
    const std::vector<std::pair<const char*, std::function<Result(SiteState&)>>> endings = {
        {"Save", [&](SiteState& s) { return SavePage(s, folders()); }},
        {"Don't Save", [&](SiteState& s) { return AnswerSavePageQuestion(s, folders(), false); }},
        {"another page opened",
         [&](SiteState& s) { return LoadPageForEditing(s, folders(), QStringLiteral("index")); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
        EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty()) << "opened, not yet modified";
        ASSERT_TRUE(WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>New</p>")));
        ASSERT_EQ(KeptChangesPage(nextRun(), folders()), QStringLiteral("about-us"));
        ASSERT_TRUE(end(state));
        EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty());
    }
}

// The region open in the region editor when the run ended comes back with the page, once.
TEST_F(KeptFixture, TheRegionThatWasOpenComesBackIntoTheEditingCopy) {
    const QString typed =
        QString::fromUtf8("<p>Typed \u041f\u0440\u0438\u0432\u0435\u0442</p>\r\n");
    KeepOpenRegion(folders(), 2, QStringLiteral("<p>First</p>"));
    KeepOpenRegion(folders(), 2, typed);
    SiteState next = nextRun();
    ASSERT_TRUE(RestoreKeptChanges(next, folders()));
    const QString copy = ReadFile(EditingCopyPath(folders()));
    EXPECT_EQ(GetRegionHtml(copy, 1), QStringLiteral("<p>Kept</p>"));
    EXPECT_EQ(UnescapeHtmlText(GetRegionHtml(copy, 2)), typed);
    EXPECT_FALSE(QFileInfo::exists(KeptRegionPath(folders())));
    ASSERT_TRUE(RestoreKeptChanges(next, folders()));
    EXPECT_EQ(ReadFile(EditingCopyPath(folders())), copy);

    // What ends the changes ends a kept region too; a garbled one is never put in.
    KeepOpenRegion(folders(), 2, QStringLiteral("<p>Dropped</p>"));
    DiscardKeptChanges(folders());
    EXPECT_FALSE(QFileInfo::exists(KeptRegionPath(folders())));
    ASSERT_TRUE(LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
    ASSERT_TRUE(WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>Again</p>")));
    KeepOpenRegion(folders(), 2, QStringLiteral("<p>Saved away</p>"));
    ASSERT_TRUE(SavePage(state, folders()));
    EXPECT_FALSE(QFileInfo::exists(KeptRegionPath(folders())));
    ASSERT_TRUE(WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>Again</p>")));
    WriteFile(KeptRegionPath(folders()), QStringLiteral("Region=x\r\n<p>Garbled</p>"));
    next = nextRun();
    ASSERT_TRUE(RestoreKeptChanges(next, folders()));
    EXPECT_FALSE(ReadFile(EditingCopyPath(folders())).contains(QStringLiteral("Garbled")));
}

TEST_F(KeptFixture, AMarkerWithoutItsCopyOrItsPageOffersNothing) {
    SiteState withoutPage = nextRun();
    withoutPage.PageSelector.removeLast();
    EXPECT_TRUE(KeptChangesPage(withoutPage, folders()).isEmpty());

    WriteFile(KeptChangesMarkerPath(folders()), QStringLiteral("FileName=about-us"));
    EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty()) << "not marked modified";

    ForgetKeptChanges(folders());
    SiteState next = state;
    MarkPageModified(next, folders());
    QFile::remove(EditingCopyPath(folders()));
    EXPECT_TRUE(KeptChangesPage(nextRun(), folders()).isEmpty());
}

} // namespace
