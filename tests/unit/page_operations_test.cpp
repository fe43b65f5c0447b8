/*
 * Tests the page operations against a four-page site built from template 1. SetUp saves the
 * account and page table, then loads "about-us" for editing. Each test therefore starts with the
 * editor on the second page. The tests check three things after an operation: the in-memory state,
 * the page files on disk (read back through page() and menuTargets()), and the page table as
 * reloaded from disk through stored(). Most tests also cover the refused or failing case, to show
 * it leaves all three unchanged.
 */
#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "generator/link_rewriting.h"
#include "generator/regions.h"
#include "generator/template_library.h"
#include "pages/page_list_operations.h"
#include "pages/page_operations.h"
#include "pages/page_switch.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/fixture_template.h"
#include "support/menu_reader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Field = pages::PageNameFields::Field;

struct PageOps : ::testing::Test {
    // Builds the site's folders and template files; folders() hands its folder set to every call.
    FixtureSite site;
    // The in-memory site that every operation reads and changes; stored() gives the saved
    // counterpart to compare against.
    site::SiteState state;
    const site::Folders& folders() const { return site.folders(); }

    // ASSERT_TRUE inside SetUp ends the test at once if the site cannot be saved or opened, since
    // every check below relies on those files.
    void SetUp() override {
        site.addTemplate(1);
        site.makeSite(state, {"index", "about-us", "picture-gallery", "contact-us"},
                      {"Home", "About Us", "Picture Gallery", "Contact Us"});
        state.Account.UnixName = QStringLiteral("shop");
        ASSERT_TRUE(site::SaveAccount(state, folders()));
        ASSERT_TRUE(site::SavePages(state, folders()));
        ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("about-us")));
    }
    // Reads the saved page file, not the editing copy, so unsaved edits do not show here.
    QString page(const QString& name) const {
        return site::LoadTextFile(generator::PageFilePath(folders(), name));
    }
    bool exists(const QString& name) const {
        return QFile::exists(generator::PageFilePath(folders(), name));
    }
    // Reloads the table from disk into a fresh state, so a test sees what was persisted rather
    // than what is only held in memory.
    site::SiteState stored() const {
        site::SiteState s;
        site::LoadSite(s, folders());
        return s;
    }
    // Returns the link targets of a saved page's main menu in menu order. Template 1's index.html
    // is the reference for reading it. For the fixture site this starts "index.html",
    // "about-us.html".
    QStringList menuTargets(const QString& name) const {
        QStringList targets;
        const QString index =
            site::LoadTextFile(site::TemplateFolder(folders(), 1) + QStringLiteral("index.html"));
        for (const MenuLink& link : ReadMainMenu(page(name), index))
            targets << link.target;
        return targets;
    }
};

// One input that both NewPage and SavePageAs must refuse, with the field that should take the
// focus and the exact message.
struct RefusedName {
    const char* fileName;
    const char* label;
    Field focus;
    const char* message;
};

const RefusedName RefusedNames[] = {
    {"???", "Label", Field::FileName, "You must enter a file name."},
    {"x", "   ", Field::Label, "You must enter a label."},
    {" About-US ", "Label", Field::FileName,
     "A page with the file name \"About-US\" already exists. Please choose another file name."},
    {"uperdyup", "Label", Field::FileName,
     "The file name \"uperdyup\" is used by the program itself. Please choose another file name."},
    {"two\nlines", "Label", Field::FileName, "A file name cannot hold a line break."},
    {"x", "Our\r\nTeam", Field::Label, "A label cannot hold a line break."},
    {"\xE4\xBD\xA0\xE5\xA5\xBD", "Label", Field::FileName,
     "A file name is written with the letters A to Z, digits and hyphens. Please type one in "
     "Latin letters; the label can be in any language."},
};

