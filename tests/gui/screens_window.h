#pragma once

#include "modal_answers.h"
#include "shell_fixture.h"
#include "shown_child.h"

#include "publish/ui/published_panel.h"
#include "publish/ui/publishing_screen.h"
#include "shell/site_screens.h"
#include "ui/component_names.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

// The program's window with every site screen plugged in and a site stored by an earlier run
// ("index" and "about"), shown; its message boxes are answered and recorded.
struct ScreensWindow {
    explicit ScreensWindow(const service::ServiceConfig& config, const char* siteName = "annsite")
        : run(siteName, InstallSiteScreens, config) {
        form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }
    TForm1& form() { return run.form(); }
    site::SiteState& state() { return form().state(); }
    template <typename T = QWidget> T* child(const QString& name) {
        T* found = ShownChild<T>(&form(), name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    bool shown(const QString& name) {
        QWidget* w = ShownChild(&form(), name);
        return w && w->isVisibleTo(&form());
    }
    void click(const QString& name) {
        QWidget* w = child(name);
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void type(const QString& box, const QString& text) { child<QLineEdit>(box)->setText(text); }
    QString text(const QString& label) { return child<QLabel>(label)->text(); }
    bool busy() { return shown(component::Panel7); }
    PublishedPanel* publishedPanel() {
        return form().findChild<PublishingScreen*>()->publishedPanel();
    }
    // "Save && Publish", then the wait for its check, which lays every page out in the browser
    // ("Checking"): in an event loop of its own, as a wait that sleeps between its rounds
    // starves the browser's work on this thread. False when the check has not ended in time.
    bool saveAndPublish(int timeoutMs = 60000) {
        click(component::Image120);
        const auto checking = [this] {
            return shown(component::BusyCaption) &&
                   text(component::BusyCaption) == QStringLiteral("Checking");
        };
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!checking() || waited.elapsed() > timeoutMs)
                loop.quit();
        });
        poll.start(10);
        if (checking())
            loop.exec();
        return !checking();
    }
    // Waits until the worker's run has ended and the busy card is gone. The limits of these
    // waits are generous: they end as soon as the condition holds, and a run behind the browser
    // (the phone-width check) can take half a minute on a loaded machine.
    bool waitUntilIdle(int timeoutMs = 60000) {
        return QTest::qWaitFor([this] { return !busy(); }, timeoutMs);
    }

    ShellRun run;
    ModalAnswers answers;
};

inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 60000) {
    return QTest::qWaitFor(condition, timeoutMs);
}
