// The page dialogs as a user meets them: New Page from the page list, Rename and Delete behind
// the row icons, Save Page As and Page Properties of the open page, and the editor's "This
// Page" menu that opens them; each dialog's OK and its refusals.
#include "page_list_window.h"

#include "browser/web_browser.h"
#include "editor/ui/edit_view.h"
#include "editor/ui/editor_header.h"
#include "generator/page_head.h"
#include "generator/regions.h"
#include "pages/ui/menus_on_worker.h"
#include "shell/site_screens.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Shortcuts to the page dialogs' fields and cards. Every helper only looks widgets up by component
// name or through PageDialogs.
struct DialogWindow : PageListWindow {
    using PageListWindow::PageListWindow;
    PageDialogs* d() { return dialogs(); }
    QLineEdit* fileName() { return d()->fileNameField(); }
    QLineEdit* label() { return d()->labelField(); }
    DialogCard* nameCard() { return child<DialogCard>(component::PageNameCard); }
    bool overlayShown() { return shown(component::Panel7); }
    // Sets both fields directly without typing, so leading spaces and punctuation reach the
    // dialog's own cleaning unchanged.
    void fill(const QString& file, const QString& typedLabel) {
        fileName()->setText(file);
        label()->setText(typedLabel);
    }
    QString message() { return child<QLabel>(component::MessageLabel)->text(); }
};

// A name the dialog must refuse: the message it shows, which field takes the focus, and the file
// name left in the field afterwards.
struct Refusal {
    const char* file;
    const char* label;
    const char* message;
    bool onFileName; // the field that takes the focus
    const char* fileShown;
};

// Starts on the default site of four pages, runs three refusals, then accepts one new page.
TEST(NewPageDialog, RefusesWhatCannotBeAPageAndAddsAPageFromTheTemplate) {
    DialogWindow w;
    ModalAnswers answers;
    w.click(w.child(component::Image55));
    ASSERT_TRUE(w.shown(w.nameCard()));
    EXPECT_EQ(w.nameCard()->title(), QStringLiteral("New Page"));
    EXPECT_EQ(w.form().focusWidget(), w.fileName());
    EXPECT_TRUE(w.fileName()->text().isEmpty());

    const Refusal refusals[] = {
        {" ??? ", "Mine", "You must enter a file name.", true, ""},
        {"mine", "   ", "You must enter a label.", false, "mine"},
        {"About-Us", "Again",
         "A page with the file name \"About-Us\" already exists. Please "
         "choose another file name.",
         true, "About-Us"},
    };
    for (const Refusal& r : refusals) {
        answers.messages.clear();
        w.fill(QLatin1String(r.file), QLatin1String(r.label));
        w.clickOk();
        // ModalAnswers records each message as kind and text. The wait lets the message arrive
        // after clickOk has returned.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 3000));
        EXPECT_EQ(answers.messages, QStringList{QStringLiteral("information: ") + r.message});
        EXPECT_TRUE(w.shown(w.nameCard())) << r.file;
        EXPECT_EQ(w.fileName()->text(), QLatin1String(r.fileShown));
        EXPECT_EQ(w.form().focusWidget(), r.onFileName ? w.fileName() : w.label()) << r.file;
        // No refused attempt may add a page.
        EXPECT_EQ(w.state.pageCount(), 4);
    }

    // " My Page!. " is cleaned to "My-Page": the outer spaces are dropped, the inner space becomes
    // a hyphen, and "!" and the final "." are removed. The label is trimmed to "Mine".
    w.fill(QStringLiteral(" My Page!. "), QStringLiteral(" Mine "));
    w.clickOk();
    EXPECT_FALSE(w.overlayShown());
    EXPECT_EQ(w.fileName()->text(), QStringLiteral("My-Page")) << "the cleaned name is shown";
    EXPECT_EQ(w.state.PageSelector.last(), QStringLiteral("My-Page"));
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("My-Page"));
    // The count must reach 5 in stored() as well, not only in the window's state, and the new row
    // is the fifth, at index 4.
    EXPECT_EQ(w.stored().pageCount(), 5);
    EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowLabel, 4))->text(),
              QStringLiteral("Mine"));
    EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowFileName, 4))->text(),
              QStringLiteral("My-Page.html"));
    // The index page's menu now links the new page by its file name.
    EXPECT_TRUE(w.menuOf(QStringLiteral("index")).contains(QStringLiteral("My-Page.html")));
    // The new page has the template's sample regions, and the editing copy its menus.
    const QString templateIndex = site::LoadTextFile(
        generator::SelectedTemplateFolder(w.state, w.folders()) + QStringLiteral("index.html"));
    // Region 1 of the new page equals region 1 of the selected template's index.html.
    EXPECT_EQ(generator::GetRegionHtml(w.pageFile(QStringLiteral("My-Page")), 1),
              generator::GetRegionHtml(templateIndex, 1));
    EXPECT_TRUE(site::LoadTextFile(generator::EditingCopyPath(w.folders()))
                    .contains(QStringLiteral("My-Page")));
}

