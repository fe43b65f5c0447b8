#pragma once

#include "pages/ui/page_dialogs.h"
#include "pages/ui/page_list_panel.h"
#include "shell/startup.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "support/temp_home.h"
#include "ui/component_names.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

// A scratch user and the windows of a run, as start-up creates them.
struct ShellRun {
    TempHome home;
    site::SiteState state;
    ProgramWindows windows;

    explicit ShellRun(const ScreenInstaller& install = {},
                      const service::ServiceConfig& config = {}) {
        start(install, config);
    }
    ShellRun(const char* storedSiteName, const ScreenInstaller& install = {},
             const service::ServiceConfig& config = {}) {
        storeSite(storedSiteName);
        start(install, config);
    }
    TForm1& form() { return *windows.form1; }

    // A site stored by an earlier run: an account with a site name and two pages.
    void storeSite(const char* siteName) {
        site::SiteState stored;
        stored.Account.UnixName = QLatin1String(siteName);
        stored.Account.FirstName = QStringLiteral("Ann");
        EXPECT_TRUE(site::AppendPage(stored, QStringLiteral("index")));
        EXPECT_TRUE(site::AppendPage(stored, QStringLiteral("about")));
        EXPECT_TRUE(site::SaveAccount(stored, home.folders()));
        EXPECT_TRUE(site::SavePages(stored, home.folders()));
    }

private:
    void start(const ScreenInstaller& install, const service::ServiceConfig& config) {
        windows = CreateProgramWindows(state, home.folders(), config, install);
    }
};

// The page list screen and its dialogs alone, without the editor they open pages in.
inline void InstallPageList(Shell& shell) {
    auto* dialogs = new PageDialogs(shell);
    new PageListPanel(shell, *dialogs, {});
}

// A screen that records what the window asks of it.
struct RecordingScreen : ShellScreen {
    std::function<void()> onStartUp;
    int layouts = 0;
    int entries = 0;
    int saveLockEnds = 0;
    void StartUp() override {
        if (onStartUp)
            onStartUp();
    }
    void Layout() override { ++layouts; }
    void Entered() override { ++entries; }
    void SaveLockEnded() override { ++saveLockEnds; }
};

// Ends the save lock at once, through the window's own timer.
inline bool EndSaveLock(TForm1& form) {
    form.findChild<QTimer*>(component::Timer2)->start(1);
    return QTest::qWaitFor([&] { return !form.saveLocked(); }, 2000);
}

inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Pointer events sent straight to a widget, as the platform would deliver them.
inline void PointerEnter(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &e);
}
inline void PointerLeave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}
inline void MouseButton(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton,
                        QPointF at = QPointF(2, 2)) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w) {
    MouseButton(w, QEvent::MouseButtonPress);
}
inline void Release(QWidget* w) {
    MouseButton(w, QEvent::MouseButtonRelease);
}
