#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace generator {

// Appends one default page of a new site as a fresh record (nothing is kept from the slot's
// earlier page) and gives it a preview copy of the template's "index.html" when it has none.
site::Result AddTemplatePage(site::SiteState& state, const site::Folders& folders,
                             const QString& templateFolder, const QString& label,
                             const QString& fileName);

// The worker part of creating a site from the chosen template: four default pages from the
// template's sample pages (its "index.html" standing in for a missing one), the template's
// assets and the default picture in the working folder, the account and the page table
// saved, page "index" opened for editing. A failure is reported and leaves the site, its page
// files, design files and the stored values as they were.
site::Result CreateSiteRun(site::SiteState& state, const site::Folders& folders);

// The whole of creating a new site, as the start panel, the gallery's Next and "tavo new-site"
// do it: the typed name checked, the account reset for it, gallery entry galleryIndex chosen,
// and the site created (CreateSiteRun) in the library: the open site is kept there whole and
// opened again when the creation fails. A refused or failed creation leaves state as it was.
site::Result CreateNewSite(site::SiteState& state, const site::Folders& folders,
                           const QString& typedName, int galleryIndex);

// The worker's wait at the end of a creation that took elapsedMs: one faster than 2000 ms
// waits a further full 2000 ms, so the busy overlay stays up long enough to be read.
int NewSiteExtraWaitMs(qint64 elapsedMs);

} // namespace generator
