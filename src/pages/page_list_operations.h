#pragma once

#include "generator/menus.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

// The page list's own operations, behind its show/hide tick and its row drag. Those that
// rewrite every page's menu tell progress of each page.

// Flips page k's ShowInMenu, hides or shows its item in every page, saves the page table.
Result TogglePageMenuVisibility(SiteState& state, const Folders& folders, int k,
                                const MenuProgress& progress = {});

// Row from dropped on row to: the pages between shift, the selector is rebuilt with no
// selected row, the page table is saved and the menus regenerated in the new order. A row
// dropped on itself changes nothing.
Result MovePageInList(SiteState& state, const Folders& folders, int from, int to,
                      const MenuProgress& progress = {});

// The delete icon of row k, confirmed: page k is deleted as the open page is, and page 0
// opened. A deletion that is refused leaves the editor on the page it had.
Result DeletePageInList(SiteState& state, const Folders& folders, int k,
                        const MenuProgress& progress = {});
