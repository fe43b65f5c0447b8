#pragma once

#include "service/service_config.h"
#include "service/service_urls.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QStringList>

namespace service {

// What a login brought back of a hosted site into a folder beside WorkDir, before anything of
// the open site changes.
struct RestoredSite {
    QStringList files;               // the names of the files in the folder
    QStringList pagesNotRestored;    // pages the service could not send
    QStringList picturesNotRestored; // pictures the pages show that could not be fetched
    int templateNumber = 0; // the design the pages were published with (folder number), or 0
};

// Removes the service's template asset addresses (templates 0 to 150) from a fetched page.
QString StripServiceTemplateAddresses(QString page, const ServiceConfig& config);

// Fetches every page of site's page list into folder (the service's design addresses turned
// back into "bin/"), then every picture "tavo_imgN.jpg" those pages show, so the next new
// picture cannot take the name of a live one. proof lets the owner fetch a site that is
// switched off. A page or picture the service cannot send is listed, not written.
site::Result FetchHostedSite(const site::SiteState& site, const ServiceConfig& config,
                             const ServiceProof& proof, const QString& folder,
                             RestoredSite& restored);

// Writes each page that could not be brought back into folder: the design's own page with the
// page's head and the mark that keeps every publish from sending it (unrestored_page.h).
site::Result WriteUnrestoredPages(const site::SiteState& site, const site::Folders& folders,
                                  const QString& folder, RestoredSite& restored);

// What the person is told after a login that could not bring everything back; empty when
// nothing is missing.
QString NotRestoredMessage(const RestoredSite& restored);

} // namespace service
