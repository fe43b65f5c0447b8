#include "publish/hosted_upload.h"

#include "publish/upload_items.h"

UploadReport UploadHostedSite(SiteState& state, const Folders& folders, const FtpTarget& target,
                              const PhpPageTarget& php, const PublishControl& control) {
    UploadReport report;
    const PagePutRule rule{true,
                           [&php](const QString& html) { return PreparePhpPage(html, true, php); },
                           QStringLiteral(".html.php")};
    const QList<UploadItem> items =
        PageUploadItems(state, folders, rule, WithTrailingSlash(target.folder), report);
    SendUploadItems(items, state, target, control, report);
    return report;
}
