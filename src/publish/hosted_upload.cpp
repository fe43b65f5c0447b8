/*
 * Lists the hosted upload with PageUploadItems, using a rule that wraps each page through
 * PreparePhpPage with true and names it with ".html.php". The list is then sent with
 * SendUploadItems, and both steps fill the same report.
 */
#include "publish/hosted_upload.h"

namespace publish {

QList<UploadItem> HostedUploadItems(const site::SiteState& state, const site::Folders& folders,
                                    const net::FtpTarget& target, const PhpPageTarget& php,
                                    net::UploadReport& report) {
    const PagePutRule rule{
        true, [&php](const QString& html, int) { return PreparePhpPage(html, true, php); },
        QStringLiteral(".html.php")};
    return PageUploadItems(state, folders, rule, net::WithTrailingSlash(target.folder), report);
}

net::UploadReport UploadHostedSite(site::SiteState& state, const site::Folders& folders,
                                   const net::FtpTarget& target, const PhpPageTarget& php,
                                   const PublishControl& control) {
    net::UploadReport report;
    const QList<UploadItem> items = HostedUploadItems(state, folders, target, php, report);
    SendUploadItems(items, state, target, control, report);
    return report;
}

} // namespace publish
