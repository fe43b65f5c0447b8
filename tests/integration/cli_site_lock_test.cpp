#include "generator/edit_copies.h"
#include "generator/template_library.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/site_lock.h"
#include "site/text_file.h"
#include "support/menu_reader.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(CliSiteLock, EightPageNewCommandsStartedTogetherAllLandInThePageTable) {
    TempHome home;
    ASSERT_EQ(RunTavo(home, {"new-site", "My Shop", "--template", "0"}).exitCode, 0);
    std::vector<std::unique_ptr<QProcess>> commands;
    for (int i = 0; i < 8; ++i) {
        auto& command = commands.emplace_back(std::make_unique<QProcess>());
        command->setProcessEnvironment(home.environment());
        command->start(
            QStringLiteral(TAVO_BIN_DIR "/tavo"),
            {"page", "new", QStringLiteral("page%1").arg(i), QStringLiteral("Page %1").arg(i)});
    }
    for (auto& command : commands) {
        ASSERT_TRUE(command->waitForFinished(120000));
        EXPECT_EQ(command->exitCode(), 0) << command->readAllStandardError().toStdString();
        // Waiting for the others is silent.
        EXPECT_EQ(command->readAllStandardError(), QByteArray());
    }

    const site::SiteState site = StoredSite(home);
    ASSERT_EQ(site.pageCount(), 12);
    const QString model = site::LoadTextFile(
        generator::SelectedTemplateFolder(site, home.folders()) + QStringLiteral("index.html"));
    for (int i = 0; i < 8; ++i)
        EXPECT_GE(site::FindPage(site, QStringLiteral("page%1").arg(i)), 4) << i;
    // Every page's menu lists every page: no command saved over another's work.
    for (const QString& file : site.PageSelector)
        EXPECT_EQ(
            ReadMainMenu(site::LoadTextFile(generator::PageFilePath(home.folders(), file)), model)
                .size(),
            12)
            << file;
}

// Starts the window program for home, offscreen, and waits until it holds the site.
class OpenWindow {
public:
    explicit OpenWindow(const TempHome& home) {
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(TAVO_BIN_DIR "/tavo-website-builder"), {});
        const QString lock = home.folders().tempFolder + QStringLiteral("site.lock");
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
        EXPECT_EQ(StoredSite(home).pageCount(), 4);
    }
    // Once the window is gone, even without a clean exit, the site is free again.
    EXPECT_EQ(RunTavo(home, {"page", "new", "deals", "Deals"}).exitCode, 0);
}

TEST(SiteLock, OneHolderAtATimeAndTheWindowSaysItIsThere) {
    TempHome home;
    {
        site::SiteLock command(home.folders());
        ASSERT_TRUE(command.lockForCommand());
        site::SiteLock other(home.folders());
        const site::Result busy = other.lockForCommand(50);
        EXPECT_FALSE(busy);
        EXPECT_NE(busy.message, site::SiteLock::OpenInWindowMessage());
        site::SiteLock window(home.folders());
        EXPECT_FALSE(window.lockForWindow(50));
    }
    site::SiteLock window(home.folders());
    ASSERT_TRUE(window.lockForWindow(0));
    site::SiteLock secondWindow(home.folders());
    const site::Result twice = secondWindow.lockForWindow(0);
    EXPECT_EQ(twice.message, QStringLiteral("Tavo Website Builder is already open on this site."));
    site::SiteLock command(home.folders());
    EXPECT_EQ(command.lockForCommand().message, site::SiteLock::OpenInWindowMessage());
}

} // namespace
