#pragma once

#include "net/ftp_connection.h"

#include <QList>
#include <QStringList>

namespace net {

// A file that did not go up, and why, in words for the user.
struct UploadFailure {
    enum class Why { Missing, NotSent, PutFailed, NotDeleted };
    QString name;
    QString reason;
    Why why = Why::NotSent;
};

// What one upload run did: the files that went up, the ones that did not with their reason,
// and the problems of the session, gathered so the run ends with one message that names what
// failed.
class UploadReport {
public:
    void add(const FtpProblem& problem);
    void missingPage(const QString& fileName); // a page's file is not in WorkDir
    void countPut(const QString& remoteName);
    void countDeleted(const QString& path);
    // A file that was not tried: the session was gone or the run was stopped.
    void notSent(const QString& remoteName, const QString& reason);
    void setCancelled() { cancelled_ = true; }
    void setConnectionsOpened(int count) { connectionsOpened_ = count; }

    bool ok() const { return problems_.isEmpty() && failed_.isEmpty() && !cancelled_; }
    bool cancelled() const { return cancelled_; }
    // "There was a problem publishing your site: ...", ending with "Please check your
    // internet connection." when the network is the likely cause. After a run that sent some
    // files, it also names those that were not sent.
    QString message() const;
    int filesPut() const { return int(uploaded_.size()); }
    int connectionsOpened() const { return connectionsOpened_; }
    const QStringList& uploaded() const { return uploaded_; }
    // Files an earlier publish put on the server that this run removed.
    const QStringList& deleted() const { return deleted_; }
    const QList<UploadFailure>& failed() const { return failed_; }

private:
    void addProblem(const QString& text);

    QStringList problems_;
    QStringList uploaded_;
    QStringList deleted_;
    QList<UploadFailure> failed_;
    bool network_ = false;
    bool cancelled_ = false;
    int connectionsOpened_ = 0;
};

// A problem as a clause for the user: "the FTP server ftp.example.com could not be found".
QString FtpProblemClause(const FtpProblem& problem);

// Connects and changes to target.folder; false (with the problem reported) when that fails.
bool OpenConnection(FtpConnection& connection, const FtpTarget& target, UploadReport& report);

} // namespace net
