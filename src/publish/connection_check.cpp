/*
 * Runs one folder check over an FTP connection. It turns the kind of problem returned into the
 * list of steps that succeeded and a sentence describing the failure. The own-server variant
 * validates the typed settings first and connects only when no field is refused.
 */
#include "publish/connection_check.h"

namespace publish {

namespace {

QString protocolLabel(net::FtpProtocol protocol) {
    return net::FtpProtocolName(protocol).toUpper();
}

// How far the session got before problem: 0 nothing, 1 connected, 2 logged in, 3 all.
int stepsReached(net::FtpProblem::Kind kind) {
    using Kind = net::FtpProblem::Kind;
    switch (kind) {
    case Kind::None:
        return 3;
    case Kind::FolderMissing:
    case Kind::FolderRefused:
    case Kind::PutFailed:
    case Kind::Incomplete:
    case Kind::FileMissing:
    case Kind::DeleteFailed:
        return 2;
    case Kind::LoginRefused:
    case Kind::TlsRefused:
    case Kind::CertificateNotTrusted:
    case Kind::HostKeyNotTrusted:
    case Kind::NotThatServer:
        return 1;
    case Kind::HostNotFound:
    case Kind::Unreachable:
    case Kind::NoAnswer:
        break;
    }
    return 0;
}

QString sentence(const QString& clause) {
    // Capitalises the first character and adds a full stop, so an empty clause gives ".".
    return clause.left(1).toUpper() + clause.mid(1) + QLatin1Char('.');
}

} // namespace

ConnectionTestResult TestConnection(const net::FtpTarget& target) {
    // The trailing slash is added once, so the check and the "Found the folder" line use the same
    // text.
    const QString folder = net::WithTrailingSlash(target.folder);
    net::FtpConnection connection(target);
    ConnectionTestResult result;
    result.problem = connection.checkFolder(folder);
    // For example, LoginRefused reaches 1, so only the "Connected" line is listed and message
    // carries the failure.
    const int reached = stepsReached(result.problem.kind);
    if (reached >= 1)
        result.worked << QStringLiteral("Connected to %1 on port %2 (%3).")
                             .arg(target.host.trimmed())
                             .arg(target.port)
                             .arg(protocolLabel(target.protocol));
    if (reached >= 2)
        result.worked << QStringLiteral("Logged in as %1.").arg(target.user);
    if (reached >= 3)
        result.worked << QStringLiteral("Found the folder %1.").arg(folder);
    result.ok = result.problem.isNone();
    if (!result.ok) {
        result.message = sentence(net::FtpProblemClause(result.problem));
        // Only problems flagged as network ones get the advice to check the internet connection.
        if (result.problem.network)
            result.message += QStringLiteral(" Please check your internet connection.");
    }
    return result;
}

ConnectionTestResult TestOwnServerConnection(site::TOwnFtpSettings settings,
                                             const service::ServiceConfig& config) {
    if (const OwnFtpField refused = CheckOwnFtpSettings(settings); refused != OwnFtpField::None) {
        // A refused box ends the test before any connection is made: problem keeps its default, ok
        // stays false and worked stays empty.
        ConnectionTestResult result;
        result.refusedField = refused;
        result.message = InvalidFieldMessage();
        return result;
    }
    return TestConnection(OwnServerTarget(settings, config));
}

} // namespace publish