// Every refused name goes through both operations; after each one the table still has four pages,
// and afterwards neither the open page's file nor the stored table has changed.
TEST_F(PageOps, RefusedNamesChangeNothing) {
    const QString about = page(QStringLiteral("about-us"));
    using Operation = site::Result (*)(site::SiteState&, const site::Folders&,
                                       pages::PageNameFields&, const generator::MenuProgress&);
    // A function pointer carries no default arguments, so the MenuProgress argument is passed
    // explicitly as {} below; direct calls elsewhere leave it out.
    for (const Operation op : {Operation(pages::NewPage), Operation(pages::SavePageAs)}) {
        for (const RefusedName& c : RefusedNames) {
            SCOPED_TRACE(c.fileName);
            // The fields are passed by reference so the operation can report which one to focus.
            pages::PageNameFields fields{QString::fromUtf8(c.fileName), QString::fromUtf8(c.label)};
            const site::Result r = op(state, folders(), fields, {});
            EXPECT_EQ(r.message, QString::fromUtf8(c.message));
            EXPECT_EQ(fields.focus, c.focus);
            EXPECT_EQ(state.pageCount(), 4);
        }
    }
    EXPECT_EQ(page(QStringLiteral("about-us")), about);
    EXPECT_EQ(stored().pageCount(), 4);
}

TEST_F(PageOps, NewPageIsACleanCopyOfTheTemplateIndex) {
    // Slot 4 lies beyond the four pages in use; its stale home flag shows that NewPage resets the
    // record instead of reusing what the slot holds.
    state.Pages[4].IsHomePage = true; // left in the slot by an earlier site
    // " My Page!. " becomes "My-Page": the ends are trimmed, the space turns into a hyphen and "!"
    // and the trailing "." are dropped. The label is only trimmed.
    pages::PageNameFields fields{QStringLiteral(" My Page!. "), QStringLiteral("  Mine ")};
    ASSERT_TRUE(pages::NewPage(state, folders(), fields));
    EXPECT_EQ(fields.FileName, QStringLiteral("My-Page"));
    EXPECT_EQ(fields.Label, QStringLiteral("Mine"));
    const site::TSitePage& p = state.Pages[4];
    EXPECT_EQ(p.FileName, QStringLiteral("My-Page"));
    EXPECT_EQ(p.Label_, QStringLiteral("Mine"));
    EXPECT_TRUE(p.ShowInMenu && !p.IsHomePage);
    // The title is expected to come from the template's index, not from the page that was open.
    EXPECT_EQ(p.WindowTitle, QStringLiteral("Sample Title"));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("My-Page"));
    EXPECT_TRUE(generator::GetRegionHtml(page(QStringLiteral("My-Page")), 1)
                    .contains(QStringLiteral("index region")));
    EXPECT_TRUE(QFile::exists(generator::PreviewFilePath(folders(), QStringLiteral("My-Page"))));
    // The new page is appended last, both in the stored selector and in the menu of an existing
    // page.
    EXPECT_EQ(stored().PageSelector.last(), QStringLiteral("My-Page"));
    EXPECT_EQ(menuTargets(QStringLiteral("index")).last(), QStringLiteral("My-Page.html"));
}

TEST_F(PageOps, SavePageAsCopiesTheEditingCopyUnderACleanedName) {
    state.Pages[1].WindowTitle = QStringLiteral("About title");
    state.Pages[1].Keywords = QStringLiteral("about, us");
    // This text exists only in the editing copy, so finding it in the new file shows that
    // SavePageAs copies the copy and not the saved page.
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(
        state, folders(), 2, QStringLiteral("<a href=\"x.html\">unsaved</a>")));
    // "../Copy of/about" loses its dots and slashes ("Copy ofabout"), then the space turns into a
    // hyphen, giving "Copy-ofabout".
    pages::PageNameFields fields{QStringLiteral("../Copy of/about"), QStringLiteral(" Copy ")};
    ASSERT_TRUE(pages::SavePageAs(state, folders(), fields));
    EXPECT_EQ(fields.FileName, QStringLiteral("Copy-ofabout"));
    // No file was written under a folder built from the raw, uncleaned name.
    EXPECT_FALSE(QFile::exists(folders().tempFolder + QStringLiteral("Copy of/about.html")));
    const QString copy = page(QStringLiteral("Copy-ofabout"));
    EXPECT_EQ(generator::GetRegionHtml(copy, 2), QStringLiteral("<a href=\"x.html\">unsaved</a>"));
    const site::TSitePage& p = state.Pages[4];
    EXPECT_EQ(p.Label_, QStringLiteral("Copy"));
    EXPECT_TRUE(p.ShowInMenu && p.Changed && !p.IsHomePage);
    EXPECT_EQ(p.WindowTitle, QStringLiteral("About title"));
    EXPECT_EQ(p.Keywords, QStringLiteral("about, us"));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("Copy-ofabout"));
    EXPECT_TRUE(state.PageModified);
    // The page it was copied from keeps its saved text.
    EXPECT_NE(generator::GetRegionHtml(page(QStringLiteral("about-us")), 2),
              generator::GetRegionHtml(copy, 2));
}

