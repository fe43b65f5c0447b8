#pragma once

#include "net/ftp_connection.h"
#include "service/service_config.h"
#include "service/service_urls.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <functional>

namespace service {

// "/tavosites/" + UnixName + "/": the hosted site's folder on the service's FTP server.
QString HostedSiteFolder(const site::TAccount& account);
// UnixName + "." + SiteDomain: the hosted site's address.
QString SiteAddress(const site::TAccount& account, const ServiceConfig& config);

// The proof that a request comes from the site's owner: its short name and the password the
// service holds for it.
ServiceProof OwnerProof(const site::TAccount& account, const QString& password);
ServiceProof OwnerProof(const site::TAccount& account);

// What a hosted upload sends: the site's pages and pictures, or the placeholder home page of a
// new address (a shared upload account has a password for each).
enum class HostedUpload { Site, Placeholder };

// Where a hosted upload goes. The site logs in as itself (its short name and its owner's
// password), which reaches its own folder only, and switches to TLS where the server offers
// it; where the configuration names a shared upload account (a service of the original kind),
// that account and the site's folder below "/tavosites/" are used instead.
net::FtpTarget HostedFtpTarget(const ServiceConfig& config, const site::TAccount& account,
                               HostedUpload upload);

// When the address is not this account's yet (UnixCreated false), asks the service for one
// ("newunix.php"), owned from the start by the account's e-mail address and password. A
// non-empty reply becomes UnixName and sets UnixCreated; then whenCreated runs, with the name
// the service granted. A name the service would refuse is refused before asking, and a
// refusal with a reason ends with that reason; an empty reply without one leaves UnixCreated
// false and is not an error. The account is stored whenever it was asked.
site::Result EnsureSiteAddress(site::SiteState& state, const site::Folders& folders,
                               const ServiceConfig& config,
                               const std::function<void()>& whenCreated = {});

} // namespace service
