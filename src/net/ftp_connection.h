#pragma once

#include "net/curl_easy.h"
#include "net/ftp_protocol.h"
#include "net/network_timeouts.h"
#include "net/transfer_trust.h"

#include <QIODevice>
#include <QString>

namespace net {

// The server, account and folder of one upload.
struct FtpTarget {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString folder;
    NetworkTimeouts timeouts = {};
    FtpProtocol protocol = FtpProtocol::Ftp;
    TransferTrust trust = {};
    // Plain FTP only: switch to TLS when the server offers it (its certificate checked as for
    // FTPS), stay plain where it does not.
    bool tlsWhereOffered = false;
};

// The folder with a "/" at its end.
QString WithTrailingSlash(QString folder);

// What went wrong in one FTP step.
struct FtpProblem {
    enum class Kind {
        None,
        HostNotFound,
        Unreachable, // the connection was refused
        NoAnswer,
        NotThatServer, // something answered, but not a server of the chosen protocol
        TlsRefused,    // the server offers no encryption (FTPS)
        CertificateNotTrusted,
        HostKeyNotTrusted,
        LoginRefused,
        FolderRefused, // cannot be opened or created
        FolderMissing, // checked without creating it
        PutFailed,
        Incomplete,  // the file arrived, but not whole
        FileMissing, // a file to read is not there (or too large to be the one meant)
        DeleteFailed,
    };
    Kind kind = Kind::None;
    QString subject;      // the host, the folder or the remote file name of the failed step
    bool network = false; // the network is the likely cause
    bool fatal = false;   // the session is gone: later steps cannot succeed
    QString detail = {};  // libcurl's own words, for a failed put

    bool isNone() const { return kind == Kind::None; }
};

// One session to one server, over FTP (passive), FTPS (explicit TLS) or SFTP: the connection
// is opened once and reused for every request (one libcurl handle), folders are created as
// needed, certificates and host keys are verified, and every step has time-outs. Folders are
// the server's absolute ones over every protocol: "/var/www/" is never taken below the login
// folder.
class FtpConnection {
public:
    explicit FtpConnection(const FtpTarget& target);

    // Connects, logs in and changes to folder (absolute, ending in "/"), creating it when
    // missing.
    FtpProblem open(const QString& folder);
    // Connects, logs in and checks that folder exists, creating and storing nothing.
    FtpProblem checkFolder(const QString& folder);
    // Stores localPath as remoteName in the current folder, then asks the server for the
    // file's size: a file that did not arrive whole is Incomplete. A server that cannot tell
    // a size is trusted.
    FtpProblem put(const QString& localPath, const QString& remoteName);
    // Stores bytes as remoteName in the current folder, checked the same way.
    FtpProblem putData(const QByteArray& bytes, const QString& remoteName);
    // Reads remoteName in the current folder into bytes. A file that is not there, or that is
    // larger than maxBytes, is FileMissing.
    FtpProblem fetch(const QString& remoteName, qint64 maxBytes, QByteArray& bytes);
    // The names in folder (absolute, ending in "/"), which becomes the current folder; a
    // folder that is not there is FolderMissing.
    FtpProblem list(const QString& folder, QStringList& names);
    // Deletes the file at path (absolute); a file that is already gone is no problem.
    FtpProblem remove(const QString& path);
    // Changes to folder, creating it when missing, like open().
    FtpProblem changeFolder(const QString& folder);
    const QString& folder() const { return folder_; }

    // How many control connections were opened so far (one for a healthy session).
    int connectionsOpened() const { return connections_; }
    // The session is unusable after a fatal problem; later puts are not tried.
    bool broken() const { return broken_; }

private:
    QByteArray urlFor(const QString& name) const;
    // accessDenied: what a refused remote access means for this step.
    FtpProblem perform(const QString& subject, FtpProblem::Kind accessDenied);
    FtpProblem upload(QIODevice& source, const QString& remoteName);
    // The size of the file at url (-1 when the server does not say); FileMissing when it is
    // not there.
    FtpProblem stat(const QByteArray& url, const QString& subject, qint64& size);
    // The size of remoteName in the current folder, or -1 when it is not there, or the server
    // did not say.
    qint64 remoteSize(const QString& remoteName);
    // Sets url and clears what an earlier request left on the handle.
    void startRequest(const QByteArray& url);
    void setFolderRequest(const QString& folder, bool create);
    // Runs commands (FTP or SFTP quote commands) before a request on the current folder.
    FtpProblem command(const QByteArray& line, const QString& subject, FtpProblem::Kind failed);

    CurlEasy curl_;
    QString host_;
    int port_;
    FtpProtocol protocol_;
    QByteArray user_;
    QByteArray password_;
    QByteArray certificateFile_;
    QByteArray knownHostsFile_;
    QString folder_ = QStringLiteral("/");
    QByteArray received_;     // the body of a read or a listing
    qint64 receiveLimit_ = 0; // a read longer than this is cut off
    QByteArrayList replies_;  // the server's replies to the last FTP request
    int connections_ = 0;
    long controlPort_ = 0;
    bool broken_ = false;
};

} // namespace net
