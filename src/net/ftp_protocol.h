#pragma once

#include <QString>
#include <optional>

namespace net {

// How the site goes to the user's own server: plain FTP, FTP over explicit TLS, or SFTP.
enum class FtpProtocol { Ftp, Ftps, Sftp };

// The stored and typed names: "ftp", "ftps", "sftp".
QString FtpProtocolName(FtpProtocol protocol);
std::optional<FtpProtocol> FtpProtocolFromName(const QString& name);
// A stored name as a protocol; anything unknown (or a store from before the choice) is FTP.
FtpProtocol StoredFtpProtocol(const QString& name);

// The port a server of that protocol usually listens on.
int DefaultFtpPort(FtpProtocol protocol);

} // namespace net
