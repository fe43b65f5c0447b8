#pragma once

#include "net/upload_report.h"
#include "publish/site_file.h"
#include "site/folders.h"
#include "site/site_state.h"

namespace publish {

// The site as static files, for a server of the user's own and for a folder: every page as
// "FileName.html" (".php" links made ".html"; its head given the site icon's links and, with
// the site's address, the page's own address and Open Graph tags), the pictures the pages use,
// the site icon's files and, with an address, "sitemap.xml" and "robots.txt". The address is
// OwnFtpSettings.SiteAddress. A page whose file is missing is reported and left out, and so is
// a page the login could not bring back (its path goes to keptAsPublished, when given).
QList<SiteFile> StaticSiteFiles(const site::SiteState& state, const site::Folders& folders,
                                net::UploadReport& report, QStringList* keptAsPublished = nullptr);

} // namespace publish