TEST(RenamePageDialog, RenamesThePageOfTheRowAndKeepsTheHomePagesFileName) {
    DialogWindow w;
    ModalAnswers answers;
    // Row 1 is about-us. Clicking its rename icon also opens that page, as the check on
    // CurrentPageFileName shows.
    w.click(w.row(component::PageRowRename, 1));
    ASSERT_TRUE(w.shown(w.nameCard()));
    EXPECT_EQ(w.nameCard()->title(), QStringLiteral("Rename Page"));
    EXPECT_EQ(w.fileName()->text(), QStringLiteral("about-us"));
    EXPECT_EQ(w.label()->text(), QStringLiteral("About Us"));
    EXPECT_EQ(w.form().focusWidget(), w.fileName());
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("about-us")) << "opened first";

    w.fill(QStringLiteral(""), QStringLiteral("Story"));
    w.clickOk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 3000));
    EXPECT_EQ(answers.messages.last(), QStringLiteral("information: You must enter a file name."));
    EXPECT_TRUE(w.shown(w.nameCard()));

    w.fill(QStringLiteral("our story"), QStringLiteral("Our Story"));
    w.clickOk();
    EXPECT_FALSE(w.overlayShown());
    // The new name takes position 1 of the old one. The page file is moved, so the old path no
    // longer exists.
    EXPECT_EQ(w.state.PageSelector[1], QStringLiteral("our-story"));
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("our-story"));
    EXPECT_TRUE(QFile::exists(generator::PageFilePath(w.folders(), QStringLiteral("our-story"))));
    EXPECT_FALSE(QFile::exists(generator::PageFilePath(w.folders(), QStringLiteral("about-us"))));
    EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowLabel, 1))->text(),
              QStringLiteral("Our Story"));
    EXPECT_EQ(w.menuOf(QStringLiteral("index"))[1], QStringLiteral("our-story.html"));

    // Row 0 is the home page. Its file name field is disabled and the focus starts on the label,
    // and OK keeps index while changing only the label, both in state and in stored().
    w.click(w.row(component::PageRowRename, 0));
    EXPECT_FALSE(w.fileName()->isEnabled());
    EXPECT_EQ(w.form().focusWidget(), w.label());
    w.label()->setText(QStringLiteral("Start"));
    w.clickOk();
    EXPECT_EQ(w.state.PageSelector[0], QStringLiteral("index"));
    EXPECT_EQ(w.state.Pages[0].Label_, QStringLiteral("Start"));
    EXPECT_EQ(w.stored().Pages[0].Label_, QStringLiteral("Start"));
}

TEST(DeletePageDialog, AsksFirstAndCancelKeepsEverything) {
    DialogWindow w;
    // contact-us is opened first, so the test can show that a cancelled delete of another row
    // leaves the editor's page alone.
    ASSERT_TRUE(generator::LoadPageForEditing(w.state, w.folders(), QStringLiteral("contact-us")));
    w.click(w.row(component::PageRowDelete, 2));
    ASSERT_TRUE(w.shown(component::DeletePageCard));
    EXPECT_EQ(w.message(), QStringLiteral("Are you sure you want to delete page "
                                          "'picture-gallery'?"));
    w.click(w.child(component::Label11)); // Cancel
    EXPECT_FALSE(w.overlayShown());
    EXPECT_EQ(w.state.pageCount(), 4);
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("contact-us"))
        << "the editor keeps its page until the deletion is confirmed";

    // A confirmed delete of row 2 removes picture-gallery from the selector, the stored pages, the
    // disk, the rows and the menus. The editor then moves to index, although contact-us itself
    // survives.
    w.click(w.row(component::PageRowDelete, 2));
    w.clickOk();
    EXPECT_FALSE(w.overlayShown());
    EXPECT_EQ(w.state.PageSelector, (QStringList{"index", "about-us", "contact-us"}));
    EXPECT_EQ(w.stored().pageCount(), 3);
    EXPECT_FALSE(
        QFile::exists(generator::PageFilePath(w.folders(), QStringLiteral("picture-gallery"))));
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("index"));
    EXPECT_EQ(w.rows()->rowCount(), 3);
    EXPECT_EQ(w.menuOf(QStringLiteral("about-us")), withHtml({"index", "about-us", "contact-us"}));
}

