// A stored site keeps its own design when the installation's design folders change, and a site
// whose design folder is gone says so and changes nothing.
#include "generator/apply_template.h"
#include "generator/edit_copies.h"
#include "generator/menus.h"
#include "generator/new_site.h"
#include "generator/template_library.h"
#include "pages/page_list_operations.h"
#include "pages/page_operations.h"
#include "publish/publish_run.h"
#include "site/settings_store.h"
#include "support/fixture_template.h"
#include "support/whole_site.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// loaded() reads the stored account and pages into a fresh SiteState, the same way a later start
// of the program would. store() returns the settings file's raw bytes so tests can compare them
// before and after.
struct MissingDesign : ::testing::Test {
    FixtureSite site;
    site::SiteState state;
    const site::Folders& folders() const { return site.folders(); }

    // Designs in folders 2 and 3; the site is made with folder 3, gallery entry 1.
    void SetUp() override {
        site.addTemplate(2);
        FixtureTemplateOptions other;
        other.mainStyle = 2;
        site.addTemplate(3, other);
        // The gallery entry is selected before makeSite so that the site's pages are built from
        // folder 3.
        ASSERT_TRUE(generator::SelectGalleryEntry(state, folders(), 1));
        site.makeSite(state, {"index", "about-us"}, {"Home", "About Us"});
        state.Account.UnixName = QStringLiteral("shop");
        ASSERT_TRUE(site::SaveAccountAndPages(state, folders()));
        // The page operations below that take no page name act on the page opened here.
        ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
    }
    site::SiteState loaded() const {
        site::SiteState s;
        site::LoadAccount(s, folders());
        site::LoadSite(s, folders());
        return s;
    }
    QByteArray store() const { return ReadFile(folders().settingsFile).toUtf8(); }
};

TEST_F(MissingDesign, ADesignAddedBeforeTheSitesKeepsTheSiteOnItsOwn) {
    // Adding folder 1 shifts the gallery by one, so the stored folder must win over the stored
    // gallery index.
    site.addTemplate(1);
    const site::SiteState s = loaded();
    EXPECT_EQ(s.SelectedTemplateIndex, 2) << "folder 3 is now the gallery's third entry";
    EXPECT_EQ(s.MissingTemplateFolder, 0);
    EXPECT_EQ(generator::SelectedTemplateFolder(s, folders()), site::TemplateFolder(folders(), 3));
}

TEST_F(MissingDesign, AStoreFromBeforeTheFolderWasKeptFollowsItsGalleryIndex) {
    // Deleting the TemplateFolder line imitates an older store. The site must then fall back to
    // gallery index 1, which is still folder 3.
    WriteFile(folders().settingsFile,
              ReadFile(folders().settingsFile).remove(QStringLiteral("TemplateFolder=3\n")));
    ASSERT_FALSE(store().contains("TemplateFolder"));
    const site::SiteState s = loaded();
    EXPECT_EQ(generator::SelectedTemplateFolder(s, folders()), site::TemplateFolder(folders(), 3));
    // Saving the account writes the folder back, so the fallback is only needed once.
    ASSERT_TRUE(site::SaveAccount(s, folders()));
    EXPECT_TRUE(store().contains("TemplateFolder=3\n")) << "the next save keeps the folder";
}

TEST_F(MissingDesign, EveryOperationThatReadsTheDesignRefusesAndChangesNothing) {
    // With folder 3 deleted, loading must report it as the missing design while opening a page
    // still succeeds.
    QDir(site::TemplateFolder(folders(), 3)).removeRecursively();
    state = loaded();
    ASSERT_EQ(state.MissingTemplateFolder, 3);
    const site::Result opened =
        generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us"));
    ASSERT_TRUE(opened) << opened.message;
    // The working folder's files and the store are captured here, so each refusal can be shown to
    // leave them byte for byte as they were.
    const QMap<QString, QByteArray> files = FolderBytes(folders().WorkDir());
    const QByteArray stored = store();
    const QString missing = QDir::toNativeSeparators(site::TemplateFolder(folders(), 3));

    using Operation = std::function<site::Result()>;
    // Each entry wraps one operation as a Result, converting the publish outcomes the same way, so
    // one loop can check the refusal message and the untouched files for all of them.
    const std::pair<const char*, Operation> operations[] = {
        {"new page",
         [&] {
             pages::PageNameFields f{"team", "Team"};
             return pages::NewPage(state, folders(), f);
         }},
        {"save as",
         [&] {
             pages::PageNameFields f{"copy", "Copy"};
             return pages::SavePageAs(state, folders(), f);
         }},
        {"rename",
         [&] {
             pages::PageNameFields f{"about", "About"};
             return pages::RenamePage(state, folders(), f);
         }},
        {"delete", [&] { return pages::DeletePage(state, folders()); }},
        {"move", [&] { return pages::MovePageInList(state, folders(), 1, 0); }},
        {"menus", [&] { return generator::RegenerateMenus(state, folders()); }},
        {"new site", [&] { return generator::CreateSiteRun(state, folders()); }},
        {"publish",
         [&] {
             const publish::PublishOutcome run =
                 publish::PublishRun(state, folders(), service::ServiceConfig{});
             return site::Result{run.outcome.ok, run.outcome.message};
         }},
        {"publish preview",
         [&] {
             const publish::PublishPreview preview =
                 publish::PreviewPublishRun(state, folders(), service::ServiceConfig{});
             return site::Result{preview.outcome.ok, preview.outcome.message};
         }},
    };
    // Every operation runs on the same state, so any change a refusal left behind would break the
    // checks for the operations after it.
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        const site::Result refused = operation();
        EXPECT_FALSE(refused);
        EXPECT_TRUE(refused.message.contains(
            QStringLiteral("The design this site was made with is missing: the folder ") + missing))
            << refused.message;
        EXPECT_EQ(FolderBytes(folders().WorkDir()), files);
        EXPECT_EQ(store(), stored);
        EXPECT_EQ(state.pageCount(), 2);
    }

    // Choosing another design mends the site.
    ASSERT_TRUE(generator::ApplyTemplate(state, folders(), 0));
    EXPECT_EQ(loaded().MissingTemplateFolder, 0);
    EXPECT_TRUE(store().contains("TemplateFolder=2\n"));
    pages::PageNameFields f{"team", "Team"};
    EXPECT_TRUE(pages::NewPage(state, folders(), f));
}

} // namespace
