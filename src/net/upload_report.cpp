/*
 * Gathers the outcome of one upload run into a single message for the user. add() sorts each
 * FtpProblem: failed, incomplete and undeleted files become per-file UploadFailure entries, and
 * every other kind becomes a session clause from FtpProblemClause, each kept once. message() puts
 * the session clauses first, then groups the file failures by kind, and adds the connection advice
 * when any added problem was flagged as network. OpenConnection opens the target folder and
 * records both its problem and the connection count in the report.
 */
#include "net/upload_report.h"

namespace net {

namespace {

// At most this many names are written out; seven names, for example, give the first five followed
// by " and 2 more".
constexpr int NamesListed = 5;

QString listed(const QStringList& names) {
    QString text = names.mid(0, NamesListed).join(QStringLiteral(", "));
    if (names.size() > NamesListed)
        text += QStringLiteral(" and %1 more").arg(names.size() - NamesListed);
    return text;
}

} // namespace

QString FtpProblemClause(const FtpProblem& problem) {
    using Kind = FtpProblem::Kind;
    const QString& s = problem.subject;
    switch (problem.kind) {
    case Kind::None:
        // None falls through to the empty string after the switch.
        break;
    case Kind::HostNotFound:
        return QStringLiteral("the FTP server %1 could not be found").arg(s);
    case Kind::Unreachable:
        return QStringLiteral("the FTP server %1 refused the connection").arg(s);
    case Kind::NoAnswer:
        return QStringLiteral("the FTP server %1 did not answer in time").arg(s);
    case Kind::NotThatServer:
        return QStringLiteral("the server %1 does not speak the chosen protocol").arg(s);
    case Kind::TlsRefused:
        return QStringLiteral("the FTP server %1 does not offer an encrypted connection").arg(s);
    case Kind::CertificateNotTrusted:
        return QStringLiteral("the certificate of the FTP server %1 is not trusted").arg(s);
    case Kind::HostKeyNotTrusted:
        return QStringLiteral("the host key of the SFTP server %1 is not trusted (it is not "
                              "listed in your known hosts, or it has changed)")
            .arg(s);
    case Kind::LoginRefused:
        return QStringLiteral("the FTP server %1 refused the user name or password").arg(s);
    case Kind::FolderRefused:
        return QStringLiteral("the folder %1 could not be opened on the FTP server").arg(s);
    case Kind::FolderMissing:
        return QStringLiteral("the folder %1 does not exist on the FTP server").arg(s);
    case Kind::PutFailed:
        return QStringLiteral("%1 could not be uploaded").arg(s);
    case Kind::Incomplete:
        return QStringLiteral("%1 did not arrive whole on the FTP server").arg(s);
    case Kind::FileMissing:
        return QStringLiteral("%1 could not be read from the FTP server").arg(s);
    case Kind::DeleteFailed:
        return QStringLiteral("%1 could not be deleted from the FTP server").arg(s);
    }
    return {};
}

void UploadReport::addProblem(const QString& text) {
    // The same clause from a repeated failure, such as the same folder refused twice, is listed
    // only once.
    if (!problems_.contains(text))
        problems_.append(text);
}

void UploadReport::add(const FtpProblem& problem) {
    // The flag is set before the None check, so a problem of kind None that carries the network
    // flag still adds the advice. Once set, it stays set for the rest of the run.
    network_ = network_ || problem.network;
    if (problem.isNone())
        return;
    switch (problem.kind) {
    case FtpProblem::Kind::PutFailed:
        // The network flag chooses the reason: a lost connection, or a file the server refused.
        failed_.append({problem.subject,
                        problem.network ? QStringLiteral("the connection was lost")
                                        : QStringLiteral("the server did not accept the file"),
                        UploadFailure::Why::PutFailed});
        return;
    case FtpProblem::Kind::Incomplete:
        failed_.append({problem.subject, QStringLiteral("it did not arrive whole"),
                        UploadFailure::Why::PutFailed});
        return;
    case FtpProblem::Kind::DeleteFailed:
        failed_.append({problem.subject, QStringLiteral("the server did not delete it"),
                        UploadFailure::Why::NotDeleted});
        return;
    // Session-wide kinds, such as a login or folder refusal, name no single file and become a
    // clause of their own.
    default:
        addProblem(FtpProblemClause(problem));
        return;
    }
}

void UploadReport::missingPage(const QString& fileName) {
    addProblem(QStringLiteral("the page file %1.html is missing").arg(fileName));
    // A missing page gets both a clause and a Missing failure. message() does not group Missing
    // entries, so the clause alone speaks for it, while failed() still lists the file.
    failed_.append({fileName + QStringLiteral(".html"), QStringLiteral("the page file is missing"),
                    UploadFailure::Why::Missing});
}

void UploadReport::countPut(const QString& remoteName) {
    uploaded_.append(remoteName);
}

void UploadReport::countDeleted(const QString& path) {
    deleted_.append(path);
}

void UploadReport::notSent(const QString& remoteName, const QString& reason) {
    failed_.append({remoteName, reason, UploadFailure::Why::NotSent});
}

QString UploadReport::message() const {
    QStringList parts = problems_;
    QStringList failedPuts;
    QStringList notSent;
    QStringList notDeleted;
    // The loop skips Missing entries, whose clause is already in problems_.
    for (const UploadFailure& failure : failed_) {
        if (failure.why == UploadFailure::Why::PutFailed)
            failedPuts << failure.name;
        else if (failure.why == UploadFailure::Why::NotSent)
            notSent << failure.name;
        else if (failure.why == UploadFailure::Why::NotDeleted)
            notDeleted << failure.name;
    }
    if (!failedPuts.isEmpty())
        parts << listed(failedPuts) + QStringLiteral(" could not be uploaded");
    if (!notDeleted.isEmpty())
        parts << listed(notDeleted) + QStringLiteral(" could not be deleted from the server");
    // When nothing went up, the problem alone says it all.
    if (!notSent.isEmpty() && !uploaded_.isEmpty())
        parts << listed(notSent) + (notSent.size() == 1 ? QStringLiteral(" was not sent")
                                                        : QStringLiteral(" were not sent"));
    // For example, parts holding only "a.html could not be uploaded" give "There was a problem
    // publishing your site: a.html could not be uploaded."
    QString text = QStringLiteral("There was a problem publishing your site: ") +
                   parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    if (network_)
        text += QStringLiteral(" Please check your internet connection.");
    return text;
}

bool OpenConnection(FtpConnection& connection, const FtpTarget& target, UploadReport& report) {
    // open() expects an absolute folder ending in "/", so the stored folder is normalised first.
    const FtpProblem problem = connection.open(WithTrailingSlash(target.folder));
    report.add(problem);
    // The count is recorded even when opening fails, so the report shows how many connections were
    // tried.
    report.setConnectionsOpened(connection.connectionsOpened());
    return problem.isNone();
}

} // namespace net