// On a large site a new page, a rename and a deletion rewrite the menus on the worker: the
// window answers behind the busy card's count, and the menus follow at the end. A refused name
// is refused at once, with the card kept up.
TEST(PageDialogsOnALargeSite, RunOnTheWorkerBehindACountingBusyCard) {
    // WorkerMenuPages + 10 pages make the site large enough for menu rewrites to go to the worker.
    DialogWindow w(PageListWindow::BigSite{WorkerMenuPages + 10});
    ModalAnswers answers;
    const int pages = w.state.pageCount();
    auto* count = w.child<QLabel>(component::BusyProgress);
    ASSERT_TRUE(count);
    // Runs the card's OK, checks that the worker took it while the window went on answering,
    // and waits for its end.
    const auto okOnTheWorker = [&] {
        count->clear();
        w.clickOk();
        EXPECT_TRUE(w.form().Worker().running());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return count->text().startsWith("Updating menus: "); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.form().Worker().running(); }, 30000));
        EXPECT_FALSE(w.overlayShown());
    };

    w.click(w.child(component::Image55));
    w.fill(QStringLiteral("About-Us"), QStringLiteral("Again"));
    // The clash is refused on the window thread before any worker starts, so the worker stays idle
    // and the card stays up.
    w.clickOk();
    EXPECT_FALSE(w.form().Worker().running());
    EXPECT_TRUE(w.shown(w.nameCard()));
    EXPECT_EQ(answers.messages.size(), 1);

    w.fill(QStringLiteral("news"), QStringLiteral("News"));
    okOnTheWorker();
    EXPECT_EQ(w.state.PageSelector.last(), QStringLiteral("news"));
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("news"));
    EXPECT_EQ(w.stored().pageCount(), pages + 1);
    // page-20 is one of the generated pages, and its menu must end with the new page.
    EXPECT_EQ(w.menuOf(QStringLiteral("page-20")).last(), QStringLiteral("news.html"));

    w.click(w.row(component::PageRowRename, 1));
    w.fill(QStringLiteral("our-story"), QStringLiteral("Our Story"));
    okOnTheWorker();
    EXPECT_EQ(w.state.PageSelector[1], QStringLiteral("our-story"));
    EXPECT_EQ(w.stored().PageSelector[1], QStringLiteral("our-story"));
    EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowLabel, 1))->text(),
              QStringLiteral("Our Story"));
    // The renamed page is checked from the menu of news, the page added above.
    EXPECT_EQ(w.menuOf(QStringLiteral("news"))[1], QStringLiteral("our-story.html"));

    w.click(w.row(component::PageRowDelete, 1));
    okOnTheWorker();
    EXPECT_EQ(w.stored().pageCount(), pages);
    EXPECT_FALSE(w.menuOf(QStringLiteral("index")).contains(QStringLiteral("our-story.html")));
    // Only the earlier refusal produced a message; the three worker runs must add none.
    EXPECT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
}

TEST(OpenPageDialogs, SavePageAsCopiesTheEditedPageAndPropertiesWriteTheHead) {
    DialogWindow w;
    ModalAnswers answers;
    ASSERT_TRUE(generator::LoadPageForEditing(w.state, w.folders(), QStringLiteral("about-us")));
    // Region 1 is edited in the editing copy only, so the about-us page file still has its old
    // region.
    const QString edited =
        generator::SetRegionHtml(site::LoadTextFile(generator::EditingCopyPath(w.folders())), 1,
                                 QStringLiteral("<p>Baked since 1920</p>"));
    ASSERT_TRUE(site::SaveTextFile(edited, generator::EditingCopyPath(w.folders())));
    w.state.PageModified = true;

    // Save Page As starts with an empty file name even though about-us is open.
    w.d()->OpenSavePageAsDialog();
    ASSERT_TRUE(w.shown(w.nameCard()));
    EXPECT_EQ(w.nameCard()->title(), QStringLiteral("Save Page As"));
    EXPECT_TRUE(w.fileName()->text().isEmpty());
    w.fill(QStringLiteral("index"), QStringLiteral("Copy"));
    w.clickOk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 3000));
    EXPECT_TRUE(w.shown(w.nameCard())) << "a name in use is refused";
    // The copy takes the editing copy's region, the about-us file keeps its own, and PageModified
    // stays true afterwards.
    w.fill(QStringLiteral("history"), QStringLiteral("History"));
    w.clickOk();
    EXPECT_FALSE(w.overlayShown());
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("history"));
    EXPECT_EQ(generator::GetRegionHtml(w.pageFile(QStringLiteral("history")), 1),
              QStringLiteral("<p>Baked since 1920</p>"));
    EXPECT_NE(generator::GetRegionHtml(w.pageFile(QStringLiteral("about-us")), 1),
              QStringLiteral("<p>Baked since 1920</p>"));
    EXPECT_TRUE(w.state.PageModified);
    // The saved copy adds a fifth row.
    EXPECT_EQ(w.rows()->rowCount(), 5);

    // The properties dialog is for the page now open, history. Its title field takes the focus and
    // starts with the title read from the page's head.
    w.d()->OpenPagePropertiesDialog();
    ASSERT_TRUE(w.shown(component::PagePropertiesCard));
    EXPECT_EQ(w.form().focusWidget(), w.d()->windowTitleField());
    const generator::TPageHead before =
        generator::ReadPageHead(w.pageFile(QStringLiteral("history")));
    EXPECT_EQ(w.d()->windowTitleField()->text(), before.WindowTitle);
    w.d()->windowTitleField()->setText(QStringLiteral("Our history"));
    w.d()->descriptionField()->setPlainText(QStringLiteral("A bakery since 1920"));
    w.d()->keywordsField()->setPlainText(QStringLiteral("bread, cakes"));
    // OK writes the title, description and keywords into history's head, and the title also into
    // stored() page 4, which is the fifth page.
    w.clickOk();
    EXPECT_FALSE(w.overlayShown());
    const generator::TPageHead head =
        generator::ReadPageHead(w.pageFile(QStringLiteral("history")));
    EXPECT_EQ(head.WindowTitle, QStringLiteral("Our history"));
    EXPECT_EQ(head.Description, QStringLiteral("A bakery since 1920"));
    EXPECT_EQ(head.Keywords, QStringLiteral("bread, cakes"));
    EXPECT_EQ(w.stored().Pages[4].WindowTitle, QStringLiteral("Our history"));
}

