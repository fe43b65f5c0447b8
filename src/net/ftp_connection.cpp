/*
 * Runs FTP, FTPS and SFTP file operations for one target host over a single reused libcurl handle.
 * The constructor sets the session options once. Each operation calls startRequest to reset the
 * per-request options, adds its own, builds a URL from folder_ and a name, and goes through
 * perform, which maps libcurl codes onto FtpProblem kinds and counts new control connections.
 * folder_ is shared state: the folder calls and list set it, and uploads, reads and size checks
 * build on it. After perform sees a fatal problem, broken_ makes upload, stat, fetch and remove
 * fail at once without network traffic.
 */
#include "net/ftp_connection.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace net {

namespace {

// Write callback that accepts and drops every byte, so bodies that no one collects are not written
// to libcurl's default output, standard out.
size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// Collects a read or a listing, up to the connection's limit; more ends the transfer.
struct Receiver {
    QByteArray* bytes;
    qint64 limit;
};

size_t receive(char* data, size_t size, size_t count, void* target) {
    auto* receiver = static_cast<Receiver*>(target);
    const qint64 length = qint64(size * count);
    // Returning less than was offered makes libcurl abort the transfer with a write error. For
    // example, with a limit of 100, 90 bytes held and 20 offered, the callback returns 0.
    if (receiver->bytes->size() + length > receiver->limit)
        return 0;
    receiver->bytes->append(data, length);
    return size * count;
}

// Header callback: over FTP each server reply line arrives here and is kept in order for
// sizeFromReplies.
size_t keepReply(char* data, size_t size, size_t count, void* replies) {
    static_cast<QByteArrayList*>(replies)->append(QByteArray(data, qsizetype(size * count)));
    return size * count;
}

// The size an FTP server gave in its "213" reply to SIZE, or -1.
qint64 sizeFromReplies(const QByteArrayList& replies) {
    // Searches from the newest reply, so the SIZE answer after an upload wins over earlier 213
    // lines. For example, "213 1024\r\n" gives 1024, and an unparsable number gives -1.
    for (auto it = replies.crbegin(); it != replies.crend(); ++it) {
        if (!it->startsWith("213 "))
            continue;
        bool ok = false;
        const qint64 size = it->mid(4).trimmed().toLongLong(&ok);
        return ok ? size : -1;
    }
    return -1;
}

// A path inside an SFTP quote command: quoted, with quotes and backslashes escaped.
QByteArray sftpQuoted(const QString& path) {
    QByteArray quoted = path.toUtf8();
    // Backslashes are doubled first, so the backslashes added before quotes are not doubled again.
    // For example, a"b becomes "a\"b".
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

// A name a command could be smuggled in with (FTP commands end at a line break).
bool unsafeInCommand(const QString& path) {
    // Any control character, including CR and LF, or DEL, makes the name count as unusable in a
    // command.
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// Only a host key listed in the known hosts file is accepted; a new or changed key is refused.
int acceptOnlyKnownKeys(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch match, void*) {
    return match == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

size_t readFromDevice(char* buffer, size_t size, size_t count, void* source) {
    auto* device = static_cast<QIODevice*>(source);
    const qint64 read = device->read(buffer, qint64(size * count));
    // A negative read aborts the upload. A return of 0 tells libcurl the data has ended.
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// For codes without a case of their own in perform, this decides both flags of the resulting
// PutFailed problem.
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

// Examples: "a" gives "a/", "a/" stays as it is, and an empty string gives "/".
QString WithTrailingSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// With no known hosts file given, the user's ~/.ssh/known_hosts is used. User, password and file
// paths are held as byte members for the handle's options.
FtpConnection::FtpConnection(const FtpTarget& target)
    : host_(target.host.trimmed()), port_(target.port), protocol_(target.protocol),
      user_(target.user.toUtf8()), password_(target.password.toUtf8()),
      certificateFile_(target.trust.certificateFile.toLocal8Bit()),
      knownHostsFile_((target.trust.knownHostsFile.isEmpty()
                           ? QDir::homePath() + QStringLiteral("/.ssh/known_hosts")
                           : target.trust.knownHostsFile)
                          .toLocal8Bit()) {
    CURL* h = curl_.get();
    // Without a handle no options are set, and every later request reports a failure.
    if (!h)
        return;
    ApplyCommonOptions(h, target.timeouts, target.timeouts.transferSeconds);
    curl_easy_setopt(h, CURLOPT_USERNAME, user_.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password_.constData());
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    if (protocol_ == FtpProtocol::Sftp) {
        // SFTP logs in by password or keyboard-interactive only, and returns before the FTP-only
        // options below.
        curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES,
                         long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(h, CURLOPT_SSH_KNOWNHOSTS, knownHostsFile_.constData());
        curl_easy_setopt(h, CURLOPT_SSH_KEYFUNCTION, acceptOnlyKnownKeys);
        return;
    }
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
    // stallSeconds also bounds the wait for each FTP server reply.
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, target.timeouts.stallSeconds);
    // Transfers are binary, so bytes arrive unchanged.
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
    if (protocol_ == FtpProtocol::Ftps || target.tlsWhereOffered) {
        // Explicit TLS on the control and the data connections: for FTPS or no session at
        // all, otherwise whenever the server offers it.
        curl_easy_setopt(h, CURLOPT_USE_SSL,
                         long(protocol_ == FtpProtocol::Ftps ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        // Whenever TLS is used, both the certificate chain and the host name are verified. A
        // custom CA file is set only when one is given.
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!certificateFile_.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, certificateFile_.constData());
    }
}

// ftp://host:port/%2F<folder>/<name>: "%2F" makes the folder absolute rather than relative to
// the account's login folder. sftp://host:port/<folder>/<name> is absolute as it stands. Every
// part is percent-encoded, so names holding blanks, "#" or "?" stay names.
QByteArray FtpConnection::urlFor(const QString& name) const {
    const bool sftp = protocol_ == FtpProtocol::Sftp;
    QByteArray url = (sftp ? "sftp://" : "ftp://") + QUrl::toPercentEncoding(host_, "[]:") + ':' +
                     QByteArray::number(port_) + (sftp ? "/" : "/%2F");
    const QStringList parts = folder_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        url += QUrl::toPercentEncoding(part) + '/';
    // Without this slash, an FTP folder request (empty name) would end in "%2F" with no slash, and
    // libcurl would read the last part as a file rather than a folder.
    if (parts.isEmpty() && !sftp)
        url += '/';
    return url + QUrl::toPercentEncoding(name);
}

FtpProblem FtpConnection::perform(const QString& subject, FtpProblem::Kind accessDenied) {
    using Kind = FtpProblem::Kind;
    CURL* h = curl_.get();
    if (!h)
        return {Kind::Unreachable, host_, false, true};
    // Replies are cleared so sizeFromReplies sees only this request's lines.
    replies_.clear();
    const CURLcode code = curl_.perform();
    // A new control connection shows as a new local port (the count libcurl keeps also counts
    // every data connection).
    long localPort = 0;
    curl_easy_getinfo(h, CURLINFO_LOCAL_PORT, &localPort);
    // For example, a first request on local port 50001 makes the count 1, while later requests
    // reusing that connection report 50001 again and leave it unchanged.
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
    // Refusals and missing paths take the caller's kind. Folder kinds name folder_, all others
    // name the subject.
    case CURLE_QUOTE_ERROR: {
        const bool aboutFolder =
            accessDenied == Kind::FolderRefused || accessDenied == Kind::FolderMissing;
        problem = {accessDenied, aboutFolder ? folder_ : subject, false, false};
        break;
    }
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
        // The same codes mean a host key that does not match the known hosts file over SFTP, and a
        // certificate that fails verification otherwise.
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
    // broken_ only turns on here, and nothing in this file turns it off.
    broken_ = broken_ || problem.fatal;
    return problem;
}

// Resets every option an earlier request may have set, so a request never inherits upload mode,
// quote lists, listing mode, a size limit or a collecting write callback. A maximum file size of 0
// means no limit.
void FtpConnection::startRequest(const QByteArray& url) {
    CURL* h = curl_.get();
    if (!h)
        return;
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(0));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, keepReply);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &replies_);
}

// Only changeFolder lets missing folders be created. checkFolder just tests that the folder
// exists.
void FtpConnection::setFolderRequest(const QString& folder, bool create) {
    folder_ = folder;
    startRequest(urlFor(QString()));
    CURL* h = curl_.get();
    if (!h)
        return;
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS,
                     long(create ? CURLFTP_CREATE_DIR_RETRY : CURLFTP_CREATE_DIR_NONE));
    // Over FTP a request without a body changes into the folder. Over SFTP it would stop
    // after the log-in, so a check lists the folder instead; creation waits for the first put.
    const bool listFolder = !create && protocol_ == FtpProtocol::Sftp;
    curl_easy_setopt(h, CURLOPT_NOBODY, listFolder ? 0L : 1L);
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
    return perform(folder, FtpProblem::Kind::FolderMissing);
}

// Sends source under remoteName in folder_. Over FTP the arrived size is checked through the SIZE
// reply, and over SFTP through a separate stat.
FtpProblem FtpConnection::upload(QIODevice& source, const QString& remoteName) {
    if (broken_)
        return {FtpProblem::Kind::PutFailed, remoteName, true, true};
    CURL* h = curl_.get();
    const QByteArray url = urlFor(remoteName);
    startRequest(url);
    // Over FTP the size is asked on the same control connection right after the transfer;
    // "*" lets a server without SIZE pass.
    const QByteArray sizeCommand = "*SIZE " + remoteName.toUtf8();
    // The list must stay valid while the handle refers to it, so it is detached from the handle
    // before being freed.
    curl_slist* postQuote = nullptr;
    if (h) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, readFromDevice);
        curl_easy_setopt(h, CURLOPT_READDATA, &source);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
        // SIZE uses the bare name, relative to the folder the upload changed into. Names with
        // control characters skip the check.
        if (protocol_ != FtpProtocol::Sftp && !unsafeInCommand(remoteName)) {
            postQuote = curl_slist_append(nullptr, sizeCommand.constData());
            curl_easy_setopt(h, CURLOPT_POSTQUOTE, postQuote);
        }
    }
    FtpProblem problem = perform(remoteName, FtpProblem::Kind::PutFailed);
    if (h)
        curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(postQuote);
    if (!problem.isNone())
        return problem;
    // An unknown size (-1) passes. For example, 1000 bytes sent and 800 reported gives Incomplete
    // with "800 of 1000 bytes arrived".
    const qint64 arrived =
        protocol_ == FtpProtocol::Sftp ? remoteSize(remoteName) : sizeFromReplies(replies_);
    if (arrived >= 0 && arrived != source.size())
        return {FtpProblem::Kind::Incomplete, remoteName, false, false,
                QStringLiteral("%1 of %2 bytes arrived").arg(arrived).arg(source.size())};
    return {};
}

