/*
 * Gathers the site as plain files: every page with extra head tags, the icon's files and, when the
 * site has an address, a sitemap and a robots file.
 */
#include "publish/static_site.h"

#include "publish/own_server_upload.h"
#include "publish/public_address.h"
#include "publish/site_discovery.h"
#include "publish/site_icon.h"
#include "publish/upload_items.h"

namespace publish {

QList<SiteFile> StaticSiteFiles(const site::SiteState& state, const site::Folders& folders,
                                net::UploadReport& report, QStringList* keptAsPublished) {
    const QString address = state.OwnFtpSettings.SiteAddress;
    const SiteIcon icon = MakeSiteIcon(state, folders);
    // Each page's HTML is made static and given the icon's links, plus the page's own address tags
    // when the site has an address. The rule captures icon and address by reference, and both live
    // through this call.
    const PagePutRule rule{false,
                           [&](const QString& html, int page) {
                               const QString text = StaticPageText(html);
                               QString tags = icon.headLinks;
                               if (!address.isEmpty())
                                   tags += AddressHeadTags(
                                       text, PageAddress(address, state.PageSelector.at(page)),
                                       state.Pages[page].Label_);
                               return WithHeadTags(text, tags);
                           },
                           QStringLiteral(".html")};
    QList<SiteFile> files = PublishedPageFiles(state, folders, rule, report, keptAsPublished);
    files += icon.files;
    if (!address.isEmpty()) {
        const QByteArray sitemap = SitemapXml(state, folders, address);
        if (!sitemap.isEmpty())
            files << SiteFile{QStringLiteral("sitemap.xml"), sitemap};
        // robots.txt is written whenever there is an address and is told whether a sitemap went
        // out, since an empty sitemap is left out.
        files << SiteFile{QStringLiteral("robots.txt"), RobotsTxt(address, !sitemap.isEmpty())};
    }
    return files;
}

} // namespace publish
