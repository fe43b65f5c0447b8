#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

// Unsaved changes outlive a crash or a kill: while the page in the editor has changes its page
// file lacks, a small marker beside the editing copy names that page, and the next start offers
// the editing copy back. A crash then costs at most the region that was open in the editor.

// The marker: WorkDir "editpage_.kept".
QString KeptChangesMarkerPath(const Folders& folders);

// The page in the editor now has unsaved changes: sets PageModified and (re)writes the marker
// for the current page, replacing it atomically. A marker that cannot be written costs only the
// offer after a crash, never the edit, so it is not reported.
void MarkPageModified(SiteState& state, const Folders& folders);

// The page in the editor has no unsaved changes any more (saved, or opened afresh from its
// file): clears PageModified and removes the marker.
void ClearPageModified(SiteState& state, const Folders& folders);

// The user chose not to save the changes: nothing is offered after a crash. PageModified is
// left as it is.
void ForgetKeptChanges(const Folders& folders);

// The page whose unsaved changes a run that ended without saving them left behind, empty when
// there is nothing to offer: no marker, no editing copy, or a page the site no longer has.
QString KeptChangesPage(const SiteState& state, const Folders& folders);

// Yes to the offer: the kept page becomes the open page, its editing copy is the kept one as
// it is, and it is marked modified and changed (so a save, then a publish, takes it along).
Result RestoreKeptChanges(SiteState& state, const Folders& folders);

// No to the offer: the marker and the kept editing copy go.
void DiscardKeptChanges(const Folders& folders);
