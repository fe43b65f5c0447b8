#include "publish/own_server_upload.h"

#include "publish/upload_items.h"

#include <QDir>

OwnFtpField CheckOwnFtpSettings(TOwnFtpSettings& settings) {
    if (settings.FTPHost.trimmed().isEmpty() || !settings.FTPHost.contains(QLatin1Char('.')))
        return OwnFtpField::Host;
    if (settings.FTPUsername.trimmed().isEmpty())
        return OwnFtpField::User;
    if (settings.FTPPassword.trimmed().isEmpty())
        return OwnFtpField::Password;

    QString& folder = settings.FTPDirectory;
    if (folder.trimmed().isEmpty()) {
        folder = QStringLiteral("/");
    } else {
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!folder.startsWith(QLatin1Char('/')))
            folder.prepend(QLatin1Char('/'));
        if (!folder.endsWith(QLatin1Char('/')))
            folder.append(QLatin1Char('/'));
    }
    return OwnFtpField::None;
}

QString InvalidFieldMessage() {
    return QStringLiteral("Invalid. Please try again.");
}

void ChooseFtpProtocol(TOwnFtpSettings& settings, FtpProtocol protocol) {
    if (settings.FTPPort == DefaultFtpPort(StoredFtpProtocol(settings.FTPProtocol)))
        settings.FTPPort = DefaultFtpPort(protocol);
    settings.FTPProtocol = FtpProtocolName(protocol);
}

FtpTarget OwnServerTarget(const TOwnFtpSettings& settings, const ServiceConfig& config) {
    return {settings.FTPHost,
            settings.FTPPort,
            settings.FTPUsername,
            settings.FTPPassword,
            settings.FTPDirectory,
            config.Timeouts,
            StoredFtpProtocol(settings.FTPProtocol),
            config.Trust};
}

QString StaticPageText(QString html) {
    return html.replace(QLatin1String(".php"), QLatin1String(".html"), Qt::CaseInsensitive);
}

UploadReport UploadOwnServerSite(SiteState& state, const Folders& folders, const FtpTarget& target,
                                 const QString& templateBinFolder, const PublishControl& control) {
    UploadReport report;
    const QString folder = WithTrailingSlash(target.folder);
    const PagePutRule rule{false, StaticPageText, QStringLiteral(".html")};
    QList<UploadItem> items = PageUploadItems(state, folders, rule, folder, report);
    const QFileInfoList assets =
        QDir(templateBinFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& asset : assets)
        items.append({asset.fileName(), folder + QStringLiteral("bin/"), QByteArray(),
                      asset.absoluteFilePath(), -1});
    SendUploadItems(items, state, target, control, report);
    return report;
}
