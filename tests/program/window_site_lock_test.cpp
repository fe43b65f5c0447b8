/*
 * Checks the site lock held between the window program and the command-line tool. OpenWindow
 * starts the window program offscreen and waits until the lock file reads "window"; the test then
 * runs tavo commands against the same home. A changing command must fail with the lock message
 * while reading commands succeed. After the window is killed, the same change works again.
 */
#include "site/site_lock.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Starts the window program for home, offscreen, and waits until it holds the site.
class OpenWindow {
public:
    explicit OpenWindow(const TempHome& home) {
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(TAVO_BIN_DIR "/tavo-website-builder"), {});
        // The wait ends only once the lock file reads exactly "window".
        const QString lock = home.folders().tempFolder + QStringLiteral("site.lock");
        // Polls every 50 ms for up to a minute. An early exit of the program ends the wait with
        // open_ false, and so does the deadline.
        for (QDeadlineTimer deadline(60000); !deadline.hasExpired(); QThread::msleep(50)) {
            QFile file(lock);
            if (file.open(QIODevice::ReadOnly) && file.readAll() == "window") {
                open_ = true;
                return;
            }
            if (process_.state() == QProcess::NotRunning)
                return;
        }
    }
    ~OpenWindow() {
        // Killing rather than closing ends the program as a crash would, which the final check
        // relies on.
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool open() const { return open_; }

private:
    QProcess process_;
    bool open_ = false;
};

TEST(CliSiteLock, WhileTheWindowIsOpenChangingCommandsRefuseAndReadingOnesAnswer) {
    if (!QFileInfo::exists(QStringLiteral(TAVO_BIN_DIR "/tavo-website-builder")))
        GTEST_SKIP() << "the window program is not built";
    TempHome home;
    ASSERT_EQ(RunTavo(home, {"new-site", "My Shop", "--template", "0"}).exitCode, 0);
    {
        // The inner scope ends the window before the last command runs.
        const OpenWindow window(home);
        ASSERT_TRUE(window.open());
        const ProcessResult refused = RunTavo(home, {"page", "new", "deals", "Deals"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, site::SiteLock::OpenInWindowMessage().toUtf8() + "\n");
        const ProcessResult status = RunTavo(home, {"status", "--json"});
        EXPECT_EQ(status.exitCode, 0) << status.err.toStdString();
        EXPECT_TRUE(status.out.contains("\"FileName\": \"contact-us\""))
            << status.out.toStdString();
        EXPECT_EQ(RunTavo(home, {"templates"}).exitCode, 0);
        EXPECT_EQ(RunTavo(home, {"region", "get", "index", "1"}).exitCode, 0);
        // The stored site still has 4 pages, so the refused command changed nothing.
        EXPECT_EQ(StoredSite(home).pageCount(), 4);
    }
    // Once the window is gone, even without a clean exit, the site is free again.
    EXPECT_EQ(RunTavo(home, {"page", "new", "deals", "Deals"}).exitCode, 0);
}

} // namespace
