#include "publish/own_server_upload.h"

namespace {

void normaliseFolder(QString& folder) {
    if (folder.trimmed().isEmpty()) {
        folder = QStringLiteral("/");
        return;
    }
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.startsWith(QLatin1Char('/')))
        folder.prepend(QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
}

} // namespace

OwnFtpField CheckOwnFtpSettings(TOwnFtpSettings& settings) {
    if (settings.FTPHost.trimmed().isEmpty() || !settings.FTPHost.contains(QLatin1Char('.')))
        return OwnFtpField::Host;
    if (settings.FTPUsername.trimmed().isEmpty())
        return OwnFtpField::User;
    if (settings.FTPPassword.trimmed().isEmpty())
        return OwnFtpField::Password;
    normaliseFolder(settings.FTPDirectory);
    return OwnFtpField::None;
}

bool PublishesToOwnServer(const TAccount& account) {
    return account.HostingPackage == QLatin1String("gold");
}

OwnFtpField CheckPublishSettings(const TAccount& account, TOwnFtpSettings& settings) {
    if (PublishesToOwnServer(account))
        return CheckOwnFtpSettings(settings);
    normaliseFolder(settings.FTPDirectory);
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