TEST_F(PageOps, RenameMovesTheFilesAndSavingFollowsTheNewName) {
    // A leftover file already sits under the target name; the rename must still go through and
    // replace it.
    WriteFile(generator::PageFilePath(folders(), QStringLiteral("Team")),
              QStringLiteral("left by an old site"));
    // A preview file for the old name must move along with the page.
    WriteFile(generator::PreviewFilePath(folders(), QStringLiteral("about-us")),
              QStringLiteral("preview"));
    pages::PageNameFields fields{QStringLiteral("Team"), QStringLiteral("Our Team")};
    ASSERT_TRUE(pages::RenamePage(state, folders(), fields));
    EXPECT_FALSE(exists(QStringLiteral("about-us")));
    EXPECT_TRUE(generator::GetRegionHtml(page(QStringLiteral("Team")), 1)
                    .contains(QStringLiteral("index region")));
    EXPECT_EQ(ReadFile(generator::PreviewFilePath(folders(), QStringLiteral("Team"))),
              QStringLiteral("preview"));
    EXPECT_FALSE(QFile::exists(generator::PreviewFilePath(folders(), QStringLiteral("about-us"))));
    EXPECT_EQ(state.PageSelector[1], QStringLiteral("Team"));
    EXPECT_EQ(state.Pages[1].Label_, QStringLiteral("Our Team"));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("Team"));
    EXPECT_EQ(menuTargets(QStringLiteral("index"))[1], QStringLiteral("Team.html"));
    EXPECT_EQ(stored().PageSelector[1], QStringLiteral("Team"));

    // Saving after the rename writes to the new file name and marks the record changed in the
    // store.
    ASSERT_TRUE(
        generator::WriteRegionToEditingCopy(state, folders(), 3, QStringLiteral("saved later")));
    ASSERT_TRUE(generator::SavePage(state, folders()));
    EXPECT_TRUE(stored().Pages[1].Changed);
    EXPECT_EQ(generator::GetRegionHtml(page(QStringLiteral("Team")), 3),
              QStringLiteral("saved later"));

    // Onto another page's name: refused.
    pages::PageNameFields clash{QStringLiteral("contact-us"), QStringLiteral("X")};
    EXPECT_FALSE(pages::RenamePage(state, folders(), clash));
    EXPECT_EQ(state.PageSelector[1], QStringLiteral("Team"));

    // A file that cannot be moved into place: reported, the page keeps its name and file.
    QDir().mkpath(generator::PageFilePath(folders(), QStringLiteral("Shop")));
    pages::PageNameFields blocked{QStringLiteral("Shop"), QStringLiteral("Shop")};
    const site::Result notMoved = pages::RenamePage(state, folders(), blocked);
    EXPECT_FALSE(notMoved);
    EXPECT_TRUE(notMoved.message.contains(QStringLiteral("could not be renamed")));
    EXPECT_EQ(state.PageSelector[1], QStringLiteral("Team"));
    EXPECT_EQ(state.Pages[1].Label_, QStringLiteral("Our Team"));
    EXPECT_EQ(generator::GetRegionHtml(page(QStringLiteral("Team")), 3),
              QStringLiteral("saved later"));
    EXPECT_EQ(ReadFile(generator::PreviewFilePath(folders(), QStringLiteral("Team"))),
              QStringLiteral("preview"));

    // The home page keeps its file name; only the label changes.
    ASSERT_TRUE(generator::LoadPageForEditing(state, folders(), QStringLiteral("index")));
    pages::PageNameFields home{QStringLiteral("start"), QStringLiteral("Start")};
    ASSERT_TRUE(pages::RenamePage(state, folders(), home));
    EXPECT_EQ(state.PageSelector[0], QStringLiteral("index"));
    EXPECT_EQ(state.Pages[0].Label_, QStringLiteral("Start"));
    EXPECT_TRUE(exists(QStringLiteral("index")));
}

