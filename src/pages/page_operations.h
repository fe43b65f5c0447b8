#pragma once

#include "generator/menus.h"
#include "generator/page_head.h"
#include "pages/page_name_fields.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace pages {

// What the page dialogs' OK does. Each acts on the page open in the editor
// (CurrentPageFileName), saves the page table and regenerates the menus as its dialog does,
// and on a refused check changes nothing and says which field to focus.

// The open page's editing copy read afresh from its page file (after its menus changed), so
// the editor shows them and a later save cannot write the old ones back. Unsaved changes to its
// regions are carried over.
site::Result RefreshEditingCopy(const site::SiteState& state, const site::Folders& folders);

// The menus of every page rebuilt, then the page table saved with the pages marked changed and
// the editing copy refreshed; progress is told of each page.
site::Result RegenerateMenusAndSavePages(site::SiteState& state, const site::Folders& folders,
                                         const generator::MenuProgress& progress = {});

// The quick checks of New Page's and Save Page As's fields (CheckPageNameFields, and room for
// one more page), which the operations make first; the window makes them before it hands a
// large site's operation to the worker.
site::Result CheckNewPageFields(const site::SiteState& state, PageNameFields& fields);
// The same for Rename Page's fields, of the open page: the home page keeps its file name.
site::Result CheckRenamePageFields(const site::SiteState& state, PageNameFields& fields);

// These rewrite every page's menu and tell progress of each page.

// A new page from the template's "index.html", opened for editing. Its record starts fresh,
// with the head values of its file.
site::Result NewPage(site::SiteState& state, const site::Folders& folders, PageNameFields& fields,
                     const generator::MenuProgress& progress = {});

// A copy of the open page, unsaved changes included, under a new name; the editor goes on
// with the copy. The record takes New Page's flags and the copied page's head values.
site::Result SavePageAs(site::SiteState& state, const site::Folders& folders,
                        PageNameFields& fields, const generator::MenuProgress& progress = {});

// New file name (the home page keeps its own) and label of the open page. A file left over
// under the new name by an earlier site is replaced; a page file that cannot be renamed is
// reported and nothing changes.
site::Result RenamePage(site::SiteState& state, const site::Folders& folders,
                        PageNameFields& fields, const generator::MenuProgress& progress = {});

// Deletes the open page and its files and opens page 0. The home page is refused.
site::Result DeletePage(site::SiteState& state, const site::Folders& folders,
                        const generator::MenuProgress& progress = {});

// The open page's head as its file has it, for the Page Properties fields.
generator::TPageHead OpenPageHead(const site::SiteState& state, const site::Folders& folders);

// New head values for the open page: written into its record, its editing copy and its page
// file; the page table is saved so the record keeps them.
site::Result SetPageProperties(site::SiteState& state, const site::Folders& folders,
                               const generator::TPageHead& head);

} // namespace pages
