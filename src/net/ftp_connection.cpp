#include "net/ftp_connection.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// Only a host key listed in the known hosts file is accepted; a new or changed key is refused.
int acceptOnlyKnownKeys(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch match, void*) {
    return match == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

size_t readFromDevice(char* buffer, size_t size, size_t count, void* source) {
    auto* device = static_cast<QIODevice*>(source);
    const qint64 read = device->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

bool isNetworkFault(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

} // namespace

QString WithTrailingSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

FtpConnection::FtpConnection(const FtpTarget& target)
    : host_(target.host.trimmed()), port_(target.port), protocol_(target.protocol),
      user_(target.user.toUtf8()), password_(target.password.toUtf8()),
      certificateFile_(target.trust.certificateFile.toLocal8Bit()),
      knownHostsFile_((target.trust.knownHostsFile.isEmpty()
                           ? QDir::homePath() + QStringLiteral("/.ssh/known_hosts")
                           : target.trust.knownHostsFile)
                          .toLocal8Bit()) {
    CURL* h = curl_.get();
    if (!h)
        return;
    ApplyCommonOptions(h, target.timeouts, target.timeouts.transferSeconds);
    curl_easy_setopt(h, CURLOPT_USERNAME, user_.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password_.constData());
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    if (protocol_ == FtpProtocol::Sftp) {
        curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES,
                         long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(h, CURLOPT_SSH_KNOWNHOSTS, knownHostsFile_.constData());
        curl_easy_setopt(h, CURLOPT_SSH_KEYFUNCTION, acceptOnlyKnownKeys);
        return;
    }
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, target.timeouts.stallSeconds);
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
    if (protocol_ == FtpProtocol::Ftps) {
        // Explicit TLS on the control and the data connections, or no session at all.
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!certificateFile_.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, certificateFile_.constData());
    }
}

// ftp://host:port/%2F<folder>/<name>: "%2F" makes the folder absolute rather than relative to
// the account's login folder. sftp://host:port/~/<folder>/<name>: over SFTP the folder is taken
// below the account's home, as the same folder over FTP would be. Every part is
// percent-encoded, so names holding blanks, "#" or "?" stay names.
QByteArray FtpConnection::urlFor(const QString& name) const {
    const bool sftp = protocol_ == FtpProtocol::Sftp;
    QByteArray url = (sftp ? "sftp://" : "ftp://") + QUrl::toPercentEncoding(host_, "[]:") + ':' +
                     QByteArray::number(port_) + (sftp ? "/~/" : "/%2F");
    const QStringList parts = folder_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        url += QUrl::toPercentEncoding(part) + '/';
    if (parts.isEmpty() && !sftp)
        url += '/';
    return url + QUrl::toPercentEncoding(name);
}

FtpProblem FtpConnection::perform(const QString& subject, FtpProblem::Kind accessDenied) {
    using Kind = FtpProblem::Kind;
    CURL* h = curl_.get();
    if (!h)
        return {Kind::Unreachable, host_, false, true};
    const CURLcode code = curl_.perform();
    // A new control connection shows as a new local port (the count libcurl keeps also counts
    // every data connection).
    long localPort = 0;
    curl_easy_getinfo(h, CURLINFO_LOCAL_PORT, &localPort);
    if (localPort != 0 && localPort != controlPort_) {
        controlPort_ = localPort;
        ++connections_;
    }
    if (code == CURLE_OK)
        return {};

    FtpProblem problem;
    switch (code) {
    case CURLE_LOGIN_DENIED:
        problem = {Kind::LoginRefused, host_, false, true};
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
        problem = {accessDenied, accessDenied == Kind::PutFailed ? subject : folder_, false, false};
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        problem = {Kind::HostNotFound, host_, true, true};
        break;
    case CURLE_COULDNT_CONNECT:
        problem = {Kind::Unreachable, host_, true, true};
        break;
    case CURLE_OPERATION_TIMEDOUT:
        problem = {Kind::NoAnswer, host_, true, true};
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        problem = {protocol_ == FtpProtocol::Sftp ? Kind::HostKeyNotTrusted
                                                  : Kind::CertificateNotTrusted,
                   host_, false, true};
        break;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        problem = {Kind::TlsRefused, host_, false, true};
        break;
    case CURLE_SSH:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        problem = {Kind::NotThatServer, host_, false, true};
        break;
    default:
        problem = {Kind::PutFailed, subject, isNetworkFault(code), isNetworkFault(code)};
        break;
    }
    problem.detail = QString::fromUtf8(curl_easy_strerror(code));
    broken_ = broken_ || problem.fatal;
    return problem;
}

void FtpConnection::setFolderRequest(const QString& folder, bool create) {
    folder_ = folder;
    CURL* h = curl_.get();
    if (!h)
        return;
    const QByteArray url = urlFor(QString());
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS,
                     long(create ? CURLFTP_CREATE_DIR_RETRY : CURLFTP_CREATE_DIR_NONE));
    // Over FTP a request without a body changes into the folder. Over SFTP it would stop
    // after the log-in, so a check lists the folder instead; creation waits for the first put.
    const bool listFolder = !create && protocol_ == FtpProtocol::Sftp;
    curl_easy_setopt(h, CURLOPT_NOBODY, listFolder ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
}

FtpProblem FtpConnection::changeFolder(const QString& folder) {
    setFolderRequest(folder, true);
    return perform(folder, FtpProblem::Kind::FolderRefused);
}

FtpProblem FtpConnection::open(const QString& folder) {
    return changeFolder(folder);
}

FtpProblem FtpConnection::checkFolder(const QString& folder) {
    setFolderRequest(folder, false);
    const FtpProblem problem = perform(folder, FtpProblem::Kind::FolderMissing);
    if (CURL* h = curl_.get())
        curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    return problem;
}

FtpProblem FtpConnection::upload(QIODevice& source, const QString& remoteName) {
    if (broken_)
        return {FtpProblem::Kind::PutFailed, remoteName, true, true};
    CURL* h = curl_.get();
    const QByteArray url = urlFor(remoteName);
    if (h) {
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, readFromDevice);
        curl_easy_setopt(h, CURLOPT_READDATA, &source);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    }
    return perform(remoteName, FtpProblem::Kind::PutFailed);
}

FtpProblem FtpConnection::put(const QString& localPath, const QString& remoteName) {
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return {FtpProblem::Kind::PutFailed, remoteName, false, false};
    return upload(file, remoteName);
}

FtpProblem FtpConnection::putData(const QByteArray& bytes, const QString& remoteName) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return upload(buffer, remoteName);
}