TEST_F(PageOps, DeleteShiftsTheTableAndOpensTheHomePage) {
    // Selecting slot 1 makes "about-us" the page DeletePage removes.
    site::SelectPage(state, 1);
    ASSERT_TRUE(pages::DeletePage(state, folders()));
    EXPECT_EQ(state.PageSelector, (QStringList{"index", "picture-gallery", "contact-us"}));
    EXPECT_EQ(state.Pages[2].FileName, QStringLiteral("contact-us"));
    // Later records shift down one slot; the slot past the new end keeps a copy of the last
    // record.
    EXPECT_EQ(state.Pages[3].FileName,
              QStringLiteral("contact-us")); // the vacated slot keeps its record
    EXPECT_FALSE(exists(QStringLiteral("about-us")));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    EXPECT_EQ(state.SelectedPageIndex, 0);
    // A page that was not open also gets its menu rewritten without the deleted entry.
    EXPECT_EQ(menuTargets(QStringLiteral("contact-us")),
              (QStringList{"index.html", "picture-gallery.html", "contact-us.html"}));
    EXPECT_EQ(stored().pageCount(), 3);

    // After the delete the home page is the open one, so this second delete targets it and is
    // refused.
    const site::Result home = pages::DeletePage(state, folders());
    EXPECT_EQ(home.message, QStringLiteral("The home page cannot be deleted."));
    EXPECT_EQ(state.pageCount(), 3);
}

TEST_F(PageOps, PropertiesReachTheFilesAndTheStore) {
    // The three strings go to the saved page and to the editing copy, and are read back unchanged
    // from both.
    const generator::TPageHead head{QStringLiteral("Fish & Chips"), QStringLiteral("Fresh"),
                                    QStringLiteral("fish, chips")};
    ASSERT_TRUE(pages::SetPageProperties(state, folders(), head));
    EXPECT_EQ(generator::ReadPageHead(page(QStringLiteral("about-us"))), head);
    EXPECT_EQ(generator::ReadPageHead(site::LoadTextFile(generator::EditingCopyPath(folders()))),
              head);
    // Rewriting the head keeps the stylesheet link relative.
    EXPECT_TRUE(
        page(QStringLiteral("about-us")).contains(QStringLiteral("href=\"bin/style.css\"")));
    EXPECT_EQ(pages::OpenPageHead(state, folders()), head);
    EXPECT_TRUE(state.PageModified);
    EXPECT_EQ(stored().Pages[1].WindowTitle, QStringLiteral("Fish & Chips"));
}

