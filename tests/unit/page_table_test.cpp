/*
 * Tests the page table in SiteState on its own, without files. The tests cover appending up to
 * PageCapacity, deleting and moving whole records, finding a page and selecting it. siteWith makes
 * the records differ in label, flags and heading, so comparing whole records catches a slot that
 * was only partly copied.
 */
#include "site/page_table.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Each page takes the slot AppendPage reports. Slot 0 is the home page and even slots are marked
// changed.
site::SiteState siteWith(const QStringList& fileNames) {
    site::SiteState state;
    for (const QString& name : fileNames) {
        int slot = -1;
        EXPECT_TRUE(site::AppendPage(state, name, &slot));
        state.Pages[slot].Label_ = name.toUpper();
        state.Pages[slot].IsHomePage = slot == 0;
        state.Pages[slot].Changed = slot % 2 == 0;
        state.Pages[slot].Heading = "heading of " + name;
    }
    return state;
}

// Reads raw slots, including those past pageCount, so the records can be checked directly and not
// only through the selector.
QStringList slotNames(const site::SiteState& state, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << state.Pages[i].FileName;
    return names;
}

TEST(PageTable, AppendFillsTheNextSlotAndRefusesBeyondCapacity) {
    site::SiteState state;
    for (int i = 0; i < site::PageCapacity; ++i)
        ASSERT_TRUE(site::AppendPage(state, QString::number(i)));
    EXPECT_EQ(state.pageCount(), site::PageCapacity);
    // The page appended 1001st is named "1000", so the table holds at least 1001 pages.
    EXPECT_EQ(state.Pages[1000].FileName, "1000");

    const site::Result refused = site::AppendPage(state, "one-too-many");
    EXPECT_FALSE(refused.ok);
    // A full table is refused with the capacity message and keeps its last page.
    EXPECT_EQ(refused.message, site::PageCapacityMessage());
    EXPECT_EQ(state.pageCount(), site::PageCapacity);
    EXPECT_EQ(state.PageSelector.last(), "1000");
}

TEST(PageTable, DeleteShiftsWholeRecordsAndSelectsTheFirstPage) {
    site::SiteState state = siteWith({"index", "a", "b", "c"});
    const site::TSitePage formerB = state.Pages[2];
    site::SelectPage(state, 1);
    site::DeleteCurrentPage(state);

    EXPECT_EQ(state.PageSelector, QStringList({"index", "b", "c"}));
    EXPECT_EQ(state.Pages[1], formerB);
    EXPECT_EQ(state.SelectedPageIndex, 0);
    EXPECT_EQ(state.CurrentPageFileName, "index");
    // The vacated slot is not cleared.
    EXPECT_EQ(state.Pages[3].FileName, "c");
}

TEST(PageTable, DeletingTheLastPageCopiesNothing) {
    site::SiteState state = siteWith({"index", "a", "b"});
    const site::TSitePage formerB = state.Pages[2];
    site::SelectPage(state, 2);
    site::DeleteCurrentPage(state);
    EXPECT_EQ(state.PageSelector, QStringList({"index", "a"}));
    EXPECT_EQ(state.Pages[2], formerB);
}

TEST(PageTable, MoveShiftsTheRecordsBetweenAndRebuildsTheSelector) {
    struct Case {
        int from, to;
        QStringList order;
    };
    const Case cases[] = {
        {4, 1, {"index", "d", "a", "b", "c"}}, {1, 3, {"index", "b", "c", "a", "d"}},
        {0, 4, {"a", "b", "c", "d", "index"}}, {2, 2, {"index", "a", "b", "c", "d"}},
        {1, 9, {"index", "a", "b", "c", "d"}}, // outside the table: nothing moves
    };
    for (const Case& c : cases) {
        site::SiteState state = siteWith({"index", "a", "b", "c", "d"});
        // For the out-of-range case, slot 0 only gives `moved` a value; the record check below is
        // skipped for that case.
        const site::TSitePage moved = state.Pages[c.from < 5 ? c.from : 0];
        site::MovePage(state, c.from, c.to);
        EXPECT_EQ(state.PageSelector, c.order) << c.from << "->" << c.to;
        EXPECT_EQ(slotNames(state, 5), c.order);
        if (c.to < 5 && c.from != c.to) {
            EXPECT_EQ(state.Pages[c.to], moved);
        }
    }
}

TEST(PageTable, FindAndSelect) {
    site::SiteState state = siteWith({"index", "about-us"});
    EXPECT_EQ(site::FindPage(state, "about-us"), 1);
    // FindPage matches case-sensitively, so a differently cased name is not found.
    EXPECT_EQ(site::FindPage(state, "About-Us"), -1);
    site::SelectPage(state, 1);
    EXPECT_EQ(state.CurrentPageFileName, "about-us");
    // Clearing the selector also clears the current page name.
    site::ClearPageSelector(state);
    EXPECT_EQ(state.pageCount(), 0);
    EXPECT_EQ(state.CurrentPageFileName, "");
}

} // namespace
