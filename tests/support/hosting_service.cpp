/*
 * Runs the hosting service as a child process for tests and builds a service configuration aimed
 * at it. start() makes data and designs folders in the fixture's scratch directory, links
 * data/ftproot to the FTP server's root, picks a loopback port, launches the run script and polls
 * that port until it accepts a connection. stop() and the destructor kill the whole process group.
 * HostingServiceConfig takes its base URL from the fixture's port, so it is meaningful only after
 * start() returned true.
 */
#include "support/hosting_service.h"

#include "support/local_servers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Gets a free loopback port by binding to port 0 and reading back the number the kernel assigned.
// Returns 0 if bind or getsockname fails. The socket is closed before returning, so the service
// can bind the port itself.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

bool accepts(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    const bool connected = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return connected;
}

} // namespace

HostingServiceProcess::~HostingServiceProcess() {
    stop();
}

bool HostingServiceProcess::start(const QString& ftpRoot) {
    const QString data = dir_.path() + QStringLiteral("/data");
    const QString designs = dir_.path() + QStringLiteral("/designs");
    QDir().mkpath(data);
    QDir().mkpath(designs);
    QDir().mkpath(ftpRoot);
    // The service keeps its sites below data/ftproot: there the test's FTP server serves them.
    if (!QFile::link(ftpRoot, data + QStringLiteral("/ftproot")))
        return false;
    port_ = freePort();
    // Its own session, so stop() ends PHP's workers with it.
    process_.setChildProcessModifier([] { ::setsid(); });
    // PHP's server logs every request; the tests read the service's effects instead.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QStringLiteral(TAVO_SOURCE_DIR "/hosting-service/run"),
                   {QString::number(port_), QStringLiteral("--data"), data,
                    QStringLiteral("--domain"), domain(), QStringLiteral("--templates"), designs});
    // The process gets ten seconds to start, then up to fifteen more to listen, checked every 50
    // ms. If the process exits during the wait, start() returns false at once.
    if (!process_.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (process_.state() != QProcess::Running)
            return false;
        if (accepts(port_))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void HostingServiceProcess::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(5000);
}

// Both FTP passwords are the FTP server's one password, so its single account serves as the
// placeholder account too. ShopBaseUrl is not set here, unlike in LocalServiceConfig.
service::ServiceConfig HostingServiceConfig(const HostingServiceProcess& hosting,
                                            const FtpServer& ftp) {
    service::ServiceConfig config;
    config.ServiceBaseUrl = hosting.baseUrl();
    config.SiteDomain = HostingServiceProcess::domain();
    config.ServiceFtpHost = QStringLiteral("127.0.0.1");
    config.ServiceFtpPort = ftp.port();
    config.ServiceFtpUser = ftp.user();
    config.ServiceFtpPassword = ftp.password();
    config.ServiceFtpPlaceholderPassword = ftp.password();
    return config;
}
