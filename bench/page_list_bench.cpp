// Times the page list of a site of 1001 pages (the page table's capacity): building its rows
// until they are shown, and one drop of the last row one place up, by the pointer, until the
// window answers again with the list in its new order (the menus are rewritten on the worker
// meanwhile), and until the worker is done. The list built again in the window, and the core
// move (the menus of all 1001 pages rewritten, the page table saved), are given apart.
#include "generator/edit_copies.h"
#include "generator/new_site.h"
#include "pages/page_list_operations.h"
#include "pages/page_operations.h"
#include "pages/ui/page_dialogs.h"
#include "pages/ui/page_list_panel.h"
#include "pages/ui/row_handle.h"
#include "shell/startup.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "ui/worker_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int Pages = 1001;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The four pages of a new site, then copies of its home page up to the capacity.
bool makeSite(const site::Folders& folders) {
    site::SiteState state;
    if (!generator::CreateNewSite(state, folders, QStringLiteral("bench"), 0))
        return false;
    while (state.pageCount() < Pages) {
        const QString name = QStringLiteral("page-%1").arg(state.pageCount());
        int slot = 0;
        if (!site::AppendPage(state, name, &slot))
            return false;
        site::TSitePage& page = state.Pages[size_t(slot)];
        page.Label_ = QStringLiteral("Page %1").arg(state.pageCount());
        page.ShowInMenu = true;
        QFile::copy(generator::PageFilePath(folders, QStringLiteral("index")),
                    generator::PageFilePath(folders, name));
    }
    return bool(pages::RegenerateMenusAndSavePages(state, folders));
}

void pointer(QWidget* handle, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, handle->mapFromGlobal(QPointF(at)), QPointF(at), Qt::LeftButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    const QString root = home.path() + QLatin1Char('/');
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    const site::Folders folders = site::Folders::fromEnvironment();
    if (!makeSite(folders)) {
        std::fprintf(stderr, "the site of %d pages could not be made\n", Pages);
        return 1;
    }

    site::SiteState state;
    ProgramWindows windows = CreateProgramWindows(state, folders, {}, [](Shell& shell) {
        auto* dialogs = new PageDialogs(shell);
        new PageListPanel(shell, *dialogs, {});
    });
    windows.form1->resize(1200, 800);
    windows.form1->show();
    settle();
    auto* panel = windows.form1->findChild<PageListPanel*>();

    std::vector<double> build;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        panel->BuildPageList();
        settle();
        build.push_back(msSince(timer));
    }

    std::vector<double> drop;
    std::vector<double> rewritten;
    std::vector<double> coreMove;
    std::vector<double> listPart;
    for (int run = 0; run < Runs; ++run) {
        // The core move alone, as the drop runs it.
        QElapsedTimer core;
        core.start();
        if (const site::Result moved = pages::MovePageInList(state, folders, Pages - 1, Pages - 2);
            !moved) {
            std::fprintf(stderr, "%s\n", qPrintable(moved.message));
            return 1;
        }
        coreMove.push_back(msSince(core));
        panel->BuildPageList();
        settle();

        // The whole drop: the last row pressed, moved onto the row above it, released.
        PageRows* rows = panel->rows();
        rows->ScrollToRow(Pages - 1);
        settle();
        RowHandle* handle = rows->handle(Pages - 1);
        const QPoint from = rows->mapToGlobal(QPoint(100, rows->rowTop(Pages - 1) + 20));
        const QPoint to = rows->mapToGlobal(QPoint(100, rows->rowTop(Pages - 2) + 20));
        QElapsedTimer timer;
        timer.start();
        pointer(handle, QEvent::MouseButtonPress, from);
        pointer(handle, QEvent::MouseMove, to);
        pointer(handle, QEvent::MouseButtonRelease, to);
        settle();
        drop.push_back(msSince(timer));
        // On a site this large the menus are rewritten on the worker, behind the busy card.
        while (windows.form1->Worker().running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        rewritten.push_back(msSince(timer));
        if (!panel->rows()->handle(Pages - 2) || !panel->rows()->handle(Pages - 2)->isVisible()) {
            std::fprintf(stderr, "the dropped row is out of sight after the drop\n");
            return 1;
        }
        // The drop's own share in the window: the list built again where it was scrolled to.
        QElapsedTimer list;
        list.start();
        panel->BuildPageList();
        settle();
        listPart.push_back(msSince(list));
    }

    const double b = median(build);
    const double d = median(drop);
    const double c = median(coreMove);
    const double l = median(listPart);
    std::printf("%d pages  build the list %8.1f ms  drop at its end until the window answers "
                "%8.1f ms (goal 150 ms), of which the list %8.1f ms;  until the worker has "
                "rewritten every menu %8.1f ms; the core move alone %8.1f ms\n",
                Pages, b, d, l, median(rewritten), c);
    return 0;
}
