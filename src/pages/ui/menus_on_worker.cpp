#include "pages/ui/menus_on_worker.h"

#include "ui/shell.h"
#include "ui/worker_runner.h"

#include <QMetaObject>
#include <memory>

bool MenusGoToWorker(const site::SiteState& state) {
    return state.pageCount() > WorkerMenuPages;
}

bool RunMenuOperationOnWorker(Shell& shell, QObject* context, MenuOperation operation,
                              std::function<void(const site::Result&)> done,
                              const std::function<void(site::SiteState&)>& shown) {
    if (shell.Worker().running())
        return false;
    auto site = std::make_shared<site::SiteState>(shell.state());
    if (shown)
        shown(shell.state());
    // Told of every page on the worker; the busy card changes on the GUI thread, every few
    // pages, as a thousand changes of the line would only cost time.
    auto progress = [context, &shell](int count, int total) {
        if (count % 10 != 0 && count != total)
            return;
        const QString line = QStringLiteral("Updating menus: %1 of %2 pages").arg(count).arg(total);
        QMetaObject::invokeMethod(
            context, [&shell, line] { shell.UpdateBusy(line); }, Qt::QueuedConnection);
    };
    return shell.Worker().Run<site::Result>(
        QStringLiteral("Saving"),
        [site, folders = shell.folders(), operation = std::move(operation), progress] {
            return operation(*site, folders, progress);
        },
        [&shell, site, done = std::move(done)](const site::Result& result) {
            shell.state() = std::move(*site);
            shell.HideOverlay();
            done(result);
        });
}
