/*
 * Runs the page list screen: it lays out a heading and two buttons above a scroll area, builds a
 * PageRows widget from the site state into it, and turns the rows' signals into page operations.
 * Toggling a page's menu visibility and moving a page either run here under a wait cursor or, when
 * MenusGoToWorker says so, go to the worker through runMenusOnWorker. The rows are never updated
 * in place; they are rebuilt on entering the screen, on PageDialogs::pagesChanged while shown, and
 * after operations, and dropped when the screen is hidden. Drags on row handles pass through
 * RowDrag, whose dropped signal comes back as MoveRow.
 */
#include "pages/ui/page_list_panel.h"

#include "pages/page_list_operations.h"
#include "pages/ui/export_to_folder.h"
#include "pages/ui/page_dialogs.h"
#include "pages/ui/page_rows.h"
#include "pages/ui/row_drag.h"
#include "pages/ui/row_handle.h"
#include "site/page_table.h"
#include "ui/component_names.h"
#include "ui/shell_palette.h"
#include "ui/worker_runner.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

// The list's origin within the screen. The band above ListTop holds the heading and the buttons.
constexpr int ListLeft = 24;
constexpr int ListTop = 80;
constexpr int ButtonGap = 15;
// The middle of the band above the list, where the heading and the buttons lie.
constexpr int ButtonsMiddle = 40;

// The wait cursor while every page's menu is rewritten, which takes a while on a large site.
struct WaitCursor {
    // The destructor restores the cursor, so it comes back however the scope ends. Copying is
    // deleted so that each set is matched by exactly one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QLabel* headingLabel(QWidget* parent, const QString& name, const QString& text,
                     const QString& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->adjustSize();
    return label;
}

// The style sheet selects #ScrollBox2, so it applies only while component::ScrollBox2 names this
// object. The transparent background and the unfilled viewport let the screen behind show through.
QScrollArea* listArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(component::ScrollBox2);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(QStringLiteral("#ScrollBox2 { background: transparent; }"));
    area->viewport()->setAutoFillBackground(false);
    area->setAccessibleName(QStringLiteral("Pages"));
    return area;
}

} // namespace

// The panel installs itself as the screen's event filter, to catch the screen being hidden, and
// registers itself with the shell as the PageListScreen screen.
PageListPanel::PageListPanel(Shell& shell, PageDialogs& dialogs, PageOpener openPage)
    : QObject(shell.screenPanel(PageListScreen)), shell_(shell), dialogs_(dialogs),
      openPage_(std::move(openPage)), screen_(shell.screenPanel(PageListScreen)),
      heading_(headingLabel(screen_, component::PageListHeading, QStringLiteral("Page Manager"),
                            QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                                .arg(ShellPalette::Text.name()))),
      subheading_(headingLabel(screen_, component::PageListHint,
                               QStringLiteral("Drag and drop the pages of your site to re-order "
                                              "them in your site's navigation."),
                               QStringLiteral("color: %1;").arg(ShellPalette::TextMuted.name()))),
      newPage_(shell.MakeButton(screen_, component::Image55, 21, ImageButton::ReleaseTo::Hover)),
      exportButton_(
          shell.MakeButton(screen_, component::Image60, 23, ImageButton::ReleaseTo::Hover)),
      scroll_(listArea(screen_)), drag_(new RowDrag(scroll_)) {
    newPage_->setAccessibleName(QStringLiteral("New Page"));
    newPage_->setToolTip(QStringLiteral("Add a page to your site"));
    exportButton_->setAccessibleName(QStringLiteral("Export"));
    exportButton_->setToolTip(QStringLiteral("Write your site into a folder on this computer"));
    exportButton_->setGuard(shell.SaveLockGuard(), false);
    QWidget::setTabOrder(newPage_, exportButton_);
    connect(newPage_, &ImageButton::clicked, &dialogs_, &PageDialogs::OpenNewPageDialog);
    connect(exportButton_, &ImageButton::clicked, this, [this] {
        // Only a true return from the export puts the button back with showNormal.
        if (ExportToChosenFolder(shell_, screen_->window()))
            exportButton_->showNormal();
    });
    connect(&dialogs_, &PageDialogs::pagesChanged, this, &PageListPanel::RebuildIfShown);
    connect(drag_, &RowDrag::dropped, this, &PageListPanel::MoveRow);
    screen_->installEventFilter(this);
    shell.AddScreen(PageListScreen, this);
}

