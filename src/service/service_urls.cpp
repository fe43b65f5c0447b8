/*
 * Builds each hosting-service request as an endpoint name, its values in the service's order, the
 * values only the body form carries, and an optional owner proof, and turns requests into
 * addresses. The GET-form helpers each wrap a request builder with RequestGetUrl, so only `values`
 * reach the query and `bodyOnly` never does. Page, picture and template addresses are built
 * straight from ServiceBaseUrl with each name as one encoded path segment.
 */
#include "service/service_urls.h"

#include "service/query_encoding.h"

#include <QUrl>

namespace service {

namespace {

// QUrl::toPercentEncoding with no exclusions also encodes "/", so a name holding a slash stays a
// single path segment instead of adding a folder.
QString pathSegment(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

ServiceRequest LoginRequest(const QString& email, const QString& password) {
    return {"login.php", {{"email", email}, {"password", password}}, {}, std::nullopt};
}

ServiceRequest EmailPasswordRequest(const QString& email) {
    return {"emailpassword.php", {{"email", email}}, {}, std::nullopt};
}

// The e-mail and password go in bodyOnly, so NewUnixUrl's GET form carries only the id and no
// password ever enters the address.
ServiceRequest NewUnixRequest(const site::TAccount& account) {
    return {"newunix.php",
            {{"id", account.UnixName}},
            {{"email", account.Email}, {"password", account.Password}},
            std::nullopt};
}

ServiceRequest ChangeUnixRequest(const QString& oldId, const QString& newId,
                                 const ServiceProof& proof) {
    return {"changeunix.php", {{"oldid", oldId}, {"newid", newId}}, {}, proof};
}

// "oldid" is filled with the same UnixName as "unixname"; TavoSiteStatus true gives "enable",
// false "disable", and FtpPort 21 becomes the text "21".
ServiceRequest UpdateAccRequest(const site::TAccount& a, const ServiceProof& proof) {
    const QString status = a.TavoSiteStatus ? QStringLiteral("enable") : QStringLiteral("disable");
    return {"updateacc.php",
            {{"fname", a.FirstName},
             {"lname", a.LastName},
             {"email", a.Email},
             {"password", a.Password},
             {"unixname", a.UnixName},
             {"tavositestatus", status},
             {"oldid", a.UnixName},
             {"domain", a.Domain},
             {"ftphost", a.FtpHost},
             {"ftpusername", a.FtpUsername},
             {"ftppassword", a.FtpPassword},
             {"ftpport", QString::number(a.FtpPort)},
             {"ftppath", a.FtpPath},
             {"hostingpackage", a.HostingPackage}},
            {},
            proof};
}

ServiceRequest UpdatePagesRequest(const QString& unixName, const QString& pageList,
                                  const ServiceProof& proof) {
    return {"updatepages.php", {{"id", unixName}, {"pages", pageList}}, {}, proof};
}

QString EndpointUrl(const ServiceConfig& config, const ServiceRequest& request) {
    return config.ServiceBaseUrl + QStringLiteral("/zeb/") + QLatin1String(request.endpoint);
}

// Names go in as they are and only values pass through QueryValue; the "&" is added before every
// pair but the first, so an empty list gives empty text.
QString EncodedValues(const QList<ServiceRequest::Value>& values) {
    QString text;
    for (const auto& [name, value] : values) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        text += QLatin1String(name) + QLatin1Char('=') + QueryValue(value);
    }
    return text;
}

// The "?" is appended even when there are no values.
QString RequestGetUrl(const ServiceConfig& config, const ServiceRequest& request) {
    return EndpointUrl(config, request) + QLatin1Char('?') + EncodedValues(request.values);
}

QString LoginUrl(const ServiceConfig& config, const QString& email, const QString& password) {
    return RequestGetUrl(config, LoginRequest(email, password));
}

QString EmailPasswordUrl(const ServiceConfig& config, const QString& email) {
    return RequestGetUrl(config, EmailPasswordRequest(email));
}

// Only UnixName is set on a blank account; the other fields would land in bodyOnly anyway, which
// the GET form drops.
QString NewUnixUrl(const ServiceConfig& config, const QString& unixName) {
    site::TAccount account;
    account.UnixName = unixName;
    return RequestGetUrl(config, NewUnixRequest(account));
}

// The GET form ignores the proof, so an empty one is passed.
QString ChangeUnixUrl(const ServiceConfig& config, const QString& oldId, const QString& newId) {
    return RequestGetUrl(config, ChangeUnixRequest(oldId, newId, {}));
}

QString UpdateAccUrl(const ServiceConfig& config, const site::TAccount& account) {
    return RequestGetUrl(config, UpdateAccRequest(account, {}));
}

QString UpdatePagesUrl(const ServiceConfig& config, const QString& unixName,
                       const QString& pageList) {
    return RequestGetUrl(config, UpdatePagesRequest(unixName, pageList, {}));
}

// ".html" is appended after encoding, e.g. base, "anna" and "about" give base +
// "/anna/about.html".
QString PublishedPageUrl(const ServiceConfig& config, const QString& unixName,
                         const QString& fileName) {
    return config.ServiceBaseUrl + QLatin1Char('/') + pathSegment(unixName) + QLatin1Char('/') +
           pathSegment(fileName) + QStringLiteral(".html");
}

QString HostedPictureUrl(const ServiceConfig& config, const QString& unixName,
                         const QString& pictureName) {
    return config.ServiceBaseUrl + QStringLiteral("/tavosites/") + pathSegment(unixName) +
           QLatin1Char('/') + pathSegment(pictureName);
}

// The trailing "/" matters: StripServiceTemplateAddresses relies on it so that template 1's
// address is not found inside template 12's.
QString ServiceTemplateUrl(const ServiceConfig& config, int templateNumber) {
    return config.ServiceBaseUrl + QStringLiteral("/zeb/templates/") +
           QString::number(templateNumber) + QLatin1Char('/');
}

} // namespace service
