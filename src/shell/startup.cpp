/*
 * Builds the program's four windows in a fixed order and runs them. The drag image window needs
 * the main window to exist first. RunProgram plays the splash fade before it shows the main window
 * and enters the event loop.
 */
#include "shell/startup.h"

#include <QApplication>
#include <exception>

ProgramWindows CreateProgramWindows(site::SiteState& state, const site::Folders& folders,
                                    const service::ServiceConfig& config,
                                    const ScreenInstaller& install) {
    ProgramWindows windows;
    windows.form1 = std::make_unique<TForm1>(state, folders, config, install);
    windows.form2 = std::make_unique<TForm2>(state, folders, *windows.form1);
    windows.form3 = std::make_unique<TForm3>();
    windows.splash = std::make_unique<TFormSplash>();
    return windows;
}

int RunProgram(QApplication& app, site::SiteState& state, const site::Folders& folders,
               const service::ServiceConfig& config, const ScreenInstaller& install) {
    ProgramWindows windows;
    try {
        app.setApplicationDisplayName(QStringLiteral("Tavo Website Builder"));
        // Closing windows does not end the program; only the main window's closed signal quits,
        // queued so the quit runs from the event loop after the emitting call returns.
        app.setQuitOnLastWindowClosed(false);
        windows = CreateProgramWindows(state, folders, config, install);
        QObject::connect(windows.form1.get(), &TForm1::closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // A failed splash returns code 1 before the main window is ever shown.
        if (!windows.splash->Execute(folders.appDataDir))
            return 1;
    } catch (const std::exception&) {
        return 1;
    }
    windows.form1->show();
    // Raised after the main window is shown, so the splash stays in front for the rest of its
    // time.
    windows.splash->raise();
    return app.exec();
}
