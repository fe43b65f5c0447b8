#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QList>
#include <functional>

namespace generator {

// Every page file carries its own copy of the site's menus. They are rebuilt from the sample
// items of the template's model pages ("index.html", "about-us.html", "contact-us.html"):
// the first page gets the home item's markup, the last the contact-us item's, and each page
// its own item in the current-page form of its model.

// What a regeneration did, for measuring it.
struct MenuRunStats {
    int modelFilesRead = 0;
    int pageFilesWritten = 0;
    qint64 bytesWritten = 0;
};

// Told before each page is looked at (done pages of total) and once at the end, on the thread
// that runs the regeneration.
using MenuProgress = std::function<void(int done, int total)>;

// Rebuilds the main menu and the second menu of every page from the current order, labels
// and file names, and sets Changed of every page written; a page whose menus come out as they
// were is not written. The main-menu items of pages whose
// ShowInMenu is false come out hidden, so the menus agree with the page list.
// Each model page is read once per run. A page whose file is missing is left missing.
// Does not save the page table.
site::Result RegenerateMenus(site::SiteState& state, const site::Folders& folders,
                             MenuRunStats* stats = nullptr, const MenuProgress& progress = {});
// The same for the pages of the given indexes only (all of them when the list is empty).
site::Result RegenerateMenusOf(site::SiteState& state, const site::Folders& folders,
                               const QList<int>& only, MenuRunStats* stats = nullptr,
                               const MenuProgress& progress = {});

// Hides page k's item in every page (when its ShowInMenu is false or forceHide is set) by
// turning its text into a comment, or shows it again. Only the menu part of a page (after
// "sys_navigation") is searched; a page without the item is left unchanged. Does not save
// the page table.
site::Result SetMenuItemVisibility(site::SiteState& state, const site::Folders& folders, int k,
                                   bool forceHide, const MenuProgress& progress = {});

} // namespace generator
