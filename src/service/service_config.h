#pragma once

#include "net/network_timeouts.h"
#include "net/transfer_trust.h"
#include "site/result.h"

#include <QString>

namespace service {

// Where the hosting service lives: read from data/service.ini (or the file the tavo command
// is given) and passed to every operation that talks to the service.
struct ServiceConfig {
    QString ServiceBaseUrl; // scheme and host, no trailing "/"
    QString SiteDomain;     // a hosted site is UnixName + "." + SiteDomain
    QString ServiceFtpHost;
    int ServiceFtpPort = 21;
    // A shared upload account into every site's folder, for a service that has no other. The
    // reference service has none: each site's upload logs in as the site itself.
    QString ServiceFtpUser;
    QString ServiceFtpPassword;            // hosted-site upload
    QString ServiceFtpPlaceholderPassword; // placeholder page
    QString ShopBaseUrl;
    // Not read from the file: the defaults serve the program, tests pass their own.
    net::NetworkTimeouts Timeouts;
    net::TransferTrust Trust;
};

// Reads the [service] section of an INI file. Keys that are absent keep their defaults; a
// file that cannot be read, or that names no usable ServiceBaseUrl, is reported.
site::Result LoadServiceConfig(const QString& path, ServiceConfig& config);

// What a configuration that cannot be used means for the person.
QString ServiceConfigMissingNote();

// Whether hosted uploads use the shared account of the configuration rather than each
// site's own log-in.
bool UsesSharedUploadAccount(const ServiceConfig& config);

} // namespace service
