/*
 * Checks the site lock that lets only one tavo run or window work on a site at a time. Eight "page
 * new" processes are started at once, and all of them must succeed without losing each other's
 * pages. A lock held for a command or for a window must turn other holders away, with a message
 * that says which kind of holder is there.
 */
#include "generator/edit_copies.h"
#include "generator/template_library.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/site_lock.h"
#include "site/text_file.h"
#include "support/menu_reader.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(CliSiteLock, EightPageNewCommandsStartedTogetherAllLandInThePageTable) {
    TempHome home;
    // A new site from template 0 has four pages, so the eight new ones make twelve.
    ASSERT_EQ(RunTavo(home, {"new-site", "My Shop", "--template", "0"}).exitCode, 0);
    std::vector<std::unique_ptr<QProcess>> commands;
    // All eight processes start before any is waited on, so they compete for the lock.
    for (int i = 0; i < 8; ++i) {
        auto& command = commands.emplace_back(std::make_unique<QProcess>());
        command->setProcessEnvironment(home.environment());
        command->start(
            QStringLiteral(TAVO_BIN_DIR "/tavo"),
            {"page", "new", QStringLiteral("page%1").arg(i), QStringLiteral("Page %1").arg(i)});
    }
    for (auto& command : commands) {
        // Each process gets up to two minutes, because a waiting process queues behind all the
        // others.
        ASSERT_TRUE(command->waitForFinished(120000));
        EXPECT_EQ(command->exitCode(), 0) << command->readAllStandardError().toStdString();
        // Waiting for the others is silent.
        EXPECT_EQ(command->readAllStandardError(), QByteArray());
    }

    const site::SiteState site = StoredSite(home);
    ASSERT_EQ(site.pageCount(), 12);
    const QString model = site::LoadTextFile(
        generator::SelectedTemplateFolder(site, home.folders()) + QStringLiteral("index.html"));
    // Each new page sits at slot 4 or later, after the site's first four pages.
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

TEST(SiteLock, OneHolderAtATimeAndTheWindowSaysItIsThere) {
    TempHome home;
    {
        // Inside this scope a command holds the lock. Another command fails within 50 ms with a
        // message other than the window one, and a window cannot take the lock either.
        site::SiteLock command(home.folders());
        ASSERT_TRUE(command.lockForCommand());
        site::SiteLock other(home.folders());
        const site::Result busy = other.lockForCommand(50);
        EXPECT_FALSE(busy);
        EXPECT_NE(busy.message, site::SiteLock::OpenInWindowMessage());
        site::SiteLock window(home.folders());
        EXPECT_FALSE(window.lockForWindow(50));
    }
    // The holder was destroyed at the end of the scope, so a window can now lock at once. A second
    // window gets the "already open" message, and a command gets the window message.
    site::SiteLock window(home.folders());
    ASSERT_TRUE(window.lockForWindow(0));
    site::SiteLock secondWindow(home.folders());
    const site::Result twice = secondWindow.lockForWindow(0);
    EXPECT_EQ(twice.message, QStringLiteral("Tavo Website Builder is already open on this site."));
    site::SiteLock command(home.folders());
    EXPECT_EQ(command.lockForCommand().message, site::SiteLock::OpenInWindowMessage());
}

} // namespace