FtpProblem FtpConnection::stat(const QByteArray& url, const QString& subject, qint64& size) {
    size = -1;
    CURL* h = curl_.get();
    // A missing handle or a broken session is reported as FileMissing without a request.
    if (!h || broken_)
        return {FtpProblem::Kind::FileMissing, subject, true, true};
    startRequest(url);
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    const FtpProblem problem = perform(subject, FtpProblem::Kind::FileMissing);
    if (!problem.isNone())
        return problem;
    // The size stays -1 when libcurl learns no length.
    curl_off_t length = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    size = qint64(length);
    return {};
}

// Any problem is dropped, and the result is -1.
qint64 FtpConnection::remoteSize(const QString& remoteName) {
    qint64 size = -1;
    (void)stat(urlFor(remoteName), remoteName, size);
    return size;
}

FtpProblem FtpConnection::fetch(const QString& remoteName, qint64 maxBytes, QByteArray& bytes) {
    bytes.clear();
    if (broken_)
        return {FtpProblem::Kind::FileMissing, remoteName, true, true};
    if (protocol_ != FtpProtocol::Sftp) {
        // Asked first: some servers answer a refused read with a stray reply once its data
        // connection closes, which would be taken as the answer to the next command.
        qint64 size = -1;
        const FtpProblem found = stat(urlFor(remoteName), remoteName, size);
        if (!found.isNone())
            return found;
        // A file known to exceed maxBytes is reported as FileMissing, not fatal, without reading
        // it. An unknown size goes on to the read, where the limit still applies.
        if (size > maxBytes)
            return {FtpProblem::Kind::FileMissing, remoteName, false, false};
    }
    CURL* h = curl_.get();
    startRequest(urlFor(remoteName));
    Receiver receiver{&bytes, maxBytes};
    if (h) {
        // MAXFILESIZE stops early when a length is announced, and receive catches any transfer
        // that grows past the limit anyway.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &receiver);
    }
    FtpProblem problem = perform(remoteName, FtpProblem::Kind::FileMissing);
    // Too large to be the file meant: the session itself is fine.
    if (problem.kind == FtpProblem::Kind::PutFailed && !problem.fatal)
        problem = {FtpProblem::Kind::FileMissing, remoteName, false, false, problem.detail};
    // Bytes from a partial or refused read are not handed back.
    if (!problem.isNone())
        bytes.clear();
    return problem;
}

