#pragma once

#include "net/upload_report.h"
#include "publish/php_page.h"
#include "publish/publish_control.h"
#include "publish/upload_items.h"
#include "site/folders.h"
#include "site/site_state.h"

namespace publish {

// The files UploadHostedSite would put, nothing sent: the changed pages as PHP wrappers and
// the pictures they use.
QList<UploadItem> HostedUploadItems(const site::SiteState& state, const site::Folders& folders,
                                    const net::FtpTarget& target, const PhpPageTarget& php,
                                    net::UploadReport& report);

// Puts every changed page, as a PHP wrapper "FileName.html.php", and the pictures those pages
// use into target.folder on the service's FTP server, over one connection. A page's Changed
// flag is cleared only when its put succeeded, so a failed page goes again next time.
net::UploadReport UploadHostedSite(site::SiteState& state, const site::Folders& folders,
                                   const net::FtpTarget& target, const PhpPageTarget& php,
                                   const PublishControl& control = {});

} // namespace publish