// Example: on an 800 by 600 screen, the list spans 768 by 520 from (24, 80), leaving 8 pixels on
// the right. right is 24 + 768 - 15 = 777, so Export ends at x 777 and New Page ends 15 pixels to
// its left, both centred on y 40. A 22-pixel heading over a 16-pixel hint makes textHeight 38, so
// the heading sits at y 21 and the hint at y 43.
void PageListPanel::Layout() {
    const int width = screen_->width();
    scroll_->setGeometry(ListLeft, ListTop, width - 32, screen_->height() - ListTop);
    const int right = scroll_->x() + scroll_->width() - ButtonGap;
    exportButton_->move(right - exportButton_->width(),
                        ButtonsMiddle - exportButton_->height() / 2);
    newPage_->move(exportButton_->x() - ButtonGap - newPage_->width(), exportButton_->y());
    const int textHeight = heading_->height() + subheading_->height();
    heading_->move(ListLeft, ButtonsMiddle - textHeight / 2);
    subheading_->move(ListLeft, heading_->y() + heading_->height());
}

void PageListPanel::Entered() {
    BuildPageList();
}

void PageListPanel::SaveLockEnded() {
    exportButton_->showNormal();
}

void PageListPanel::BuildPageList() {
    // The list stays where it was scrolled to: a row dropped far down stays in sight.
    const int scrolled = scroll_->verticalScrollBar()->value();
    DestroyPageList();
    auto* rows = new PageRows(shell_, shell_.state(), scroll_);
    connect(rows, &PageRows::tickClicked, this, &PageListPanel::TickClick);
    connect(rows, &PageRows::editClicked, this, &PageListPanel::EditClick);
    connect(rows, &PageRows::renameClicked, this, &PageListPanel::RenameClick);
    connect(rows, &PageRows::deleteClicked, &dialogs_, &PageDialogs::OpenDeletePageDialog);
    // The lambda passes the rows that sent the signal, so the drag works on this widget and not on
    // whatever rows_ later points to.
    connect(rows, &PageRows::handlePressed, drag_,
            [this, rows](int row, QPoint at) { drag_->Start(rows, row, at); });
    connect(rows, &PageRows::handleDragged, drag_, &RowDrag::Step);
    connect(rows, &PageRows::handleReleased, drag_, &RowDrag::Drop);
    // Out-of-range targets are ignored; Alt+Up on row 0 gives -1. After MoveRow the list may have
    // been rebuilt, so the scroll and focus go through rows_ rather than the captured rows.
    connect(rows, &PageRows::moveAsked, this, [this](int row, int by) {
        const int to = row + by;
        if (to < 0 || to >= shell_.state().pageCount())
            return;
        MoveRow(row, to);
        // ScrollToRow makes the widgets around the target first, so handle(to) can find its
        // handle. The null check covers the case where it still cannot.
        rows_->ScrollToRow(to);
        if (RowHandle* moved = rows_->handle(to))
            moved->setFocus(Qt::OtherFocusReason);
    });
    rows_ = rows;
    scroll_->setWidget(rows);
    // The rows lie on the frame's white, not on a filled panel of their own.
    rows->setAutoFillBackground(false);
    rows->adjustSize();
    // The range is set by hand, from the rows' minimum height less the viewport, before restoring
    // the value. setValue clamps to the current range, so a stale range would cut the old position
    // short. Example: 3000 pixels of rows in a 500-pixel viewport give a range of 0 to 2500, so a
    // saved 1800 is kept.
    scroll_->verticalScrollBar()->setRange(
        0, std::max(0, rows->minimumHeight() - scroll_->viewport()->height()));
    scroll_->verticalScrollBar()->setValue(scrolled);
    // Only the rows near the restored position get widgets now; scrolling makes the rest.
    rows->ShowVisibleRows();
}

void PageListPanel::DestroyPageList() {
    // The drag is cancelled first, so no drag in progress keeps working on rows that are about to
    // go.
    drag_->Cancel();
    if (!rows_)
        return;
    // Later: the click that leads here may still be running in one of the rows.
    PageRows* rows = static_cast<PageRows*>(scroll_->takeWidget());
    rows->hide();
    rows->deleteLater();
    rows_ = nullptr;
}

