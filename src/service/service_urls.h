#pragma once

#include "service/service_config.h"
#include "site/account.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace service {

// The proof that a change comes from the site's owner: the site's short name and the password
// the service holds for it. It travels in the request's Authorization header, never in an
// address.
struct ServiceProof {
    QString unixName;
    QString password;
};

// One request to an endpoint of the hosting service: its values in the service's order, and
// the values only a service taking the body form knows (the original GET form leaves them
// out, so a password it never carried stays out of every address).
struct ServiceRequest {
    using Value = std::pair<const char*, QString>;
    const char* endpoint = ""; // "login.php"
    QList<Value> values;
    QList<Value> bodyOnly;
    std::optional<ServiceProof> proof;
};

ServiceRequest LoginRequest(const QString& email, const QString& password);
ServiceRequest EmailPasswordRequest(const QString& email);
// A new address, owned from the start by the account's e-mail address and password.
ServiceRequest NewUnixRequest(const site::TAccount& account);
ServiceRequest ChangeUnixRequest(const QString& oldId, const QString& newId,
                                 const ServiceProof& proof);
ServiceRequest UpdateAccRequest(const site::TAccount& account, const ServiceProof& proof);
// pageList is the plain text of the page records; it is encoded like every value.
ServiceRequest UpdatePagesRequest(const QString& unixName, const QString& pageList,
                                  const ServiceProof& proof);

// The endpoint's address: ServiceBaseUrl + "/zeb/" + endpoint.
QString EndpointUrl(const ServiceConfig& config, const ServiceRequest& request);
// "name=value&..." of the given values, every value query-encoded (windows-1252), so a
// password holding "&" or "#" reaches the service intact.
QString EncodedValues(const QList<ServiceRequest::Value>& values);
// The original GET form: the endpoint's address with the values (not the body-only ones) as
// its query.
QString RequestGetUrl(const ServiceConfig& config, const ServiceRequest& request);

// The GET forms of the endpoints, parameters in the service's order.
QString LoginUrl(const ServiceConfig& config, const QString& email, const QString& password);
QString EmailPasswordUrl(const ServiceConfig& config, const QString& email);
QString NewUnixUrl(const ServiceConfig& config, const QString& unixName);
QString ChangeUnixUrl(const ServiceConfig& config, const QString& oldId, const QString& newId);
QString UpdateAccUrl(const ServiceConfig& config, const site::TAccount& account);
QString UpdatePagesUrl(const ServiceConfig& config, const QString& unixName,
                       const QString& pageList);

// A published page of a hosted site, as fetched at login.
QString PublishedPageUrl(const ServiceConfig& config, const QString& unixName,
                         const QString& fileName);
// A picture of a hosted site on the service: ".../tavosites/NAME/tavo_img1.jpg".
QString HostedPictureUrl(const ServiceConfig& config, const QString& unixName,
                         const QString& pictureName);
// The service's address of template n's shared assets: ".../zeb/templates/n/".
QString ServiceTemplateUrl(const ServiceConfig& config, int templateNumber);

} // namespace service
