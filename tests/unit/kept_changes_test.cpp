/*
 * Tests how unsaved edits survive a run that ends without saving. While a page has changes, a
 * marker file names it beside the editing copy. The next run asks KeptChangesPage which page, if
 * any, to offer. RestoreKeptChanges then reopens that page marked modified, and DiscardKeptChanges
 * drops the kept copy instead. A region still open in the region editor is kept in a file of its
 * own and merged into the editing copy once, on restore. Saving, answering Don't Save, and opening
 * another page each end the kept changes.
 */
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
    site::SiteState state;
    const site::Folders& folders() const { return site.folders(); }

    // Leaves region 1 of about-us changed in the editing copy. Writing that region is what makes
    // the page worth offering in a later run.
    void SetUp() override {
        site.addTemplate(1);
        site.makeSite(state, {"index", "about-us"}, {"Home", "About Us"});
        ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
        ASSERT_TRUE(generator::WriteRegionToEditingCopy(state, folders(), 1,
                                                        QStringLiteral("<p>Kept</p>")));
    }
    // The state the next run starts with: the same site, no page open.
    site::SiteState nextRun() const {
        // Everything held only in memory for the open page is cleared, including that page's
        // Changed flag. Whatever a later check sees must therefore come from the files on disk.
        site::SiteState next = state;
        next.PageModified = false;
        next.SelectedPageIndex = -1;
        next.CurrentPageFileName.clear();
        next.Pages[1].Changed = false;
        return next;
    }
    QString pageFile() const {
        return ReadFile(generator::PageFilePath(folders(), QStringLiteral("about-us")));
    }
};

// Restore reopens about-us at index 1 and sets its Changed flag again, so a later publish uploads
// it. Region 1 of the editing copy holds the kept text while the page file still lacks it. Saving
// then writes the text and removes the marker, and nothing is offered after that.
TEST_F(KeptFixture, TheNextRunRestoresTheEditingCopyMarkedModifiedAndSaveClearsIt) {
    site::SiteState next = nextRun();
    EXPECT_EQ(generator::KeptChangesPage(next, folders()), QStringLiteral("about-us"));
    ASSERT_TRUE(generator::RestoreKeptChanges(next, folders()));
    EXPECT_EQ(next.CurrentPageFileName, QStringLiteral("about-us"));
    EXPECT_EQ(next.SelectedPageIndex, 1);
    EXPECT_TRUE(next.PageModified);
    EXPECT_TRUE(next.Pages[1].Changed) << "a publish after the save must upload it";
    EXPECT_EQ(generator::GetRegionHtml(ReadFile(generator::EditingCopyPath(folders())), 1),
              QStringLiteral("<p>Kept</p>"));
    EXPECT_FALSE(pageFile().contains(QStringLiteral("Kept")));
    // A second crash before saving still offers it.
    EXPECT_EQ(generator::KeptChangesPage(nextRun(), folders()), QStringLiteral("about-us"));

    ASSERT_TRUE(generator::SavePage(next, folders()));
    EXPECT_TRUE(pageFile().contains(QStringLiteral("Kept")));
    EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(generator::KeptChangesMarkerPath(folders())));
}

// Answering no removes both the marker and the editing copy. A later restore therefore fails and
// leaves the state unmodified.
TEST_F(KeptFixture, NoDiscardsTheKeptCopyAndLeavesThePageFileAlone) {
    const QString before = pageFile();
    generator::DiscardKeptChanges(folders());
    EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(generator::EditingCopyPath(folders())));
    EXPECT_EQ(pageFile(), before);
    site::SiteState next = nextRun();
    EXPECT_FALSE(generator::RestoreKeptChanges(next, folders()));
    EXPECT_FALSE(next.PageModified);
}

