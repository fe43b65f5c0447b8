/*
 * Keeps the page selector (the file names in order) and the fixed array of page slots in step, so
 * that after each operation here row i of the selector names Pages[i].FileName. The selector's
 * size is the page count. Appending to the selector therefore determines the new slot, and
 * emptying it ends the table without touching the slots.
 */
#include "site/page_table.h"

namespace site {

QString PageCapacityMessage() {
    return QStringLiteral("A site can have at most %1 pages.").arg(PageCapacity);
}

Result AppendPage(SiteState& state, const QString& fileName, int* slotIndex) {
    if (state.pageCount() >= PageCapacity)
        return Result::failure(PageCapacityMessage());
    // The selector grows first because pageCount() is its size, so the new slot is the new last
    // row: with 3 pages before, slot is 3.
    state.PageSelector.append(fileName);
    const int slot = state.pageCount() - 1;
    state.Pages[slot].FileName = fileName;
    if (slotIndex)
        *slotIndex = slot;
    return Result::success();
}

void DeleteCurrentPage(SiteState& state) {
    const int count = state.pageCount();
    const int current = state.SelectedPageIndex;
    if (current < 0 || current >= count)
        return;
    // Shifts the later records down one. With count 4 and current 1, slots 2 and 3 move into 1 and
    // 2, and slot 3 keeps its copy.
    for (int i = current; i <= count - 2; ++i)
        state.Pages[i] = state.Pages[i + 1];
    state.PageSelector.removeAt(current);
    // After the only page is removed, index 0 is out of range, so SelectPage clears the selection
    // instead.
    SelectPage(state, 0);
}

void MovePage(SiteState& state, int from, int to) {
    const int count = state.pageCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const TSitePage moved = state.Pages[from];
    if (from < to) {
        for (int i = from; i < to; ++i)
            state.Pages[i] = state.Pages[i + 1];
    } else {
        for (int i = from; i > to; --i)
            state.Pages[i] = state.Pages[i - 1];
    }
    state.Pages[to] = moved;
    // The shifts move only records, so every row of the selector is rewritten from its slot's
    // FileName to match the new order.
    for (int i = 0; i < count; ++i)
        state.PageSelector[i] = state.Pages[i].FileName;
}

int FindPage(const SiteState& state, const QString& fileName) {
    return int(state.PageSelector.indexOf(fileName));
}

void SelectPage(SiteState& state, int index) {
    if (index < 0 || index >= state.pageCount()) {
        state.SelectedPageIndex = -1;
        state.CurrentPageFileName.clear();
        return;
    }
    state.SelectedPageIndex = index;
    state.CurrentPageFileName = state.PageSelector.at(index);
}

void ClearPageSelector(SiteState& state) {
    state.PageSelector.clear();
    state.SelectedPageIndex = -1;
    state.CurrentPageFileName.clear();
}

} // namespace site
