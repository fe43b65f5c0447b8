/*
 * Converts between each FtpProtocol and its stored lower-case name, falls back to plain FTP for
 * any unknown name, and gives port 22 for SFTP and 21 for the others.
 */
#include "net/ftp_protocol.h"

namespace net {

QString FtpProtocolName(FtpProtocol protocol) {
    switch (protocol) {
    case FtpProtocol::Ftps:
        return QStringLiteral("ftps");
    case FtpProtocol::Sftp:
        return QStringLiteral("sftp");
    case FtpProtocol::Ftp:
        break;
    }
    // Ftp breaks out of the switch so that this return covers it, and a value outside the three
    // enumerators also reads as "ftp".
    return QStringLiteral("ftp");
}

std::optional<FtpProtocol> FtpProtocolFromName(const QString& name) {
    for (const FtpProtocol p : {FtpProtocol::Ftp, FtpProtocol::Ftps, FtpProtocol::Sftp})
        if (name == FtpProtocolName(p))
            return p;
    return std::nullopt;
}

FtpProtocol StoredFtpProtocol(const QString& name) {
    return FtpProtocolFromName(name).value_or(FtpProtocol::Ftp);
}

int DefaultFtpPort(FtpProtocol protocol) {
    return protocol == FtpProtocol::Sftp ? 22 : 21;
}

} // namespace net