FtpProblem FtpConnection::list(const QString& folder, QStringList& names) {
    names.clear();
    folder_ = folder;
    CURL* h = curl_.get();
    startRequest(urlFor(QString()));
    QByteArray listing;
    // A listing above 64 MiB ends the transfer through receive's limit.
    Receiver receiver{&listing, 64 * 1024 * 1024};
    if (h) {
        // Listing never creates folders, so a missing folder is reported rather than made.
        curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
        curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &receiver);
    }
    const FtpProblem problem = perform(folder, FtpProblem::Kind::FolderMissing);
    if (!problem.isNone())
        return problem;
    // For example, "/www/a.html\r" yields "a.html". Empty lines, "." and ".." are dropped.
    for (const QByteArray& line : listing.split('\n')) {
        // Some servers answer with paths; the name is what follows the last "/".
        const QString name = QString::fromUtf8(line.trimmed()).section(QLatin1Char('/'), -1);
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    return {};
}

// Sends one raw command before a bodiless request to the current folder. The quote list is
// detached from the handle before it is freed.
FtpProblem FtpConnection::command(const QByteArray& line, const QString& subject,
                                  FtpProblem::Kind failed) {
    CURL* h = curl_.get();
    startRequest(urlFor(QString()));
    curl_slist* quote = curl_slist_append(nullptr, line.constData());
    if (h) {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(h, CURLOPT_QUOTE, quote);
    }
    const FtpProblem problem = perform(subject, failed);
    if (h)
        curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(quote);
    return problem;
}

