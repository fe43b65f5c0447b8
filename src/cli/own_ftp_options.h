#pragma once

#include "cli/service_cli.h"
#include "site/account.h"

// The own-server fields publish and test-connection take: --host --user --password --port
// --directory --protocol.
QStringList OwnFtpOptionNames();

// Types the given fields over settings, as the publishing screen's boxes; false for a port or
// protocol that is not one.
bool ApplyOwnFtpOptions(const CliOptions& options, TOwnFtpSettings& settings);
