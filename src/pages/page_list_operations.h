#pragma once

#include "generator/menus.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace pages {

// The page list's own operations, behind its show/hide tick and its row drag. Those that
// rewrite every page's menu tell progress of each page.

// Flips page k's ShowInMenu, hides or shows its item in every page, saves the page table.
site::Result TogglePageMenuVisibility(site::SiteState& state, const site::Folders& folders, int k,
                                      const generator::MenuProgress& progress = {});

// Row from dropped on row to: the pages between shift, the selector is rebuilt with no
// selected row, the page table is saved and the menus regenerated in the new order. A row
// dropped on itself changes nothing.
site::Result MovePageInList(site::SiteState& state, const site::Folders& folders, int from, int to,
                            const generator::MenuProgress& progress = {});

// The delete icon of row k, confirmed: page k is deleted as the open page is, and page 0
// opened. A deletion that is refused leaves the editor on the page it had.
site::Result DeletePageInList(site::SiteState& state, const site::Folders& folders, int k,
                              const generator::MenuProgress& progress = {});

} // namespace pages
