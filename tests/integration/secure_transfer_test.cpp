/*
 * Integration tests for a gold site that publishes over FTPS and SFTP to a local server, and for
 * the answers TestConnection gives across protocols and failures. The fixture runs only the HTTP
 * service and one changed page with its picture. Each test starts its own file server and either
 * points OwnFtpSettings at it through useServer or builds an FtpTarget through target for
 * TestConnection. The certificate or known-hosts file named in config.Trust decides whether a run
 * gets past the secure handshake. A refused run leaves the server empty.
 */
#include "publish/connection_check.h"
#include "publish/publish_run.h"
#include "site/settings_store.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QByteArray Page = "<html><body><img src=\"tavo_img1.jpg\"></body></html>\r\n";

// A "gold" site publishing to the user's own server over each protocol.
class SecureTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(http.start());
        http.setReply(QStringLiteral("updatepages.php"), "ok");
        config.ServiceBaseUrl = http.baseUrl();
        // Caps each default network timeout at 10, so a stuck transfer ends the test quickly.
        config.Timeouts = net::NetworkTimeouts{}.cappedAt(10);
        state.Account.UnixName = QStringLiteral("mysite");
        state.Account.UnixCreated = true;
        // Gold makes the run use OwnFtpSettings, which each test sets through useServer.
        state.Account.HostingPackage = QStringLiteral("gold");
        QDir().mkpath(folders.WorkDir());
        AddSitePage(state, folders, QStringLiteral("index"), Page, true);
        WriteWorkFile(folders, QStringLiteral("tavo_img1.jpg"), "JPEG");
    }

    // Fills in the host, the login, the /www/ folder, the port and the protocol's name. The folder
    // is created on the server first.
    void useServer(const FileServer& server, net::FtpProtocol protocol) {
        QDir().mkpath(server.root() + QStringLiteral("www"));
        state.OwnFtpSettings = {
            QStringLiteral("127.0.0.1"), server.user(), server.password(),
            QStringLiteral("/www/"),     server.port(), net::FtpProtocolName(protocol)};
    }

    net::FtpTarget target(const FileServer& server, net::FtpProtocol protocol,
                          const QString& password = {}) const {
        // An empty password means the server's own password, so this helper cannot try an empty
        // password. The folder starts as / and cases override it.
        net::FtpTarget t{QStringLiteral("127.0.0.1"),
                         server.port(),
                         server.user(),
                         password.isEmpty() ? server.password() : password,
                         QStringLiteral("/"),
                         config.Timeouts,
                         protocol,
                         config.Trust};
        return t;
    }

    TempHome home;
    site::Folders folders = home.folders();
    HttpService http;
    service::ServiceConfig config;
    site::SiteState state;
};

// The page and its picture, beside the design's assets in www/bin/.
bool published(const FileServer& server) {
    // Any listed path that contains www/bin/ counts as the assets having gone up.
    const QStringList files = server.files();
    return files.contains(QStringLiteral("www/index.html")) &&
           files.contains(QStringLiteral("www/tavo_img1.jpg")) &&
           !files.filter(QStringLiteral("www/bin/")).isEmpty();
}

// With no certificate file in config.Trust, the TLS server is refused, nothing is sent and the
// page stays changed. Naming the server's certificate file lets the same run through.
TEST_F(SecureTransfer, FtpsPublishesWithATrustedCertificateAndRefusesAnUntrustedOne) {
    FtpServer ftps;
    ftps.useTls();
    ASSERT_TRUE(ftps.start());
    useServer(ftps, net::FtpProtocol::Ftps);

    const publish::PublishOutcome untrusted = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(untrusted.outcome.ok);
    EXPECT_EQ(untrusted.outcome.message,
              QStringLiteral("There was a problem publishing your site: the certificate of the "
                             "FTP server 127.0.0.1 is not trusted."));
    EXPECT_TRUE(ftps.files().isEmpty());
    EXPECT_TRUE(state.Pages[0].Changed);

    config.Trust.certificateFile = ftps.certificateFile();
    const publish::PublishOutcome trusted = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(trusted.outcome.ok) << trusted.outcome.message.toStdString();
    EXPECT_TRUE(published(ftps)) << ftps.files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ftps.file(QStringLiteral("www/tavo_img1.jpg")), "JPEG");
}

