#include "pages/page_list_operations.h"

#include "generator/menus.h"
#include "generator/result_chain.h"
#include "generator/template_library.h"
#include "library/site_operation.h"
#include "pages/page_operations.h"
#include "site/page_table.h"
#include "site/settings_store.h"

namespace {

Result noSuchRow(int row) {
    return Result::failure(QStringLiteral("There is no page in row %1.").arg(row));
}

bool isRow(const SiteState& state, int row) {
    return row >= 0 && row < state.pageCount();
}

} // namespace

Result TogglePageMenuVisibility(SiteState& state, const Folders& folders, int k,
                                const MenuProgress& progress) {
    if (!isRow(state, k))
        return noSuchRow(k);
    SiteOperation op(&state, folders, QStringLiteral("Show or Hide Page"));
    if (!op.begun())
        return op.begun();
    state.Pages[k].ShowInMenu = !state.Pages[k].ShowInMenu;
    const Result shown = SetMenuItemVisibility(state, folders, k, false, progress);
    const Result saved = SavePages(state, folders);
    return op.finish(FirstFailure(FirstFailure(shown, saved), RefreshEditingCopy(state, folders)));
}

Result DeletePageInList(SiteState& state, const Folders& folders, int k,
                        const MenuProgress& progress) {
    if (!isRow(state, k))
        return noSuchRow(k);
    const QString open = state.CurrentPageFileName;
    const int selected = state.SelectedPageIndex;
    const int count = state.pageCount();
    SelectPage(state, k);
    const Result deleted = DeletePage(state, folders, progress);
    if (!deleted && state.pageCount() == count) {
        state.CurrentPageFileName = open;
        state.SelectedPageIndex = selected;
    }
    return deleted;
}

Result MovePageInList(SiteState& state, const Folders& folders, int from, int to,
                      const MenuProgress& progress) {
    if (!isRow(state, from))
        return noSuchRow(from);
    if (!isRow(state, to))
        return noSuchRow(to);
    // A row dropped where it was: no page is rewritten or marked changed.
    if (from == to)
        return Result::success();
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const Result design = CheckSiteDesign(state, folders); !design)
        return design;
    SiteOperation op(&state, folders, QStringLiteral("Move Page"));
    if (!op.begun())
        return op.begun();
    MovePage(state, from, to);
    state.SelectedPageIndex = -1;
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}
