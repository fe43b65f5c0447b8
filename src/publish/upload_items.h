#pragma once

#include "net/upload_report.h"
#include "publish/publish_control.h"
#include "publish/site_file.h"
#include "site/folders.h"
#include "site/site_state.h"

#include <QList>
#include <functional>

namespace publish {

// One file of an upload run, decided before anything is sent, so the run can say "12 of 40".
struct UploadItem {
    QString remoteName;
    QString folder;     // absolute remote folder, ending in "/"
    QByteArray bytes;   // the content, for a file made in memory (a page as it is sent)
    QString localPath;  // otherwise the local file, sent as it is
    int pageIndex = -1; // the page whose Changed clears once this went up
};

struct PagePutRule {
    bool changedOnly = false; // skip pages whose Changed is clear
    // The page text as it is sent, given the page's text and its index.
    std::function<QString(const QString& html, int pageIndex)> transform;
    QString remoteSuffix; // ".html.php" or ".html"
};

// The pages by rule, as they are sent, then the pictures those pages use. A page whose file is
// missing is reported and left out. A page the login could not bring back is left out too (it
// is never sent over its published version); its path goes to keptAsPublished, when given, so
// it is not taken for a page the site no longer has.
QList<SiteFile> PublishedPageFiles(const site::SiteState& state, const site::Folders& folders,
                                   const PagePutRule& rule, net::UploadReport& report,
                                   QStringList* keptAsPublished = nullptr);

// The file as an upload below folder (absolute, ending in "/").
UploadItem UploadItemFor(const SiteFile& file, const QString& folder);

// The pages by rule and their pictures, all into folder.
QList<UploadItem> PageUploadItems(const site::SiteState& state, const site::Folders& folders,
                                  const PagePutRule& rule, const QString& folder,
                                  net::UploadReport& report);

// Sends the items in order over connection, already open. A file that did not arrive whole is
// sent once more. A page's Changed is cleared when its file went up, and only then. Before
// each file the progress line is reported; a cancel stops before the next file, and the files
// not sent are listed in the report with the reason. Says for each item whether it went up.
QList<bool> SendItemsOver(net::FtpConnection& connection, const QList<UploadItem>& items,
                          site::SiteState& state, const PublishControl& control,
                          net::UploadReport& report);

// Opens one connection to target and sends the items over it (nothing at all when there are
// none).
void SendUploadItems(const QList<UploadItem>& items, site::SiteState& state,
                     const net::FtpTarget& target, const PublishControl& control,
                     net::UploadReport& report);

} // namespace publish
