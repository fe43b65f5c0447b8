#pragma once

#include <QString>

namespace net {

// Whom a secure transfer trusts. Verification is always on; these only say against what.
struct TransferTrust {
    // Certificates (PEM) an FTPS server's certificate must chain to; empty: the system's.
    QString certificateFile;
    // OpenSSH known_hosts file an SFTP server's host key must be listed in; empty: the user's
    // ~/.ssh/known_hosts.
    QString knownHostsFile;
};

} // namespace net