void PageListPanel::RebuildIfShown() {
    if (screen_->isVisible())
        BuildPageList();
}

// The completion callback always rebuilds the list, so it ends up showing the table as the
// operation left it, and reports a failure. The other callback applies shown to the state and
// rebuilds, so the list shows the expected outcome at once.
void PageListPanel::runMenusOnWorker(const std::function<void(site::SiteState&)>& shown,
                                     MenuOperation operation) {
    RunMenuOperationOnWorker(
        shell_, this, std::move(operation),
        [this](const site::Result& result) {
            BuildPageList();
            if (!result)
                shell_.ShowError(result.message);
        },
        [this, &shown](site::SiteState& state) {
            shown(state);
            BuildPageList();
        });
}

// The worker is used only for a valid k. shown flips ShowInMenu so the list shows the new tick at
// once. On the direct path the wait cursor is scoped to the block, so it is restored before any
// error box. A successful direct toggle does not rebuild, because the row has already swapped its
// ticks; a failure rebuilds to put the ticks back to the table's values.
void PageListPanel::TickClick(int k) {
    if (MenusGoToWorker(shell_.state()) && k >= 0 && k < shell_.state().pageCount()) {
        runMenusOnWorker(
            [k](site::SiteState& state) { state.Pages[k].ShowInMenu = !state.Pages[k].ShowInMenu; },
            [k](site::SiteState& state, const site::Folders& folders,
                const generator::MenuProgress& progress) {
                return pages::TogglePageMenuVisibility(state, folders, k, progress);
            });
        return;
    }
    site::Result toggled;
    {
        const WaitCursor wait;
        toggled = pages::TogglePageMenuVisibility(shell_.state(), shell_.folders(), k);
    }
    if (!toggled) {
        BuildPageList();
        shell_.ShowError(toggled.message);
    }
}

// Fails for a row out of range or when no opener was given. Otherwise the page is opened by its
// name in PageSelector at the same index.
bool PageListPanel::openRowPage(int k) {
    if (k < 0 || k >= shell_.state().pageCount() || !openPage_)
        return false;
    const site::Result opened = openPage_(shell_.state().PageSelector.at(k));
    if (!opened)
        shell_.ShowError(opened.message);
    return bool(opened);
}

void PageListPanel::EditClick(int k) {
    if (openRowPage(k))
        shell_.EnterScreen(EditorScreen);
}

// The page is opened in the editor first: the dialog renames the open page.
void PageListPanel::RenameClick(int k) {
    // Rename acts on the open page, so the dialog opens only when this row's page could be opened.
    if (openRowPage(k))
        dialogs_.OpenRenamePageDialog();
}

// A move to the same row or out of range skips the worker and goes to MovePageInList on the direct
// path. On the worker path, shown mirrors the move with site::MovePage and sets SelectedPageIndex
// to -1 for the list shown at once. The direct path rebuilds inside the wait-cursor block and
// shows any error after the cursor is restored.
void PageListPanel::MoveRow(int from, int to) {
    const int count = shell_.state().pageCount();
    if (MenusGoToWorker(shell_.state()) && from != to && from >= 0 && from < count && to >= 0 &&
        to < count) {
        runMenusOnWorker(
            [from, to](site::SiteState& state) {
                site::MovePage(state, from, to);
                state.SelectedPageIndex = -1;
            },
            [from, to](site::SiteState& state, const site::Folders& folders,
                       const generator::MenuProgress& progress) {
                return pages::MovePageInList(state, folders, from, to, progress);
            });
        return;
    }
    site::Result moved;
    {
        const WaitCursor wait;
        moved = pages::MovePageInList(shell_.state(), shell_.folders(), from, to);
        BuildPageList();
    }
    if (!moved)
        shell_.ShowError(moved.message);
}

bool PageListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the screen (not minimising the window) takes the rows away.
    if (watched == screen_ && event->type() == QEvent::Hide && !event->spontaneous())
        DestroyPageList();
    // The event is always passed on: the filter only watches and never consumes.
    return QObject::eventFilter(watched, event);
}
