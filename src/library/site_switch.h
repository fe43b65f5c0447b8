#pragma once

#include "site/folders.h"
#include "site/result.h"

namespace library {

// Moving sites in and out of the open place (the working folder and the settings store).
// Every move is recorded in the journal first and made of renames and whole-file writes, each
// step checking whether it is done already, so carrying a cut-off move on from its start
// finishes it: a crash at any moment leaves one whole site open and every other one whole in
// the library, never a mix and never a missing site.

// Carries out a switch: site from (0: none) is put into the library whole, site to (0: none)
// brought out into the open place, whose store is then empty when to is 0. Safe to repeat.
[[nodiscard]] site::Result CarryOutSwitch(const site::Folders& folders, int from, int to);

// Opens stored site n, putting the open one into the library first; nothing changes when n is
// open already. A version of the site put away should be kept by the caller first.
[[nodiscard]] site::Result SwitchToSite(const site::Folders& folders, int n);

// The start of making a new site (New Site, login, restoring a backup): the open site, if any,
// goes into the library, and the open place is left empty for the new site, numbered *number.
// Until FinishCreatingSite, a crash or AbandonCreatingSite brings the earlier site back.
[[nodiscard]] site::Result BeginCreatingSite(const site::Folders& folders, int* number);
// The new site is whole: it becomes the open site under name.
[[nodiscard]] site::Result FinishCreatingSite(const site::Folders& folders, int number,
                                              const QString& name);
// The new site could not be made: it goes, and the site open before is open again.
void AbandonCreatingSite(const site::Folders& folders);

} // namespace library