// A known-hosts path with no file behind it refuses the host key. The server's own known-hosts
// file lets the run publish: the page arrives with one more CRLF and its flag is cleared.
TEST_F(SecureTransfer, SftpPublishesToAKnownHostAndRefusesAnUnknownKey) {
    SftpServer sftp;
    // The other tests' servers show ECDSA keys.
    sftp.useRsaHostKey();
    ASSERT_TRUE(sftp.start());
    useServer(sftp, net::FtpProtocol::Sftp);

    config.Trust.knownHostsFile = home.path() + QStringLiteral("/no_known_hosts");
    const publish::PublishOutcome unknown = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(unknown.outcome.ok);
    EXPECT_EQ(unknown.outcome.message,
              QStringLiteral("There was a problem publishing your site: the host key of the SFTP "
                             "server 127.0.0.1 is not trusted (it is not listed in your known "
                             "hosts, or it has changed)."));
    EXPECT_TRUE(sftp.files().isEmpty());

    config.Trust.knownHostsFile = sftp.knownHostsFile();
    const publish::PublishOutcome known = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(known.outcome.ok) << known.outcome.message.toStdString();
    EXPECT_TRUE(published(sftp)) << sftp.files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sftp.file(QStringLiteral("www/index.html")), Page + "\r\n");
    EXPECT_FALSE(state.Pages[0].Changed);
}

// Runs TestConnection for each case and checks its ok flag, its message and the number of steps
// reported as worked. The success cases count 3 steps, connection failures 0, login and
// secure-handshake failures 1, and a missing folder 2.
TEST_F(SecureTransfer, TestConnectionAnswersPlainlyAndCreatesNothing) {
    FtpServer ftp;
    ASSERT_TRUE(ftp.start());
    SftpServer sftp;
    ASSERT_TRUE(sftp.start());
    FtpServer ftps;
    ftps.useTls();
    ASSERT_TRUE(ftps.start());
    QDir().mkpath(ftp.root() + QStringLiteral("www"));
    QDir().mkpath(sftp.root() + QStringLiteral("www"));
    config.Trust.knownHostsFile = sftp.knownHostsFile();
    // Started and then stopped at once, so connections to its port are refused.
    FtpServer stopped;
    ASSERT_TRUE(stopped.start());
    stopped.stop();

    struct Case {
        const char* name;
        net::FtpTarget target;
        QString message;
        int stepsThatWorked;
    };
    const auto in = [](net::FtpTarget t, const char* folder) {
        t.folder = QLatin1String(folder);
        return t;
    };
    net::FtpTarget unknownHost = target(ftp, net::FtpProtocol::Ftp);
    // A name under .invalid never resolves, which produces the host-not-found message.
    unknownHost.host = QStringLiteral("nosuch.invalid");
    // The sftp success case uses www without a leading slash. Both login failures say FTP server,
    // whatever the protocol.
    const Case cases[] = {
        {"ftp", in(target(ftp, net::FtpProtocol::Ftp), "/www/"), QString(), 3},
        {"sftp", in(target(sftp, net::FtpProtocol::Sftp), "www"), QString(), 3},
        {"host not found", unknownHost,
         QStringLiteral("The FTP server nosuch.invalid could not be found. Please check your "
                        "internet connection."),
         0},
        {"connection refused", target(stopped, net::FtpProtocol::Ftp),
         QStringLiteral("The FTP server 127.0.0.1 refused the connection. Please check your "
                        "internet connection."),
         0},
        {"wrong login", target(ftp, net::FtpProtocol::Ftp, QStringLiteral("wrong")),
         QStringLiteral("The FTP server 127.0.0.1 refused the user name or password."), 1},
        {"wrong sftp login", target(sftp, net::FtpProtocol::Sftp, QStringLiteral("wrong")),
         QStringLiteral("The FTP server 127.0.0.1 refused the user name or password."), 1},
        {"folder missing", in(target(ftp, net::FtpProtocol::Ftp), "/nothere/"),
         QStringLiteral("The folder /nothere/ does not exist on the FTP server."), 2},
        {"sftp folder missing", in(target(sftp, net::FtpProtocol::Sftp), "/nothere/"),
         QStringLiteral("The folder /nothere/ does not exist on the FTP server."), 2},
        {"certificate not trusted", target(ftps, net::FtpProtocol::Ftps),
         QStringLiteral("The certificate of the FTP server 127.0.0.1 is not trusted."), 1},
        {"plain FTP server asked for FTPS", target(ftp, net::FtpProtocol::Ftps),
         QStringLiteral("The FTP server 127.0.0.1 does not offer an encrypted connection."), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const publish::ConnectionTestResult result = publish::TestConnection(c.target);
        // ok must be true exactly when no message is expected.
        EXPECT_EQ(result.ok, c.message.isEmpty());
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.worked.size(), c.stepsThatWorked)
            << result.worked.join(QLatin1Char('|')).toStdString();
    }
    // Nothing was created or stored on any server.
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_TRUE(sftp.files().isEmpty());
    // The missing-folder cases leave no such folder behind, so the check looks for the folder
    // without creating it.
    EXPECT_FALSE(QDir(ftp.root() + QStringLiteral("nothere")).exists());
    EXPECT_FALSE(QDir(sftp.root() + QStringLiteral("nothere")).exists());
}

} // namespace
