/*
 * Starts the python helper servers of the tests and reads back what they recorded.
 * LocalServerProcess runs a script with python3, forwards its error output and takes the first
 * line the script prints as its port. FileServer adds a root folder, one user and log files in a
 * private folder beside the root, which the scripts append to and connectionCount() and uploads()
 * read. FtpServer and SftpServer pass their own options through startServer(). HttpService serves
 * files below root() and logs requests, parsed by requestsTo() and the query helpers; SilentServer
 * needs only a listening socket, no process.
 */
#include "support/local_servers.h"

#include "site/windows1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Long enough for python to start on a machine busy with builds and sanitized tests; a server
// that starts at once costs nothing of it.
constexpr int StartTimeoutMs = 60000;

QString scriptPath(const char* name) {
    return QStringLiteral(TAVO_SOURCE_DIR "/tests/support/") + QLatin1String(name);
}

// Creates any missing parent folders first. If the file cannot be opened, nothing is reported and
// the file stays absent.
void writeFile(const QString& path, const QByteArray& body) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(body);
}

// Returns an empty array for a missing or unreadable file, so counts and lists built on a log
// start empty before the server has written anything.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes form style: "+" becomes a blank before percent sequences are decoded, so an encoded
// "%2B" still ends up as a literal "+". For example, "a+b%2Bc" gives "a b+c".
QByteArray percentDecode(QByteArray text) {
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text);
}

} // namespace

LocalServerProcess::~LocalServerProcess() {
    stop();
}

bool LocalServerProcess::running() const {
    return process_ && process_->state() == QProcess::Running;
}

// Kills, then waits up to five seconds. Releasing the QProcess afterwards makes running() false,
// and a later startScript() begins with a fresh process.
void LocalServerProcess::stop() {
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    process_.reset();
}

// Stops any earlier run first, so starting twice replaces the process. Fails if python3 does not
// start, if no full line arrives in time, or if that line is not a positive integer.
bool LocalServerProcess::startScript(const QString& script, const QStringList& arguments) {
    stop();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("/usr/bin/python3"), QStringList{script} + arguments);
    if (!process_->waitForStarted(StartTimeoutMs))
        return false;
    // The script prints its port once it listens.
    while (!process_->canReadLine()) {
        // Each wait may take the full timeout. A partial line keeps the loop going until its
        // newline arrives.
        if (!process_->waitForReadyRead(StartTimeoutMs))
            return false;
    }
    bool ok = false;
    port_ = process_->readLine().trimmed().toInt(&ok);
    return ok && port_ > 0;
}

FileServer::FileServer(QString user, QString password)
    : user_(std::move(user)), password_(std::move(password)) {
    QDir().mkpath(root());
}

// fixedPort_ is 0 on the first start. After a successful start it holds the reported port, and a
// restart passes that port back with --port. The files survive a restart because root() lives in
// dir_, which outlives the process.
bool FileServer::startServer(const char* script, const QStringList& extraArguments) {
    const bool started = startScript(
        scriptPath(script),
        QStringList{QStringLiteral("--root"), root(), QStringLiteral("--user"), user_,
                    QStringLiteral("--password"), password_, QStringLiteral("--connections"),
                    privatePath(QStringLiteral("connections.log")), QStringLiteral("--port"),
                    QString::number(fixedPort_), QStringLiteral("--uploads"),
                    privatePath(QStringLiteral("uploads.log"))} +
            extraArguments);
    if (started)
        fixedPort_ = port();
    return started;
}

bool FtpServer::start() {
    // The faults path is passed even before the file exists; cutNextUpload() appends names to it
    // while the server runs.
    const QStringList faults{QStringLiteral("--faults"), privatePath(QStringLiteral("faults"))};
    if (!tls_)
        return startServer("ftp_server.py", faults);
    // The tls folder is created before start, and certificateFile() points inside it.
    QDir().mkpath(privatePath(QStringLiteral("tls")));
    return startServer("ftp_server.py", faults + QStringList{QStringLiteral("--tls"),
                                                             privatePath(QStringLiteral("tls"))});
}

void FtpServer::cutNextUpload(const QString& name) {
    QFile faults(privatePath(QStringLiteral("faults")));
    if (faults.open(QIODevice::Append))
        faults.write(name.toUtf8() + '\n');
}

bool SftpServer::start() {
    // The home is created below root() before the server starts. For example,
    // setHome("/home/tester") creates root() plus "/home/tester".
    QDir().mkpath(root() + home_);
    QStringList arguments{QStringLiteral("--known-hosts"), knownHostsFile(),
                          QStringLiteral("--home"), home_};
    if (rsaHostKey_)
        arguments << QStringLiteral("--rsa-host-key")
                  << QStringLiteral(TAVO_SOURCE_DIR "/tests/fixtures/sftp/rsa_host_key");
    return startServer("sftp_server.py", arguments);
}

// Counts one newline-ended log line per connection; a missing log gives 0.
int FileServer::connectionCount() const {
    return int(readFile(privatePath(QStringLiteral("connections.log"))).count('\n'));
}