// Whatever ends the unsaved changes in a normal run leaves nothing to offer.
TEST_F(KeptFixture, SavingDontSaveAndOpeningAPageAfreshLeaveNothingToOffer) {
    // Each ending runs in turn against the shared state. That is why every pass opens about-us
    // again and writes a fresh region before ending it.
    const std::vector<std::pair<const char*, std::function<site::Result(site::SiteState&)>>>
        endings = {
            {"Save", [&](site::SiteState& s) { return generator::SavePage(s, folders()); }},
            {"Don't Save",
             [&](site::SiteState& s) {
                 return pages::AnswerSavePageQuestion(s, folders(), false);
             }},
            {"another page opened",
             [&](site::SiteState& s) {
                 return generator::LoadPageForEditing(s, folders(), QStringLiteral("index"));
             }},
        };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
        // Opening alone offers nothing; only writing a region creates something to keep.
        EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty())
            << "opened, not yet modified";
        ASSERT_TRUE(
            generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>New</p>")));
        ASSERT_EQ(generator::KeptChangesPage(nextRun(), folders()), QStringLiteral("about-us"));
        ASSERT_TRUE(end(state));
        EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty());
    }
}

// The region open in the region editor when the run ended comes back with the page, once.
TEST_F(KeptFixture, TheRegionThatWasOpenComesBackIntoTheEditingCopy) {
    const QString typed =
        QString::fromUtf8("<p>Typed \u041f\u0440\u0438\u0432\u0435\u0442</p>\r\n");
    generator::KeepOpenRegion(folders(), 2, QStringLiteral("<p>First</p>"));
    generator::KeepOpenRegion(folders(), 2, typed);
    site::SiteState next = nextRun();
    ASSERT_TRUE(generator::RestoreKeptChanges(next, folders()));
    const QString copy = ReadFile(generator::EditingCopyPath(folders()));
    EXPECT_EQ(generator::GetRegionHtml(copy, 1), QStringLiteral("<p>Kept</p>"));
    EXPECT_EQ(site::UnescapeHtmlText(generator::GetRegionHtml(copy, 2)), typed);
    // Restore consumes the kept region file, so the second restore below leaves the editing copy
    // byte for byte the same.
    EXPECT_FALSE(QFileInfo::exists(generator::KeptRegionPath(folders())));
    ASSERT_TRUE(generator::RestoreKeptChanges(next, folders()));
    EXPECT_EQ(ReadFile(generator::EditingCopyPath(folders())), copy);

    // What ends the changes ends a kept region too; a garbled one is never put in.
    generator::KeepOpenRegion(folders(), 2, QStringLiteral("<p>Dropped</p>"));
    generator::DiscardKeptChanges(folders());
    EXPECT_FALSE(QFileInfo::exists(generator::KeptRegionPath(folders())));
    ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
    ASSERT_TRUE(
        generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>Again</p>")));
    generator::KeepOpenRegion(folders(), 2, QStringLiteral("<p>Saved away</p>"));
    ASSERT_TRUE(generator::SavePage(state, folders()));
    EXPECT_FALSE(QFileInfo::exists(generator::KeptRegionPath(folders())));
    ASSERT_TRUE(
        generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("<p>Again</p>")));
    // The header gives x instead of a region number. Restore must still succeed, but leave this
    // text out of the copy.
    WriteFile(generator::KeptRegionPath(folders()), QStringLiteral("Region=x\r\n<p>Garbled</p>"));
    next = nextRun();
    ASSERT_TRUE(generator::RestoreKeptChanges(next, folders()));
    EXPECT_FALSE(
        ReadFile(generator::EditingCopyPath(folders())).contains(QStringLiteral("Garbled")));
}

// Three gaps each make KeptChangesPage return empty. The first is about-us missing from
// PageSelector. The second is a marker holding only the file name. The third is a proper marker
// whose editing copy has been removed.
TEST_F(KeptFixture, AMarkerWithoutItsCopyOrItsPageOffersNothing) {
    site::SiteState withoutPage = nextRun();
    // Dropping the last entry takes about-us out of the selector while the marker still names it.
    withoutPage.PageSelector.removeLast();
    EXPECT_TRUE(generator::KeptChangesPage(withoutPage, folders()).isEmpty());

    WriteFile(generator::KeptChangesMarkerPath(folders()), QStringLiteral("FileName=about-us"));
    EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty())
        << "not marked modified";

    generator::ForgetKeptChanges(folders());
    site::SiteState next = state;
    // A fresh marker for about-us is written here, so only the removed editing copy can explain
    // the empty result.
    generator::MarkPageModified(next, folders());
    QFile::remove(generator::EditingCopyPath(folders()));
    EXPECT_TRUE(generator::KeptChangesPage(nextRun(), folders()).isEmpty());
}

} // namespace
