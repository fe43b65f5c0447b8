// The page list screen on a real four-page site: its rows, ticks and icons, reordering by drag
// and by keyboard, and Export.
#include "folder_answer.h"
#include "page_list_window.h"

#include "pages/ui/row_drag.h"
#include "ui/component_names.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rows are laid out 71 pixels apart, so each control's expected position is its offset within a
// row plus 71 times the row index.
TEST(PageListRows, ShowEveryPageWithItsNineControlsAtTheirPlaces) {
    // The lambda edits the site state before the list is installed, taking the third page out of
    // the menu so that both kinds of tick appear.
    PageListWindow hidden(InstallPageListWithOpener,
                          [](site::SiteState& s) { s.Pages[2].ShowInMenu = false; });
    ASSERT_TRUE(hidden.shown(component::Panel10));
    ASSERT_EQ(hidden.rows()->rowCount(), 4);
    // Holds each row control's name maker with its offset inside the row; the picture and the
    // handle both sit at the row's top-left corner.
    const struct {
        // Turns a row index into the component name of that row's control, which is also printed
        // when a check fails.
        QString (*part)(int);
        int left;
        int top;
    } controls[] = {{component::PageRowPicture, 0, 0},       {component::PageRowLabel, 68, 18},
                    {component::PageRowHandle, 0, 0},        {component::PageRowShownTick, 509, 13},
                    {component::PageRowHiddenTick, 509, 13}, {component::PageRowEdit, 550, 13},
                    {component::PageRowRename, 596, 13},     {component::PageRowDelete, 665, 15}};
    for (int i = 0; i < 4; ++i) {
        for (const auto& c : controls) {
            QWidget* control = hidden.row(c.part, i);
            ASSERT_TRUE(control) << c.part(i).toStdString();
            // For example, row 2's edit button is expected at (550, 71 * 2 + 13) = (550, 155).
            EXPECT_EQ(control->pos(), QPoint(c.left, 71 * i + c.top)) << c.part(i).toStdString();
            // Each control carries its row index in the "tag" property, so one handler can tell
            // which row was used.
            EXPECT_EQ(control->property("tag").toInt(), i);
        }
        auto* label = static_cast<QLabel*>(hidden.row(component::PageRowLabel, i));
        auto* file = static_cast<QLabel*>(hidden.row(component::PageRowFileName, i));
        EXPECT_EQ(label->text(), hidden.state.Pages[size_t(i)].Label_);
        EXPECT_EQ(file->text(), DefaultPages[i] + QStringLiteral(".html"));
        // The file name follows the label's rendered text with an 83-pixel gap: a label 100 pixels
        // wide puts the file name at x = 183.
        EXPECT_EQ(file->pos(),
                  QPoint(label->fontMetrics().horizontalAdvance(label->text()) + 83, 71 * i + 18));
        // The shown tick for pages in the menu, the hidden one for the page left out.
        EXPECT_EQ(hidden.shown(hidden.row(component::PageRowShownTick, i)), i != 2);
        EXPECT_EQ(hidden.shown(hidden.row(component::PageRowHiddenTick, i)), i == 2);
    }
    EXPECT_EQ(hidden.row(component::PageRowShownTick, 0)->toolTip(),
              QStringLiteral("Hide this page from the menu navigation"));
    EXPECT_EQ(hidden.row(component::PageRowHiddenTick, 0)->toolTip(),
              QStringLiteral("Show this page in the menu navigation"));

    // The home row: its own icon, and a delete icon that only shows its hint.
    const QImage home =
        static_cast<QLabel*>(hidden.row(component::PageRowPicture, 0))->pixmap().toImage();
    const QImage page =
        static_cast<QLabel*>(hidden.row(component::PageRowPicture, 1))->pixmap().toImage();
    // The row picture spans the whole row, which is 51 pixels high within the 71-pixel pitch.
    EXPECT_EQ(home.size(), QSize(736, 51));
    EXPECT_NE(home, page);
    // Every row other than home shares one picture, so rows 1 and 3 compare equal.
    EXPECT_EQ(page,
              static_cast<QLabel*>(hidden.row(component::PageRowPicture, 3))->pixmap().toImage());
    QWidget* homeDelete = hidden.row(component::PageRowDelete, 0);
    // The home row's delete control is not an ImageButton, and clicking it leaves Panel7 hidden.
    EXPECT_FALSE(qobject_cast<ImageButton*>(homeDelete));
    EXPECT_EQ(homeDelete->toolTip(), QStringLiteral("Delete this page from your site"));
    hidden.click(homeDelete);
    EXPECT_FALSE(hidden.shown(component::Panel7));
    EXPECT_TRUE(qobject_cast<ImageButton*>(hidden.row(component::PageRowDelete, 1)));

    // Rows exist only while the list is shown.
    hidden.form().EnterScreen(AccountScreen);
    Settle();
    EXPECT_FALSE(hidden.row(component::PageRowPicture, 0));
    hidden.form().EnterScreen(PageListScreen);
    EXPECT_TRUE(hidden.shown(hidden.row(component::PageRowPicture, 3)));
}

