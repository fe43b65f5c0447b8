#pragma once

#include "site/account.h"
#include "site/result.h"

#include <QString>

namespace generator {

// The start panel's checks of a new site's name, in order; the first that fails is the
// message shown beside the name box.
site::Result CheckNewSiteName(const QString& typedName);

// A new site starts from an empty account: its short name comes from the name as typed, and
// it has no address on the hosting service yet (UnixCreated false), so it can never publish
// into the address of the site before it. HostingPackage is kept.
void ResetAccountForNewSite(site::TAccount& account, const QString& typedName);

} // namespace generator