FtpProblem FtpConnection::remove(const QString& path) {
    using Kind = FtpProblem::Kind;
    if (broken_)
        return {Kind::DeleteFailed, path, true, true};
    // A path with control characters, or one not starting at the root, is refused with a non-fatal
    // problem and no request is sent.
    if (unsafeInCommand(path) || !path.startsWith(QLatin1Char('/')))
        return {Kind::DeleteFailed, path, false, false};
    // Quote commands run before the request changes folder, so the path is absolute.
    const QByteArray line =
        protocol_ == FtpProtocol::Sftp ? "rm " + sftpQuoted(path) : "DELE " + path.toUtf8();
    const FtpProblem problem = command(line, path, Kind::DeleteFailed);
    // Only a refusal gets the follow-up check. Any other problem is returned as it is.
    if (problem.kind != Kind::DeleteFailed)
        return problem;
    // Refused: fine when the file is gone already (a run that stopped after deleting it).
    const QString keptFolder = folder_;
    // For example, "/www/old.html" points folder_ at "/www/" and names "old.html". folder_ is then
    // put back so later requests still use the caller's folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    folder_ = path.left(slash + 1);
    const QByteArray url = urlFor(path.mid(slash + 1));
    folder_ = keptFolder;
    qint64 size = -1;
    const FtpProblem found = stat(url, path, size);
    // If the file is gone the delete counts as done. If stat finds it, the refusal stands. Any
    // other stat problem is returned instead.
    if (found.kind == Kind::FileMissing)
        return {};
    return found.isNone() ? problem : found;
}

FtpProblem FtpConnection::put(const QString& localPath, const QString& remoteName) {
    QFile file(localPath);
    // An unreadable local file gives a non-fatal PutFailed without a request.
    if (!file.open(QIODevice::ReadOnly))
        return {FtpProblem::Kind::PutFailed, remoteName, false, false};
    return upload(file, remoteName);
}

// The buffer's size is the byte count, so the announced size and the after-upload check both use
// bytes.size().
FtpProblem FtpConnection::putData(const QByteArray& bytes, const QString& remoteName) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return upload(buffer, remoteName);
}

} // namespace net
