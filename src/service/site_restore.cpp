/*
 * Brings a hosted site back from the service into a folder: each page of the site's list is
 * downloaded with the owner's proof, read, scanned for the design number and the pictures it
 * shows, stripped of the service's template addresses and written back. The pictures are fetched
 * after all pages, and pages the service could not send are later written by WriteUnrestoredPages
 * as placeholders built from the selected design. RestoredSite collects the files written, what
 * was missing and the design number, and NotRestoredMessage turns the missing lists into the text
 * shown.
 */
#include "service/site_restore.h"

#include "generator/page_head.h"
#include "generator/template_library.h"
#include "generator/unrestored_page.h"
#include "service/service_request.h"
#include "site/text_file.h"

#include <QRegularExpression>

namespace service {

namespace {

// Template numbers 0 to 150 are the ones whose addresses are stripped.
constexpr int HighestServiceTemplate = 150;

// The design number of the service's design addresses in a published page, or 0.
int publishedTemplateNumber(const QString& page, const ServiceConfig& config) {
    const QRegularExpression address(
        QRegularExpression::escape(config.ServiceBaseUrl + QStringLiteral("/zeb/templates/")) +
        QStringLiteral("([0-9]{1,3})/"));
    const QRegularExpressionMatch match = address.match(page);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The pictures of the site a page shows, "tavo_img1.jpg" and on, without gaps or not.
void collectPictures(const QString& page, QStringList& pictures) {
    static const QRegularExpression picture(QStringLiteral("tavo_img[0-9]{1,4}\\.jpg"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : picture.globalMatch(page)) {
        const QString name = match.captured(0).toLower();
        if (!pictures.contains(name))
            pictures << name;
    }
}

} // namespace

// Each address ends in "/", so removing template 1's address leaves template 12's intact, and each
// removal keeps the path after it, e.g. ".../zeb/templates/12/style.css" becomes "style.css".
QString StripServiceTemplateAddresses(QString page, const ServiceConfig& config) {
    for (int n = 0; n <= HighestServiceTemplate; ++n)
        page.remove(ServiceTemplateUrl(config, n), Qt::CaseSensitive);
    return page;
}

// A page that cannot be downloaded is only listed, but a failure to read or rewrite a downloaded
// page ends the whole fetch at once, leaving the files already written in the folder and in
// restored.files.
site::Result FetchHostedSite(const site::SiteState& site, const ServiceConfig& config,
                             const ServiceProof& proof, const QString& folder,
                             RestoredSite& restored) {
    const QString unixName = site.Account.UnixName;
    QStringList pictures;
    for (int i = 0; i < site.pageCount(); ++i) {
        const QString name = site.PageSelector.at(i) + QStringLiteral(".html");
        const QString path = folder + name;
        if (!net::DownloadUrlToFile(PublishedPageUrl(config, unixName, site.PageSelector.at(i)),
                                    path, config.Timeouts, ProofLogin(proof))) {
            restored.pagesNotRestored << site.PageSelector.at(i);
            continue;
        }
        QString page;
        if (const site::Result read = site::LoadTextFile(path, page); !read)
            return read;
        // The design number is taken from the first page that names one; later pages are still
        // scanned only for pictures.
        if (restored.templateNumber == 0)
            restored.templateNumber = publishedTemplateNumber(page, config);
        // Pictures are collected before stripping, from the page as published.
        collectPictures(page, pictures);
        if (const site::Result written =
                site::SaveTextFile(StripServiceTemplateAddresses(page, config), path);
            !written)
            return written;
        restored.files << name;
    }
    // Runs after every page, so each picture shown by several pages is fetched once.
    for (const QString& picture : pictures) {
        if (net::DownloadUrlToFile(HostedPictureUrl(config, unixName, picture), folder + picture,
                                   config.Timeouts, ProofLogin(proof)))
            restored.files << picture;
        else
            restored.picturesNotRestored << picture;
    }
    return site::Result::success();
}

// Writes nothing for pages that were fetched; it reads the design's index.html once and reuses it
// for every missing page.
site::Result WriteUnrestoredPages(const site::SiteState& site, const site::Folders& folders,
                                  const QString& folder, RestoredSite& restored) {
    const QString design = generator::SelectedTemplateFolder(site, folders);
    // Without a selected design a bare page stands in as the model.
    QString model = QStringLiteral("<html><head><title></title></head><body></body></html>\r\n");
    if (!design.isEmpty())
        if (const site::Result read =
                site::LoadTextFile(design + QStringLiteral("index.html"), model);
            !read)
            return read;
    for (int i = 0; i < site.pageCount(); ++i) {
        if (!restored.pagesNotRestored.contains(site.PageSelector.at(i)))
            continue;
        const QString name = site.PageSelector.at(i) + QStringLiteral(".html");
        const QString page =
            generator::WithUnrestoredMark(generator::WritePageHead(model, site.Pages[i]));
        if (const site::Result written = site::SaveTextFile(page, folder + name); !written)
            return written;
        restored.files << name;
    }
    return site::Result::success();
}

// Pages and pictures each get one sentence, names joined by ", " and the sentences by a space;
// with neither list filled the result is empty.
QString NotRestoredMessage(const RestoredSite& restored) {
    QString text;
    if (!restored.pagesNotRestored.isEmpty())
        text = QStringLiteral("These pages could not be brought back from the hosting service: "
                              "%1. Their published versions stay as they are: a page you edit "
                              "here replaces its published version when you publish.")
                   .arg(restored.pagesNotRestored.join(QStringLiteral(", ")));
    if (!restored.picturesNotRestored.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QStringLiteral("These pictures could not be brought back: %1.")
                    .arg(restored.picturesNotRestored.join(QStringLiteral(", ")));
    }
    return text;
}

} // namespace service
