#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace generator {

// Rebuilds every page file from the chosen template's "index.html" carrying the page's
// regions 1 to 4 and its own head, and sets Changed. A page that lacks one of the four
// regions keeps its own text, with only its head rewritten. Preview copies are not touched.
// Stops at the first page it cannot read or write.
site::Result ApplyTemplateToPages(site::SiteState& state, const site::Folders& folders);

// Giving the site the design of gallery entry galleryIndex, as the gallery's Save and
// "tavo apply-template" do it: the template's assets, every page rebuilt, the menus
// regenerated with exactly the pages whose ShowInMenu is false hidden, page "index" opened
// for editing, the account (with SelectedTemplateIndex) and the page table (with the pages
// marked changed) saved. All or nothing: a failure is reported and leaves the page files, the
// design files, the store and state (its design index included) as they were. (The save lock
// is the window's.)
site::Result ApplyTemplate(site::SiteState& state, const site::Folders& folders, int galleryIndex);

} // namespace generator
