/*
 * Turns the typed site address into the base address every page's address starts from, and builds
 * a page's address from that base.
 */
#include "publish/public_address.h"

#include <QUrl>

namespace publish {

std::optional<QString> NormaliseSiteAddress(const QString& typed) {
    QString text = typed.trimmed();
    // An empty string is an accepted "no address"; nullopt means the text was refused.
    if (text.isEmpty())
        return QString();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.host().contains(QLatin1Char('.')) ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() ||
        text.contains(QLatin1Char(' ')))
        return std::nullopt;
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url.toString(QUrl::FullyEncoded);
}

QString InvalidSiteAddressMessage() {
    return QStringLiteral("Your site's address must be a web address, for example "
                          "https://www.example.com/.");
}

QString PageAddress(const QString& siteAddress, const QString& fileName) {
    if (fileName == QLatin1String("index"))
        return siteAddress;
    // The file name is percent-encoded: "my page" gives "my%20page.html".
    return siteAddress + QString::fromLatin1(QUrl::toPercentEncoding(fileName)) +
           QStringLiteral(".html");
}

} // namespace publish
