#include "publish/hosted_upload.h"

QList<UploadItem> HostedUploadItems(const SiteState& state, const Folders& folders,
                                    const FtpTarget& target, const PhpPageTarget& php,
                                    UploadReport& report) {
    const PagePutRule rule{
        true, [&php](const QString& html, int) { return PreparePhpPage(html, true, php); },
        QStringLiteral(".html.php")};
    return PageUploadItems(state, folders, rule, WithTrailingSlash(target.folder), report);
}

UploadReport UploadHostedSite(SiteState& state, const Folders& folders, const FtpTarget& target,
                              const PhpPageTarget& php, const PublishControl& control) {
    UploadReport report;
    const QList<UploadItem> items = HostedUploadItems(state, folders, target, php, report);
    SendUploadItems(items, state, target, control, report);
    return report;
}
