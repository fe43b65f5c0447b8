/*
 * Runs the page-list actions of showing or hiding, deleting and moving a page by its row. Each
 * action first checks that its row is in range and otherwise fails with "There is no page in row
 * N." Toggling and moving run inside a library::SiteOperation named for the action: it must be
 * begun before any change, and it is finished with the combined result. Deleting works by
 * selecting the row and calling DeletePage, then puts the earlier selection back if nothing was
 * removed.
 */
#include "pages/page_list_operations.h"

#include "generator/menus.h"
#include "generator/result_chain.h"
#include "generator/template_library.h"
#include "library/site_operation.h"
#include "pages/page_operations.h"
#include "site/page_table.h"
#include "site/settings_store.h"

namespace pages {

namespace {

site::Result noSuchRow(int row) {
    return site::Result::failure(QStringLiteral("There is no page in row %1.").arg(row));
}

bool isRow(const site::SiteState& state, int row) {
    return row >= 0 && row < state.pageCount();
}

} // namespace

site::Result TogglePageMenuVisibility(site::SiteState& state, const site::Folders& folders, int k,
                                      const generator::MenuProgress& progress) {
    if (!isRow(state, k))
        return noSuchRow(k);
    library::SiteOperation op(&state, folders, QStringLiteral("Show or Hide Page"));
    // If the operation cannot begin, its result is returned and no page is touched.
    if (!op.begun())
        return op.begun();
    // The flag is flipped before the menu update, which works from it. The menu update, the save
    // and the refresh all run even if one fails, and the nested FirstFailure returns the earliest
    // failure in that order.
    state.Pages[k].ShowInMenu = !state.Pages[k].ShowInMenu;
    const site::Result shown = generator::SetMenuItemVisibility(state, folders, k, false, progress);
    const site::Result saved = site::SavePages(state, folders);
    return op.finish(generator::FirstFailure(generator::FirstFailure(shown, saved),
                                             RefreshEditingCopy(state, folders)));
}

site::Result DeletePageInList(site::SiteState& state, const site::Folders& folders, int k,
                              const generator::MenuProgress& progress) {
    if (!isRow(state, k))
        return noSuchRow(k);
    const QString open = state.CurrentPageFileName;
    const int selected = state.SelectedPageIndex;
    const int count = state.pageCount();
    // DeletePage works on the selected page, so the row is selected first.
    site::SelectPage(state, k);
    const site::Result deleted = DeletePage(state, folders, progress);
    // The selection is restored only when the delete failed and the page count is unchanged. If a
    // page went despite the failure, the old index could point at a different page.
    if (!deleted && state.pageCount() == count) {
        state.CurrentPageFileName = open;
        state.SelectedPageIndex = selected;
    }
    return deleted;
}

site::Result MovePageInList(site::SiteState& state, const site::Folders& folders, int from, int to,
                            const generator::MenuProgress& progress) {
    if (!isRow(state, from))
        return noSuchRow(from);
    if (!isRow(state, to))
        return noSuchRow(to);
    // A row dropped where it was: no page is rewritten or marked changed.
    if (from == to)
        return site::Result::success();
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design)
        return design;
    library::SiteOperation op(&state, folders, QStringLiteral("Move Page"));
    if (!op.begun())
        return op.begun();
    site::MovePage(state, from, to);
    // The selection is cleared rather than kept on a row that may now hold a different page.
    state.SelectedPageIndex = -1;
    // The menus are rebuilt and the pages saved to match the new order, and their result finishes
    // the operation.
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}

} // namespace pages
