#pragma once

#include "service/service_config.h"
#include "service/service_outcome.h"
#include "site/folders.h"
#include "site/site_state.h"

namespace service {

// The worker's login: asks the service for the account and page list of email and password,
// downloads every page and the pictures they show into WorkDir (template asset addresses
// turned back into "bin/", the design they were published with chosen when it is installed),
// and stores account and pages; the address is then this account's (UnixCreated). A page the
// service cannot send is made from the design and marked, so no publish sends it over its
// published version, and the outcome's message names it. A service that cannot be reached
// is reported as such; a reply that is too short, or that names a page file the program would
// not create itself, is refused. All or nothing: any failure leaves state, the page files and
// the store as they were. On success the window opens the page list.
ServiceOutcome LoginRun(site::SiteState& state, const site::Folders& folders,
                        const ServiceConfig& config, const QString& email, const QString& password);

// The forgotten-password e-mail for email, as typed.
ServiceOutcome PasswordMailRun(const site::Folders& folders, const ServiceConfig& config,
                               const QString& email);

// A page file name a login reply may give: one that the cleaning of site names (which earlier
// versions gave pages too) leaves as it is, so it names no file outside WorkDir, and without
// control characters, which that cleaning keeps (a NUL would cut the name short on disk).
bool IsAcceptableReplyPageName(const QString& fileName);

QString LoginRefusedMessage();
QString LoginNetworkMessage();
QString EnterEmailMessage();
QString EnterPasswordMessage();

} // namespace service