TEST_F(PageOps, PickingAnotherPageWithUnsavedChangesWaitsForTheAnswer) {
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("draft")));
    // The open page picked again stays as it is, with its changes and without a question.
    ASSERT_TRUE(pages::SwitchPage(state, folders(), 1, true));
    EXPECT_FALSE(state.PendingPageSwitch);
    EXPECT_EQ(
        generator::GetRegionHtml(site::LoadTextFile(generator::EditingCopyPath(folders())), 1),
        QStringLiteral("draft"));
    // With unsaved edits and the editor shown, the selection moves to slot 2. The open page stays
    // "about-us" until the question is answered.
    ASSERT_TRUE(pages::SwitchPage(state, folders(), 2, true));
    EXPECT_TRUE(state.PendingPageSwitch);
    EXPECT_EQ(state.SelectedPageIndex, 2);
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("about-us"));

    // Answering false opens the picked page without saving; the draft never reaches about-us.
    ASSERT_TRUE(pages::AnswerSavePageQuestion(state, folders(), false));
    EXPECT_FALSE(state.PendingPageSwitch);
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("picture-gallery"));
    EXPECT_NE(generator::GetRegionHtml(page(QStringLiteral("about-us")), 1),
              QStringLiteral("draft"));

    ASSERT_TRUE(
        generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("keep me")));
    ASSERT_TRUE(pages::SwitchPage(state, folders(), 0, true));
    // Answering true saves the edit into the page being left before opening the picked one.
    ASSERT_TRUE(pages::AnswerSavePageQuestion(state, folders(), true));
    EXPECT_EQ(generator::GetRegionHtml(page(QStringLiteral("picture-gallery")), 1),
              QStringLiteral("keep me"));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));

    // Nothing unsaved, or the editor not shown: the page opens at once.
    ASSERT_TRUE(pages::SwitchPage(state, folders(), 3, true));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("contact-us"));
    // PageModified is set, but the last argument says the editor is not shown, so the page still
    // opens at once.
    state.PageModified = true;
    ASSERT_TRUE(pages::SwitchPage(state, folders(), 1, false));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("about-us"));
}

TEST_F(PageOps, MovingAndHidingRewriteEveryMenu) {
    // The home record moves with its home flag; the selection is cleared to -1 after a move.
    ASSERT_TRUE(pages::MovePageInList(state, folders(), 0, 2));
    EXPECT_EQ(state.PageSelector,
              (QStringList{"about-us", "picture-gallery", "index", "contact-us"}));
    EXPECT_TRUE(state.Pages[2].IsHomePage);
    EXPECT_EQ(state.SelectedPageIndex, -1);
    EXPECT_EQ(stored().PageSelector, state.PageSelector);
    // The regeneration's changed marks reach the store, so a later publish uploads every page.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(stored().Pages[i].Changed) << i;
    // The first page in order takes the home item's markup.
    const QString index =
        site::LoadTextFile(site::TemplateFolder(folders(), 1) + QStringLiteral("index.html"));
    // "about-us" is now first, so its item takes the home entry's markup and is marked current.
    const QList<MenuLink> menu = ReadMainMenu(page(QStringLiteral("about-us")), index);
    EXPECT_EQ(menu[0].target, QStringLiteral("about-us.html"));
    EXPECT_TRUE(menu[0].markup.contains(QStringLiteral("current")));
    // 4 is past the last slot of a four-page list, so the move is refused.
    EXPECT_FALSE(pages::MovePageInList(state, folders(), 0, 4));

    // A row dropped on itself rewrites nothing and marks nothing changed, so the next publish
    // does not send the whole site again.
    for (int i = 0; i < 4; ++i)
        state.Pages[i].Changed = false;
    // Clears the changed marks on disk too, so the no-op move below is checked against a clean
    // store.
    ASSERT_TRUE(site::SavePages(state, folders()));
    const QString before = page(QStringLiteral("index"));
    state.SelectedPageIndex = 1;
    // A move onto the same slot leaves the page files, the selection and all changed marks as they
    // were.
    ASSERT_TRUE(pages::MovePageInList(state, folders(), 2, 2));
    EXPECT_EQ(page(QStringLiteral("index")), before);
    EXPECT_EQ(state.SelectedPageIndex, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(state.Pages[i].Changed) << i;
        EXPECT_FALSE(stored().Pages[i].Changed) << i;
    }

    // A hidden page's menu item stays in every page as the comment "<!-- Contact Us -->", so
    // showing it again can restore it in place.
    ASSERT_TRUE(pages::TogglePageMenuVisibility(state, folders(), 3));
    EXPECT_FALSE(state.Pages[3].ShowInMenu);
    EXPECT_FALSE(stored().Pages[3].ShowInMenu);
    for (const QString& name : state.PageSelector)
        EXPECT_TRUE(page(name).contains(QStringLiteral("<!-- Contact Us -->")))
            << name.toStdString();
    // Toggling again brings it back as the fourth menu item.
    ASSERT_TRUE(pages::TogglePageMenuVisibility(state, folders(), 3));
    EXPECT_EQ(ReadMainMenu(page(QStringLiteral("index")), index)[3].label,
              QStringLiteral("Contact Us"));
}