TEST(PageListRows, TheTickHidesThePageFromEveryMenuAndIsStored) {
    PageListWindow w;
    // Clicking the shown tick of the second page swaps it for the hidden tick and clears
    // ShowInMenu.
    w.click(w.row(component::PageRowShownTick, 1));
    EXPECT_FALSE(w.shown(w.row(component::PageRowShownTick, 1)));
    EXPECT_TRUE(w.shown(w.row(component::PageRowHiddenTick, 1)));
    EXPECT_FALSE(w.state.Pages[1].ShowInMenu);
    // stored() reads the saved state back, so this checks that the change was persisted and not
    // only held in memory.
    EXPECT_FALSE(w.stored().Pages[1].ShowInMenu);
    // Each page's menu is read against the selected template's index.html, and any link to
    // about-us.html must carry no label, which means the page is out of every menu.
    const QString index = site::LoadTextFile(
        generator::SelectedTemplateFolder(w.state, w.folders()) + QStringLiteral("index.html"));
    for (const QString& page : DefaultPages)
        for (const MenuLink& link : ReadMainMenu(w.pageFile(page), index))
            if (link.target == QStringLiteral("about-us.html")) {
                EXPECT_TRUE(link.label.isEmpty()) << page.toStdString();
            }

    // Clicking the hidden tick reverses the change and also persists it.
    w.click(w.row(component::PageRowHiddenTick, 1));
    EXPECT_TRUE(w.shown(w.row(component::PageRowShownTick, 1)));
    EXPECT_TRUE(w.stored().Pages[1].ShowInMenu);
}

// One drag: the row that is pressed, the row it is dropped on, and the page order expected after
// the drop.
struct DragCase {
    int from;
    int to;
    QStringList order;
};

class PageListDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(PageListDrag, MovesTheRowsDuringTheDragAndThePagesAtTheDrop) {
    const DragCase& c = GetParam();
    PageListWindow w;
    PageRows* rows = w.rows();
    // The press lands 20 pixels into the row, and the drag image keeps that offset as it follows
    // the pointer.
    const int grab = 20;
    w.pointer(QEvent::MouseButtonPress, c.from, w.onList(100, 71 * c.from + grab));
    RowDrag* drag = w.panel()->drag();
    ASSERT_TRUE(drag->active());
    ASSERT_TRUE(w.shown(drag->dragImage()));
    EXPECT_TRUE(w.shown(drag->placeholder()));
    // The placeholder starts in the dragged row's own slot, and the real row is hidden while the
    // drag lasts.
    EXPECT_EQ(drag->placeholder()->y(), 71 * c.from);

    // Halfway there nothing moves yet; on the drop row the others make room.
    w.pointer(QEvent::MouseMove, c.from, w.onList(100, 71 * c.to + grab + 5));
    EXPECT_EQ(drag->dropRow(), c.to);
    // The pointer sits 25 pixels into the target row, and the image keeps the 20-pixel grab, so
    // for 0 to 2 the pointer is at y 167 and the image at 147.
    EXPECT_EQ(drag->dragImage()->y(), 71 * c.to + 5);
    EXPECT_EQ(drag->placeholder()->y(), 71 * c.to);
    EXPECT_FALSE(w.shown(w.row(component::PageRowPicture, c.from)));
    for (int i = 0; i < 4; ++i) {
        if (i == c.from)
            continue;
        // Only the rows passed over move, one slot toward the gap. For 0 to 2, rows 1 and 2 go up
        // 71 and row 3 stays; for 3 to 1, rows 1 and 2 go down 71.
        const bool between = c.from < c.to ? i > c.from && i <= c.to : i >= c.to && i < c.from;
        const int shift = !between ? 0 : c.from < c.to ? -71 : 71;
        EXPECT_EQ(w.row(component::PageRowPicture, i)->y(), 71 * i + shift) << "row " << i;
        EXPECT_EQ(w.row(component::PageRowEdit, i)->y(), 71 * i + 13 + shift) << "row " << i;
    }
    // The image stays within the list.
    w.pointer(QEvent::MouseMove, c.from, w.onList(100, -400));
    EXPECT_EQ(drag->dragImage()->y(), 0);
    // The pointer goes back over the target row so that the release drops there.
    w.pointer(QEvent::MouseMove, c.from, w.onList(100, 71 * c.to + grab + 5));

