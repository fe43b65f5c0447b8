#pragma once

#include "pages/ui/menus_on_worker.h"
#include "pages/ui/page_rows.h"
#include "site/result.h"
#include "ui/shell.h"

#include <QObject>
#include <QPointer>
#include <functional>

class ImageButton;
class PageDialogs;
class QLabel;
class QScrollArea;
class RowDrag;

// The page list screen (Panel10): the heading, New Page and Export, and the scrolling list of
// the site's pages (ScrollBox2), one row each, which can be dragged, or moved with Alt+Up and
// Alt+Down, into another order. The rows are built when the screen is entered and after every
// page operation, and destroyed when it is left.
class PageListPanel : public QObject, public ShellScreen {
    Q_OBJECT
public:
    // Opens a page in the editor, which shows it.
    using PageOpener = std::function<site::Result(const QString& fileName)>;

    PageListPanel(Shell& shell, PageDialogs& dialogs, PageOpener openPage);

    void BuildPageList();
    void DestroyPageList();
    // Builds the rows again when the list is shown (after a page operation).
    void RebuildIfShown();

    PageRows* rows() const { return rows_; }
    RowDrag* drag() const { return drag_; }
    QScrollArea* scrollArea() const { return scroll_; }

    void Layout() override;
    void Entered() override;
    void SaveLockEnded() override;

    // The row actions.
    void TickClick(int k);
    void EditClick(int k);
    void RenameClick(int k);
    // Row from dropped on row to, by drag or keyboard.
    void MoveRow(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs operation on the worker (menus_on_worker.h); the list shows at once the site as
    // shown leaves it, and the site as the operation left it when it has ended.
    void runMenusOnWorker(const std::function<void(site::SiteState&)>& shown,
                          MenuOperation operation);

    // Opens row k's page in the editor; false, with the message shown, when it cannot be.
    bool openRowPage(int k);

    Shell& shell_;
    PageDialogs& dialogs_;
    PageOpener openPage_;
    QWidget* screen_;
    QLabel* heading_;
    QLabel* subheading_;
    ImageButton* newPage_;      // Image55
    ImageButton* exportButton_; // Image60
    QScrollArea* scroll_;       // ScrollBox2
    QPointer<PageRows> rows_;
    RowDrag* drag_;
};