QStringList FileServer::uploads() const {
    return QString::fromUtf8(readFile(privatePath(QStringLiteral("uploads.log"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// QDirIterator gives no fixed order, hence the sort. QDir::Hidden makes dot files count too.
QStringList FileServer::files() const {
    QStringList result;
    QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        result << QDir(root()).relativeFilePath(it.next());
    result.sort();
    return result;
}

// root() ends in "/", so relativePath is given without a leading slash, as in "mysite/index.html".
QByteArray FileServer::file(const QString& relativePath) const {
    return readFile(root() + relativePath);
}

// The "zeb" folder under root() holds the endpoint replies that setReply() writes.
HttpService::HttpService() {
    QDir().mkpath(root() + QStringLiteral("zeb"));
}

bool HttpService::start() {
    return startScript(scriptPath("http_service.py"),
                       {QStringLiteral("--root"), root(), QStringLiteral("--log"),
                        dir_.path() + QStringLiteral("/requests.log")});
}

// Endpoint replies live under "zeb/" in the root, matching the "/zeb/" prefix that requestsTo()
// looks for.
void HttpService::setReply(const QString& endpoint, const QByteArray& body) {
    writeFile(root() + QStringLiteral("zeb/") + endpoint, body);
}

void HttpService::removeReply(const QString& endpoint) {
    QFile::remove(root() + QStringLiteral("zeb/") + endpoint);
}

void HttpService::setFile(const QString& path, const QByteArray& body) {
    writeFile(root() + path, body);
}

// Read as Latin-1, since each line holds the query as sent, still percent-encoded.
QStringList HttpService::requests() const {
    return QString::fromLatin1(readFile(dir_.path() + QStringLiteral("/requests.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Matches only the bare path or the path followed by "?". So "login.php" matches neither
// "/zeb/login.php5" nor "/zeb/login.phpx?a=1".
QStringList HttpService::requestsTo(const QString& endpoint) const {
    QStringList matching;
    const QString prefix = QStringLiteral("/zeb/") + endpoint;
    for (const QString& request : requests())
        if (request == prefix || request.startsWith(prefix + QLatin1Char('?')))
            matching << request;
    return matching;
}

// Takes everything after the first "?" and, from each pair, the text before the first "=". For
// example, "/zeb/a.php?u=1&p&q=2" gives u, p, q. A request without "?" gives no names.
QStringList HttpService::queryNames(const QString& request) {
    QStringList names;
    const QString query = request.section(QLatin1Char('?'), 1);
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts))
        names << pair.section(QLatin1Char('='), 0, 0);
    return names;
}

// The first pair with that name wins. Its value is percent-decoded, then its bytes are read as
// windows-1252, so "n=caf%E9" gives "café". An absent name, or a pair without "=", gives an empty
// string.
QString HttpService::queryValue(const QString& request, const QString& name) {
    const QString query = request.section(QLatin1Char('?'), 1);
    for (const QString& pair : query.split(QLatin1Char('&')))
        if (pair.section(QLatin1Char('='), 0, 0) == name)
            return site::DecodeWindows1252(
                percentDecode(pair.section(QLatin1Char('='), 1).toLatin1()));
    return {};
}

// %1 is used twice, so ServiceBaseUrl and ShopBaseUrl both point at the HTTP service. Returns the
// path of the file written.
QString WriteServiceConfig(const QString& folder, const HttpService& http, int ftpPort,
                           const QString& ftpUser, const QString& ftpPassword,
                           const QString& placeholderPassword) {
    const QString path = folder + QStringLiteral("/service-test.ini");
    const QString text = QStringLiteral("[service]\n"
                                        "ServiceBaseUrl=%1\n"
                                        "SiteDomain=sites.test\n"
                                        "ServiceFtpHost=127.0.0.1\n"
                                        "ServiceFtpPort=%2\n"
                                        "ServiceFtpUser=%3\n"
                                        "ServiceFtpPassword=%4\n"
                                        "ServiceFtpPlaceholderPassword=%5\n"
                                        "ShopBaseUrl=%1\n")
                             .arg(http.baseUrl(), QString::number(ftpPort), ftpUser, ftpPassword,
                                  placeholderPassword);
    writeFile(path, text.toUtf8());
    return path;
}

// Holds the same values that WriteServiceConfig writes, except that the placeholder password is
// the FTP password rather than a separate one.
service::ServiceConfig LocalServiceConfig(const HttpService& http, const FtpServer& ftp) {
    service::ServiceConfig config;
    config.ServiceBaseUrl = http.baseUrl();
    config.SiteDomain = QStringLiteral("sites.test");
    config.ServiceFtpHost = QStringLiteral("127.0.0.1");
    config.ServiceFtpPort = ftp.port();
    config.ServiceFtpUser = ftp.user();
    config.ServiceFtpPassword = ftp.password();
    config.ServiceFtpPlaceholderPassword = ftp.password();
    config.ShopBaseUrl = http.baseUrl();
    return config;
}

// Binds port 0 on loopback and listens with a backlog of 16. Connections complete in the kernel's
// queue and are never accepted. If any step fails, port_ stays 0.
SilentServer::SilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(socket_, 16) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    if (socket_ >= 0)
        ::close(socket_);
}
