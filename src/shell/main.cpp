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
    site::SiteState state;
    const site::Folders folders = site::Folders::fromEnvironment();
    // One window per site, and none beside a tavo command that is changing it; the lock is
    // held until the program ends.
    site::SiteLock siteLock(folders);
    site::Result usable = siteLock.lockForWindow();
    // An operation a crash or a kill cut off is finished or undone before the site is read.
    if (usable)
        usable = library::RecoverSiteLibrary(folders);
    if (usable)
        usable = site::CheckSettingsStore(folders);
    if (!usable) {
        ShowErrorMessage(nullptr, usable.message);
        return 1;
    }
    // The window still opens without the hosting service's addresses, but says so first:
    // every login, account save and hosted publish would otherwise fail as a lost connection.
    service::ServiceConfig service;
    if (const site::Result loaded =
            service::LoadServiceConfig(folders.appDataDir + QStringLiteral("service.ini"), service);
        !loaded)
        ShowErrorMessage(nullptr,
                         loaded.message + QLatin1Char(' ') + service::ServiceConfigMissingNote());
    return RunProgram(app, state, folders, service, InstallSiteScreens);
}
