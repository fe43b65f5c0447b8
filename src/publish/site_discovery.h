#pragma once

#include "site/folders.h"
#include "site/site_state.h"

#include <QByteArray>
#include <QString>

namespace publish {

// What lets search engines and shared links find the published site, with its address
// ("https://www.example.com/", as NormaliseSiteAddress gives it).

// The sitemap (sitemaps.org 0.9): every page shown in the menu, in menu order, with its
// address and the day its file last changed. Empty when the menu shows no page.
QByteArray SitemapXml(const site::SiteState& state, const site::Folders& folders,
                      const QString& siteAddress);

// Lets every robot in and names the sitemap when there is one.
QByteArray RobotsTxt(const QString& siteAddress, bool withSitemap);

// The head tags of a page published at pageAddress: its canonical address and its Open Graph
// title and description (from its Page Properties, the label standing in for a missing title)
// and picture (its first one, as an absolute address).
QString AddressHeadTags(const QString& html, const QString& pageAddress, const QString& label);

// html with tags put in front of its "</head>"; unchanged when it has none.
QString WithHeadTags(const QString& html, const QString& tags);

} // namespace publish
