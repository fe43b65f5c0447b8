#pragma once

#include "cli/service_cli.h"
#include "site/account.h"

// The own-server fields publish and test-connection take: --host --user --password --port
// --directory --protocol.
QStringList OwnFtpOptionNames();

// Types the given fields over settings, as the publishing screen's boxes; false for a port or
// protocol that is not one.
bool ApplyOwnFtpOptions(const CliOptions& options, site::TOwnFtpSettings& settings);

// "--site-address URL", as publish and export take it.
QString SiteAddressOptionName();
// Types --site-address over settings.SiteAddress, normalised; false after reporting an address
// that is not one (exit status 1 in *status).
bool ApplySiteAddressOption(const CliContext& c, const CliOptions& options,
                            site::TOwnFtpSettings& settings, int* status);
