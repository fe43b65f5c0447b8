// A process killed while it saves the page table must leave a store that loads either the
// old table or the new one, never a mix of both.
#include "site/page_table.h"
#include "site/settings_store.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

site::SiteState tableOf(int pages, const QString& tag) {
    site::SiteState state;
    state.Account.UnixName = "crash-test";
    for (int i = 0; i < pages; ++i) {
        int slot = 0;
        EXPECT_TRUE(site::AppendPage(state, QStringLiteral("%1-page-%2").arg(tag).arg(i), &slot));
        site::TSitePage& p = state.Pages[slot];
        p.Label_ = tag + " label";
        p.WindowTitle = tag + " title";
        p.Description = tag + QString(200, QLatin1Char('d'));
        p.Keywords = tag + " keywords";
        p.Heading = tag;
        p.Text1 = p.Text2 = p.Text3 = p.Text4 = p.Text5 = p.Text6 = tag + " text";
        p.ShowInMenu = true;
        p.Changed = tag == "new";
    }
    return state;
}

// The whole table is one of the two, field by field.
void expectWholeTable(const site::SiteState& loaded, const site::SiteState& a,
                      const site::SiteState& b) {
    const site::SiteState& expected = loaded.pageCount() == a.pageCount() ? a : b;
    ASSERT_EQ(loaded.PageSelector, expected.PageSelector);
    for (int i = 0; i < expected.pageCount(); ++i)
        ASSERT_EQ(loaded.Pages[i], expected.Pages[i]) << "page " << i;
}

TEST(StoreCrash, KillDuringSavePagesLeavesTheOldOrTheNewTable) {
    TempHome home;
    const site::SiteState oldTable = tableOf(site::PageCapacity, "old");
    const site::SiteState newTable = tableOf(700, "new");
    ASSERT_TRUE(site::SaveAccount(oldTable, home.folders()));
    ASSERT_TRUE(site::SavePages(oldTable, home.folders()));

    for (int round = 0; round < 10; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n)
                (void)site::SavePages(n % 2 ? oldTable : newTable, home.folders());
            _exit(0);
        }
        // Each round kills the writer at another point of its save.
        usleep(useconds_t(40000 + round * 37000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        site::SiteState loaded;
        site::LoadAccount(loaded, home.folders());
        ASSERT_TRUE(site::LoadSite(loaded, home.folders())) << "round " << round;
        expectWholeTable(loaded, oldTable, newTable);
    }
}

} // namespace
