#pragma once

#include "site/account.h"
#include "site/folders.h"

#include <QString>

namespace publish {

// A backup keeps no passwords, so a site restored from one has none until the person types
// them again. These find, before an operation that needs a password begins, that it is
// missing, so the person is asked for it then and nothing fails later for a reason they
// cannot see (the service refusing an empty password reads as a lost connection).

enum class MissingPassword { None, Account, OwnServer };

// The account's password is missing when a restored site has its address on the service and no
// password: an account save would send an empty one, a publish could not prove the owner.
bool AccountPasswordMissing(const site::Folders& folders, const site::TAccount& account,
                            const QString& typedPassword);

// The own server's password is missing when a restored site's stored settings name a server and
// neither they nor what was typed hold its password.
bool OwnServerPasswordMissing(const site::Folders& folders, const site::TOwnFtpSettings& stored,
                              const site::TOwnFtpSettings& typed);

// What a publish with the typed own-server settings lacks: the account's password first (every
// publish of a site on the service sends its page list), then, for "gold", the own server's.
MissingPassword PasswordMissingToPublish(const site::Folders& folders,
                                         const site::TAccount& account,
                                         const site::TOwnFtpSettings& stored,
                                         const site::TOwnFtpSettings& typed);

// Why the password is missing and what to do: "...keeps no passwords. " then howToGiveIt.
QString MissingPasswordMessage(MissingPassword which, const QString& howToGiveIt);

// What the window asks for the account's password: its two boxes on My Account, then Save.
QString TypeAccountPassword();

} // namespace publish
