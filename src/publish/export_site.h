#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace publish {

// Writes the site as static files into folder (StaticSiteFiles, replacing files of those
// names) and WorkDir's "bin/" assets (files already in the folder's "bin/" are kept). The site
// itself is not touched. Succeeds with "Done Exporting."; a folder inside the working folder is
// refused, and a folder that cannot be written, a page file that is missing or a picture that
// cannot be copied is reported.
site::Result ExportSiteToFolder(const site::SiteState& state, const site::Folders& folders,
                                const QString& folder);

QString DoneExportingMessage();

} // namespace publish
