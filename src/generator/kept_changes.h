#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace generator {

// Unsaved changes outlive a crash or a kill: while the page in the editor has changes its page
// file lacks, a small marker beside the editing copy names that page, and the next start offers
// the editing copy back. While a region is open in the region editor, its content is kept beside
// them every few seconds, and the offer brings it back into the editing copy too: a crash costs
// at most the last few seconds of typing.

// The marker: WorkDir "editpage_.kept".
QString KeptChangesMarkerPath(const site::Folders& folders);

// The page in the editor now has unsaved changes: sets PageModified and (re)writes the marker
// for the current page, replacing it atomically. A marker that cannot be written costs only the
// offer after a crash, never the edit, so it is not reported.
void MarkPageModified(site::SiteState& state, const site::Folders& folders);

// The page in the editor has no unsaved changes any more (saved, or opened afresh from its
// file): clears PageModified and removes the marker.
void ClearPageModified(site::SiteState& state, const site::Folders& folders);

// The user chose not to save the changes: nothing is offered after a crash (the marker and a
// kept region go). PageModified is left as it is.
void ForgetKeptChanges(const site::Folders& folders);

// The kept content of the open region: WorkDir "editpage_.region".
QString KeptRegionPath(const site::Folders& folders);

// Keeps html as the content of region n, open in the region editor, replacing what was kept
// before in one step. Like the marker, a keep that cannot be written is not reported.
void KeepOpenRegion(const site::Folders& folders, int n, const QString& html);

// The region editor has closed (its content went into the editing copy, or was dropped).
void ForgetOpenRegion(const site::Folders& folders);

// The page whose unsaved changes a run that ended without saving them left behind, empty when
// there is nothing to offer: no marker, no editing copy, or a page the site no longer has.
QString KeptChangesPage(const site::SiteState& state, const site::Folders& folders);

// Yes to the offer: the kept page becomes the open page, its editing copy is the kept one with
// the region that was open put back in, and it is marked modified and changed (so a save, then
// a publish, takes it along).
site::Result RestoreKeptChanges(site::SiteState& state, const site::Folders& folders);

// No to the offer: the marker, the kept region and the kept editing copy go.
void DiscardKeptChanges(const site::Folders& folders);

} // namespace generator
