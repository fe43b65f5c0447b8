/*
 * Checks and shapes the own-server settings typed on the publishing screen, then turns the stored
 * settings into the target a connection uses. CheckPublishSettings sends only "gold" accounts
 * through CheckOwnFtpSettings; every check that passes ends in normaliseFolder, so an accepted
 * folder is always bounded by "/". ChooseFtpProtocol keeps the port in step with the protocol, and
 * OwnServerTarget adds the config's time-outs and trust. StaticPageText rewrites ".php" for pages
 * published outside the service.
 */
#include "publish/own_server_upload.h"

namespace publish {

namespace {

// A whitespace-only folder becomes "/". Otherwise backslashes turn into slashes and a slash is
// added at each end only where one is missing, so "site\www" becomes "/site/www/".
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

OwnFtpField CheckOwnFtpSettings(site::TOwnFtpSettings& settings) {
    // The boxes are checked in the order host, user, password, and the first one refused is
    // returned. A host needs only some dot: "localhost" is refused, while "a.b" passes.
    if (settings.FTPHost.trimmed().isEmpty() || !settings.FTPHost.contains(QLatin1Char('.')))
        return OwnFtpField::Host;
    if (settings.FTPUsername.trimmed().isEmpty())
        return OwnFtpField::User;
    if (settings.FTPPassword.trimmed().isEmpty())
        return OwnFtpField::Password;
    normaliseFolder(settings.FTPDirectory);
    return OwnFtpField::None;
}

bool PublishesToOwnServer(const site::TAccount& account) {
    return account.HostingPackage == QLatin1String("gold");
}

OwnFtpField CheckPublishSettings(const site::TAccount& account, site::TOwnFtpSettings& settings) {
    if (PublishesToOwnServer(account))
        return CheckOwnFtpSettings(settings);
    normaliseFolder(settings.FTPDirectory);
    return OwnFtpField::None;
}

QString InvalidFieldMessage() {
    return QStringLiteral("Invalid. Please try again.");
}

void ChooseFtpProtocol(site::TOwnFtpSettings& settings, net::FtpProtocol protocol) {
    // The comparison uses the protocol stored before this call, which is why FTPProtocol is
    // written only afterwards. Stored FTP on 21 moving to SFTP gives 22, while a stored 2121
    // stays.
    if (settings.FTPPort == net::DefaultFtpPort(net::StoredFtpProtocol(settings.FTPProtocol)))
        settings.FTPPort = net::DefaultFtpPort(protocol);
    settings.FTPProtocol = net::FtpProtocolName(protocol);
}

net::FtpTarget OwnServerTarget(const site::TOwnFtpSettings& settings,
                               const service::ServiceConfig& config) {
    return {settings.FTPHost,
            settings.FTPPort,
            settings.FTPUsername,
            settings.FTPPassword,
            settings.FTPDirectory,
            config.Timeouts,
            net::StoredFtpProtocol(settings.FTPProtocol),
            config.Trust};
}

QString StaticPageText(QString html) {
    // Found by its dot, which pages have few of: matching every character case-blind cost a
    // publish more than the rest of making its pages.
    const QLatin1StringView php("php");
    QString text;
    qsizetype from = 0;
    // The test dot + 4 <= size guarantees three letters after the dot. After a match, dot += 3 and
    // the loop's +1 step past the matched letters, so "a.PHP?x.php" becomes "a.html?x.html".
    for (qsizetype dot = html.indexOf(QLatin1Char('.')); dot >= 0 && dot + 4 <= html.size();
         dot = html.indexOf(QLatin1Char('.'), dot + 1)) {
        if (QStringView(html).sliced(dot + 1, 3).compare(php, Qt::CaseInsensitive) != 0)
            continue;
        text += QStringView(html).sliced(from, dot - from);
        text += QLatin1String(".html");
        from = dot + 4;
        dot += 3;
    }
    // A match always moves from to at least 4, so from is still 0 only when nothing matched, and
    // the text returns untouched.
    if (from == 0)
        return html;
    text += QStringView(html).sliced(from);
    return text;
}

} // namespace publish
