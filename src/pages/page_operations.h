#pragma once

#include "generator/menus.h"
#include "generator/page_head.h"
#include "pages/page_name_fields.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

// What the page dialogs' OK does. Each acts on the page open in the editor
// (CurrentPageFileName), saves the page table and regenerates the menus as its dialog does,
// and on a refused check changes nothing and says which field to focus.

// The open page's editing copy read afresh from its page file (after its menus changed), so
// the editor shows them and a later save cannot write the old ones back. Unsaved changes to its
// regions are carried over.
Result RefreshEditingCopy(const SiteState& state, const Folders& folders);

// The menus of every page rebuilt, then the page table saved with the pages marked changed and
// the editing copy refreshed; progress is told of each page.
Result RegenerateMenusAndSavePages(SiteState& state, const Folders& folders,
                                   const MenuProgress& progress = {});

// The quick checks of New Page's and Save Page As's fields (CheckPageNameFields, and room for
// one more page), which the operations make first; the window makes them before it hands a
// large site's operation to the worker.
Result CheckNewPageFields(const SiteState& state, PageNameFields& fields);
// The same for Rename Page's fields, of the open page: the home page keeps its file name.
Result CheckRenamePageFields(const SiteState& state, PageNameFields& fields);

// These rewrite every page's menu and tell progress of each page.

// A new page from the template's "index.html", opened for editing. Its record starts fresh,
// with the head values of its file.
Result NewPage(SiteState& state, const Folders& folders, PageNameFields& fields,
               const MenuProgress& progress = {});

// A copy of the open page, unsaved changes included, under a new name; the editor goes on
// with the copy. The record takes New Page's flags and the copied page's head values.
Result SavePageAs(SiteState& state, const Folders& folders, PageNameFields& fields,
                  const MenuProgress& progress = {});

// New file name (the home page keeps its own) and label of the open page. A file left over
// under the new name by an earlier site is replaced; a page file that cannot be renamed is
// reported and nothing changes.
Result RenamePage(SiteState& state, const Folders& folders, PageNameFields& fields,
                  const MenuProgress& progress = {});

// Deletes the open page and its files and opens page 0. The home page is refused.
Result DeletePage(SiteState& state, const Folders& folders, const MenuProgress& progress = {});

// The open page's head as its file has it, for the Page Properties fields.
TPageHead OpenPageHead(const SiteState& state, const Folders& folders);

// New head values for the open page: written into its record, its editing copy and its page
// file; the page table is saved so the record keeps them.
Result SetPageProperties(SiteState& state, const Folders& folders, const TPageHead& head);