    w.pointer(QEvent::MouseButtonRelease, c.from, w.onList(100, 71 * c.to + grab + 5));
    Settle();
    EXPECT_FALSE(drag->active());
    EXPECT_EQ(w.state.PageSelector, c.order);
    // A drop clears the page selection.
    EXPECT_EQ(w.state.SelectedPageIndex, -1);
    EXPECT_EQ(w.stored().PageSelector, c.order);
    // After a reorder the rows are built anew, so the PageRows object is a different one.
    ASSERT_NE(w.rows(), rows);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowFileName, i))->text(),
                  c.order[i] + ".html");
    // Every page's menu follows the new order; the home page keeps its icon and its lock.
    for (const QString& page : c.order)
        EXPECT_EQ(w.menuOf(page), withHtml(c.order)) << page.toStdString();
    // The home flag follows the index page to its new slot, row 2 in the first case and row 0 in
    // the second, and so does the locked delete control.
    const int home = int(c.order.indexOf(QStringLiteral("index")));
    EXPECT_TRUE(w.state.Pages[size_t(home)].IsHomePage);
    EXPECT_FALSE(qobject_cast<ImageButton*>(w.row(component::PageRowDelete, home)));
}

// One drag goes down from the top row and one goes up from the bottom row, which covers both shift
// directions.
INSTANTIATE_TEST_SUITE_P(
    Rows, PageListDrag,
    ::testing::Values(DragCase{0, 2, {"about-us", "picture-gallery", "index", "contact-us"}},
                      DragCase{3, 1, {"index", "contact-us", "about-us", "picture-gallery"}}));

// A click on a row's handle that does not move it rewrites no page and marks none changed, so
// the next publish does not send the whole site.
TEST(PageListDrag, PressAndReleaseInPlaceChangesNothing) {
    PageListWindow w;
    // Every Changed flag is cleared first, so any flag the press and release set would show up.
    for (int i = 0; i < w.state.pageCount(); ++i)
        w.state.Pages[i].Changed = false;
    w.state.SelectedPageIndex = 1;
    // The press and release both hit y 152 inside row 2, so the drop row is the starting row.
    w.pointer(QEvent::MouseButtonPress, 2, w.onList(100, 71 * 2 + 10));
    w.pointer(QEvent::MouseButtonRelease, 2, w.onList(100, 71 * 2 + 10));
    Settle();
    EXPECT_EQ(w.state.PageSelector, DefaultPages);
    EXPECT_EQ(w.state.SelectedPageIndex, 1);
    for (int i = 0; i < w.state.pageCount(); ++i)
        EXPECT_FALSE(w.state.Pages[i].Changed) << i;
    EXPECT_TRUE(w.shown(w.row(component::PageRowPicture, 2)));
    // Once the drag ends, the drag image is gone.
    EXPECT_FALSE(w.panel()->drag()->dragImage());
}

