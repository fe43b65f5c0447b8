// Tavo Website Builder: the window program.
#include "library/site_operation.h"
#include "shell/site_screens.h"
#include "shell/startup.h"
#include "site/settings_store.h"
#include "site/site_lock.h"
#include "ui/message_box.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char** argv) {
    // The embedded browser's sandbox cannot run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    SiteState state;
    const Folders folders = Folders::fromEnvironment();
    // One window per site, and none beside a tavo command that is changing it; the lock is
    // held until the program ends.
    SiteLock siteLock(folders);
    Result usable = siteLock.lockForWindow();
    // An operation a crash or a kill cut off is finished or undone before the site is read.
    if (usable)
        usable = RecoverSiteLibrary(folders);
    if (usable)
        usable = CheckSettingsStore(folders);
    if (!usable) {
        ShowErrorMessage(nullptr, usable.message);
        return 1;
    }
    // The window still opens without the hosting service's addresses, but says so first:
    // every login, account save and hosted publish would otherwise fail as a lost connection.
    ServiceConfig service;
    if (const Result loaded =
            LoadServiceConfig(folders.appDataDir + QStringLiteral("service.ini"), service);
        !loaded)
        ShowErrorMessage(nullptr, loaded.message + QLatin1Char(' ') + ServiceConfigMissingNote());
    return RunProgram(app, state, folders, service, InstallSiteScreens);
}