// After a page operation the editing copy carries the new menus, so saving the open page
// cannot bring the old ones back; unsaved edits in the copy are kept.
TEST_F(PageOps, TheEditingCopyFollowsTheMenusAndKeepsUnsavedChanges) {
    // The editing copy is passed through MakeLinksReal before its menu is read, so it can be
    // compared with saved pages.
    const auto copyMenu = [&] {
        QStringList targets;
        const QString index =
            site::LoadTextFile(site::TemplateFolder(folders(), 1) + QStringLiteral("index.html"));
        for (const MenuLink& link : ReadMainMenu(generator::MakeLinksReal(site::LoadTextFile(
                                                     generator::EditingCopyPath(folders()))),
                                                 index))
            targets << link.target;
        return targets;
    };
    pages::PageNameFields renamed{QStringLiteral("story"), QStringLiteral("Story")};
    ASSERT_TRUE(pages::RenamePage(state, folders(), renamed));
    EXPECT_EQ(copyMenu(), menuTargets(QStringLiteral("story")));
    ASSERT_TRUE(generator::SavePage(state, folders()));
    EXPECT_EQ(menuTargets(QStringLiteral("index"))[1], QStringLiteral("story.html"));
    EXPECT_EQ(menuTargets(QStringLiteral("story"))[1], QStringLiteral("story.html"));

    // An unsaved edit made before the second rename must survive in the editing copy under the new
    // name.
    ASSERT_TRUE(
        generator::WriteRegionToEditingCopy(state, folders(), 1, QStringLiteral("unsaved")));
    pages::PageNameFields again{QStringLiteral("our-story"), QStringLiteral("Our Story")};
    ASSERT_TRUE(pages::RenamePage(state, folders(), again));
    EXPECT_TRUE(state.PageModified);
    // The kept changes are recorded against the page's new file name.
    EXPECT_EQ(generator::KeptChangesPage(state, folders()), QStringLiteral("our-story"));
    EXPECT_EQ(
        generator::GetRegionHtml(site::LoadTextFile(generator::EditingCopyPath(folders())), 1),
        QStringLiteral("unsaved"));
    EXPECT_NE(generator::GetRegionHtml(page(QStringLiteral("our-story")), 1),
              QStringLiteral("unsaved"));
    // Only this save writes the edit into the renamed file, together with menus that match the
    // other pages.
    ASSERT_TRUE(generator::SavePage(state, folders()));
    EXPECT_EQ(generator::GetRegionHtml(page(QStringLiteral("our-story")), 1),
              QStringLiteral("unsaved"));
    EXPECT_EQ(menuTargets(QStringLiteral("our-story")), menuTargets(QStringLiteral("index")));
    EXPECT_EQ(menuTargets(QStringLiteral("our-story"))[1], QStringLiteral("our-story.html"));
}

TEST_F(PageOps, DeletingFromTheListKeepsTheEditorsPageWhenRefused) {
    // Refusing to delete the home page leaves the editor on "about-us".
    EXPECT_FALSE(pages::DeletePageInList(state, folders(), 0)); // the home page
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("about-us"));
    EXPECT_EQ(state.SelectedPageIndex, 1);
    // Deleting a page other than the open one still opens the home page.
    ASSERT_TRUE(pages::DeletePageInList(state, folders(), 2));
    EXPECT_EQ(state.PageSelector, (QStringList{"index", "about-us", "contact-us"}));
    EXPECT_EQ(state.CurrentPageFileName, QStringLiteral("index"));
    // After the delete only slots 0 to 2 exist, so slot 3 is refused.
    EXPECT_FALSE(pages::DeletePageInList(state, folders(), 3));
}

} // namespace