// On a large site the menus are rewritten on the worker: the list shows the new order and the
// window answers at once, the busy card counts the pages, and every page follows at the end.
TEST(PageListDrag, OnALargeSiteTheMenusAreRewrittenBehindACountingBusyCard) {
    PageListWindow w(PageListWindow::BigSite{1001});
    ASSERT_EQ(w.state.pageCount(), 1001);
    w.pointer(QEvent::MouseButtonPress, 2, w.onList(100, 71 * 2 + 20));
    // The release at y 20 is on row 0, so the third page moves to the top.
    w.pointer(QEvent::MouseButtonRelease, 2, w.onList(100, 20));
    const QStringList order = {"picture-gallery", "index", "about-us", "contact-us"};
    EXPECT_EQ(w.state.PageSelector.mid(0, 4), order);
    EXPECT_EQ(static_cast<QLabel*>(w.row(component::PageRowFileName, 0))->text(),
              "picture-gallery.html");
    // The worker is still running just after the drop, so the list shows the new order before the
    // menus are rewritten.
    EXPECT_TRUE(w.form().Worker().running());
    EXPECT_TRUE(w.shown(component::Panel7));
    auto* count = w.child<QLabel>(component::BusyProgress);
    ASSERT_TRUE(count);
    // Waits up to five seconds for the busy card to show its count, and also passes if the worker
    // has already finished.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return count->text().startsWith("Updating menus: ") || !w.form().Worker().running();
        },
        5000));
    EXPECT_TRUE(count->text().endsWith(" of 1001 pages")) << count->text().toStdString();

    // The rewrite of 1001 pages is allowed up to a minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.form().Worker().running(); }, 60000));
    EXPECT_FALSE(w.shown(component::Panel7));
    EXPECT_EQ(w.state.PageSelector.mid(0, 4), order);
    EXPECT_EQ(w.stored().PageSelector.mid(0, 4), order);
    // The first page and the last added page stand in for the whole site.
    for (const QString& page : {QStringLiteral("index"), QStringLiteral("page-1001")})
        EXPECT_EQ(w.menuOf(page).mid(0, 4), withHtml(order)) << page.toStdString();
}

TEST(PageListDrag, ALongListScrollsAndAltArrowsMoveTheFocusedRow) {
    // 26 extra pages plus the four defaults make 30 rows, too many to fit without scrolling.
    PageListWindow w(InstallPageListWithOpener, [](site::SiteState& s) {
        for (int i = 0; i < 26; ++i)
            (void)site::AppendPage(s, QStringLiteral("extra-%1").arg(i));
    });
    QScrollBar* bar = w.panel()->scrollArea()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "30 rows do not fit: the list scrolls";
    // Rows far out of sight are made when they come near it.
    EXPECT_FALSE(w.row(component::PageRowPicture, 29));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(w.row(component::PageRowPicture, 29));
    EXPECT_EQ(w.row(component::PageRowPicture, 29)->pos(), QPoint(0, 71 * 29));
    // A drop far down keeps the list where it was.
    w.pointer(QEvent::MouseButtonPress, 29, w.onList(100, 71 * 29 + 20));
    w.pointer(QEvent::MouseButtonRelease, 29, w.onList(100, 71 * 28 + 20));
    Settle();
    EXPECT_EQ(w.state.PageSelector[28], QStringLiteral("extra-25"));
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);

    QWidget* handle = w.row(component::PageRowHandle, 1);
    // The handle's accessible name joins the page label and its file name.
    EXPECT_EQ(handle->accessibleName(), QStringLiteral("About Us, about-us.html"));
    handle->setFocus();
    // Alt+Down moves about-us from row 1 to row 2, and the focus moves to that row's handle.
    QTest::keyClick(handle, Qt::Key_Down, Qt::AltModifier);
    Settle();
    EXPECT_EQ(w.state.PageSelector.mid(0, 3),
              (QStringList{"index", "picture-gallery", "about-us"}));
    EXPECT_EQ(w.menuOf(QStringLiteral("index")).mid(0, 3),
              withHtml({"index", "picture-gallery", "about-us"}));
    ASSERT_EQ(w.form().focusWidget(), w.row(component::PageRowHandle, 2))
        << "the focus moves with the row";
    // The first two Alt+Up presses bring about-us to row 0, and the third press at the top leaves
    // the order unchanged.
    QTest::keyClick(w.form().focusWidget(), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(w.form().focusWidget(), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(w.form().focusWidget(), Qt::Key_Up, Qt::AltModifier);
    Settle();
    EXPECT_EQ(w.state.PageSelector.mid(0, 3),
              (QStringList{"about-us", "index", "picture-gallery"}));
    EXPECT_EQ(w.form().focusWidget(), w.row(component::PageRowHandle, 0));

    // Held below the list, a dragged row scrolls it, and rows come into sight to drop on.
    w.pointer(QEvent::MouseButtonPress, 0, w.onList(100, 20));
    const QWidget* viewport = w.panel()->scrollArea()->viewport();
    // Holding the pointer 40 pixels below the viewport makes the list scroll on its own until it
    // reaches the bottom.
    w.pointer(QEvent::MouseMove, 0, viewport->mapToGlobal(QPoint(100, viewport->height() + 40)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, 5000));
    // With the list scrolled to the end, the last row becomes the drop target.
    EXPECT_EQ(w.panel()->drag()->dropRow(), 29);
    w.pointer(QEvent::MouseButtonRelease, 0,
              viewport->mapToGlobal(QPoint(100, viewport->height() + 40)));
    Settle();
    EXPECT_EQ(w.state.PageSelector[29], QStringLiteral("about-us"));
}

TEST(PageListExport, WritesTheSiteAndSaysDoneOrWhatFailed) {
    PageListWindow w;
    QTemporaryDir target;
    ModalAnswers answers;
    {
        // An empty folder answer acts like a cancelled folder choice, and it records the dialog's
        // title for the check.
        FolderAnswer cancel{QString()};
        w.click(w.child(component::Image60));
        EXPECT_EQ(cancel.title, QStringLiteral("Select a directory"));
    }
    // Cancelling shows no message and writes no file.
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(target.path() + QStringLiteral("/index.html")));
    {
        FolderAnswer chosen(target.path());
        w.click(w.child(component::Image60));
    }
    EXPECT_EQ(answers.messages, QStringList{QStringLiteral("information: Done Exporting.")});
    for (const QString& page : DefaultPages)
        EXPECT_TRUE(QFile::exists(target.path() + "/" + page + ".html"));
    // Export copies the bin folder along with the pages.
    EXPECT_TRUE(QFileInfo(target.path() + QStringLiteral("/bin")).isDir());

    // A folder in which a page cannot be written.
    QTemporaryDir blocked;
    // A directory named about-us.html takes the page's file name, so that page cannot be written.
    QDir(blocked.path()).mkdir(QStringLiteral("about-us.html"));
    answers.messages.clear();
    {
        FolderAnswer chosen(blocked.path());
        w.click(w.child(component::Image60));
    }
    ASSERT_EQ(answers.messages.size(), 1);
    // Only the start of the error message is fixed, and the rest is printed if the check fails.
    EXPECT_TRUE(answers.messages[0].startsWith(QStringLiteral("error: The site could not be "
                                                              "exported")))
        << answers.messages[0].toStdString();
}

} // namespace