// With the editor itself: its "This Page" menu opens the dialogs of the open page, and the
// editor shows what they did.
TEST(ThisPageMenu, OpensTheDialogsOfTheOpenPage) {
    // InstallSiteScreens gives the window its editor screen, so an EditView can be found.
    DialogWindow w(InstallSiteScreens);
    auto* editor = w.form().findChild<EditView*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->OpenPage(QStringLiteral("index")));
    w.form().EnterScreen(EditorScreen);
    EditorHeader* header = editor->header();
    QMenu* menu = header->thisPageMenu();
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << a->text();
    // The order of the entries matters: below, index 2 is Rename Page and the last entry is Delete
    // Page.
    EXPECT_EQ(entries,
              (QStringList{"Save Page As...", "Page Properties", "Rename Page", "Delete Page"}));

    // The link opens the menu just below itself; Delete is off for the home page.
    w.click(header->thisPageLink());
    ASSERT_TRUE(menu->isVisible());
    // The menu's top-left is the link's bottom-left corner in global coordinates.
    EXPECT_EQ(menu->pos(),
              header->thisPageLink()->mapToGlobal(QPoint(0, header->thisPageLink()->height())));
    EXPECT_FALSE(menu->actions().last()->isEnabled());
    menu->hide();

    ASSERT_TRUE(editor->OpenPage(QStringLiteral("about-us")));
    header->ShowPageMenu();
    EXPECT_TRUE(menu->actions().last()->isEnabled());
    // Settle is called before checking, so the card opened from the menu action is up.
    menu->actions()[2]->trigger(); // Rename Page
    Settle();
    ASSERT_TRUE(w.shown(w.nameCard()));
    EXPECT_EQ(w.nameCard()->title(), QStringLiteral("Rename Page"));
    w.click(w.child(component::Label11));

    menu->actions().last()->trigger(); // Delete Page
    Settle();
    EXPECT_EQ(w.message(), QStringLiteral("Are you sure you want to delete page 'about-us'?"));
    w.clickOk();
    // Deleting the open page returns the editor to index and leaves three entries in the header's
    // selector. The view then reloads the editing copy, which may take up to 20 seconds.
    EXPECT_EQ(w.state.CurrentPageFileName, QStringLiteral("index"));
    EXPECT_EQ(header->pageSelector()->currentText(), QStringLiteral("index"));
    EXPECT_EQ(header->pageSelector()->count(), 3);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return editor->view()->DocumentPath() == generator::EditingCopyPath(w.folders()); },
        20000));
}

} // namespace

namespace {

// A picture of the editor's "This Page" menu, kept in the build's screenshots folder; run by
// hand under Xvfb.
TEST(ThisPageMenuPicture, DISABLED_KeepsAPictureOfTheOpenMenu) {
    // Fixed waits give the editor time to paint and the menu time to open. grabWindow(0) takes the
    // whole screen, so the popup menu is in the picture.
    DialogWindow w(InstallSiteScreens);
    auto* editor = w.form().findChild<EditView*>();
    ASSERT_TRUE(editor->OpenPage(QStringLiteral("about-us")));
    w.form().EnterScreen(EditorScreen);
    QTest::qWait(1500);
    editor->header()->ShowPageMenu();
    QTest::qWait(500);
    const QString folder = QStringLiteral(TAVO_BIN_DIR "/../screenshots/");
    QDir().mkpath(folder);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "this_page_menu.png"));
}

} // namespace