namespace {

// Pictures of the page list and its dialogs for a person to look at, kept in the build's
// screenshots folder; run by hand (under Xvfb for the real look).
TEST(PageListPictures, DISABLED_KeepsPicturesOfTheListADragAndEachDialog) {
    PageListWindow w;
    const QString folder = QStringLiteral(TAVO_BIN_DIR "/../screenshots/");
    QDir().mkpath(folder);
    // Each picture waits for pending events and 200 ms more, so the window is drawn before it is
    // grabbed.
    const auto keep = [&](const char* name) {
        Settle();
        QTest::qWait(200);
        EXPECT_TRUE(w.form().grab().save(folder + QLatin1String(name)));
    };
    keep("page_list.png");
    w.pointer(QEvent::MouseButtonPress, 3, w.onList(100, 71 * 3 + 20));
    // Row 3 is held over row 1 while the picture is taken, so the drag shows mid-move.
    w.pointer(QEvent::MouseMove, 3, w.onList(100, 71 * 1 + 30));
    keep("page_list_drag.png");
    // The release goes back on row 3, so the page order stays the same for the dialog pictures.
    w.pointer(QEvent::MouseButtonRelease, 3, w.onList(100, 71 * 3 + 20));
    w.click(w.child(component::Image55));
    keep("dialog_new_page.png");
    w.click(w.child(component::Label11));
    w.click(w.row(component::PageRowRename, 0));
    keep("dialog_rename_home.png");
    w.click(w.child(component::Label11));
    w.click(w.row(component::PageRowDelete, 1));
    keep("dialog_delete_page.png");
    w.click(w.child(component::Label11));
    // The page has to be loaded for editing before its properties and save-as dialogs are opened.
    ASSERT_TRUE(generator::LoadPageForEditing(w.state, w.folders(), QStringLiteral("about-us")));
    w.dialogs()->OpenPagePropertiesDialog();
    keep("dialog_page_properties.png");
    w.click(w.child(component::Label11));
    w.dialogs()->OpenSavePageAsDialog();
    keep("dialog_save_page_as.png");
}

} // namespace
