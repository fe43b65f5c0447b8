/*
 * Runs the tavo command-line program as a child process against an HTTP service and an FTP server
 * started for each test, then checks exit codes, printed text and what lands on the servers. The
 * fixture writes a service config pointing at both servers, and tavo() passes it on every run. The
 * stored site is read back through "status --json". SetUp stocks the service with a three-page
 * "basic" account and its page files. logInToAGoldSite swaps in a one-page "gold" account instead,
 * whose publish goes to a server the test names. Runs within a test depend on order, because each
 * run reads the state the previous one left in the temporary home.
 */
#include "service/account_reply.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The tavo command against the local service and FTP server, end to end.
class CliService : public ::testing::Test {
protected:
    // Both servers must be running before the config is written, because the config takes the HTTP
    // server and the FTP port and credentials from them.
    void SetUp() override {
        ASSERT_TRUE(http.start());
        ASSERT_TRUE(ftp.start());
        configFile = WriteServiceConfig(home.path(), http, ftp.port(), ftp.user(), ftp.password(),
                                        ftp.password());
        // This is the account login.php hands back: three pages, each marked Changed and shown in
        // the menu.
        service::AccountReply reply;
        reply.Password = QStringLiteral("pw");
        reply.Email = QStringLiteral("ann@x.test");
        reply.UnixName = QStringLiteral("mysite");
        reply.HostingPackage = QStringLiteral("basic");
        for (const char* name : {"index", "about-us", "menu"}) {
            site::TSitePage page;
            page.FileName = page.Label_ = QLatin1String(name);
            page.ShowInMenu = true;
            page.Changed = true;
            reply.Pages << page;
            // Each hosted page holds "$5", so the publish tests can see how a dollar sign is
            // written into the uploaded file.
            http.setFile(QStringLiteral("mysite/%1.html").arg(page.FileName),
                         "<p>" + QByteArray(name) + " costs $5</p>\r\n");
        }
        // login.php answers with the account as AccountReplyText renders it; the other service
        // endpoints get fixed bodies.
        http.setReply(QStringLiteral("login.php"), service::AccountReplyText(reply).toLatin1());
        http.setReply(QStringLiteral("updatepages.php"), "ok");
        http.setReply(QStringLiteral("emailpassword.php"), "done");
        http.setReply(QStringLiteral("changeunix.php"), "{{newid}}");
        http.setReply(QStringLiteral("updateacc.php"), "{{unixname}}");
    }

    // Every command gets the service config in front, so no run reaches a real service. input goes
    // to standard input, for example "pw\n" as the password that login asks for.
    ProcessResult tavo(QStringList args, const QByteArray& input = {}) {
        return RunTavo(home, QStringList{QStringLiteral("--service-config"), configFile} + args,
                       input);
    }

    // Returns each stored page's Changed flag, in the order "status --json" lists the pages. If
    // the output does not parse, the missing "pages" array gives an empty list.
    QList<bool> storedChanged() {
        const ProcessResult status = tavo({QStringLiteral("status"), QStringLiteral("--json")});
        QList<bool> flags;
        for (const QJsonValue page :
             QJsonDocument::fromJson(status.out).object()["pages"].toArray())
            flags << page.toObject()["Changed"].toBool();
        return flags;
    }

    // The tier comes from the service at login: a one-page "gold" site.
    bool logInToAGoldSite() {
        // Only the unix name, the tier and a single "index" page are set; password and email stay
        // empty.
        service::AccountReply gold;
        gold.UnixName = QStringLiteral("mysite");
        gold.HostingPackage = QStringLiteral("gold");
        site::TSitePage page;
        page.FileName = QStringLiteral("index");
        gold.Pages << page;
        http.setReply(QStringLiteral("login.php"), service::AccountReplyText(gold).toLatin1());
        // Returns true only when the login exits with 0.
        return tavo({QStringLiteral("login"), QStringLiteral("ann@x.test")}, "pw\n").exitCode == 0;
    }

    const QStringList publishArgs{
        QStringLiteral("publish"), QStringLiteral("--host"), QStringLiteral("ftp.unused.test"),
        QStringLiteral("--user"),  QStringLiteral("u"),      QStringLiteral("--password"),
        QStringLiteral("p")};

    // This temporary home supplies the environment every tavo process runs in, so settings and the
    // work folder stay inside the test.
    TempHome home;
    HttpService http;
    FtpServer ftp;
    QString configFile;
};

// The login reply marks every page Changed, yet the stored pages come back clear. Only the edited
// "menu" page is then to be sent. A failed publish keeps its flag set, and a successful one clears
// it.
TEST_F(CliService, LoginThenPublishPutsTheSiteUpAndADeadServerKeepsItChanged) {
    const ProcessResult login =
        tavo({QStringLiteral("login"), QStringLiteral("ann@x.test")}, "pw\n");
    ASSERT_EQ(login.exitCode, 0) << login.err.toStdString();
    // The pages brought back are the published ones.
    EXPECT_EQ(storedChanged(), (QList<bool>{false, false, false}));
    // Its title is edited: that page is to be sent.
    ASSERT_EQ(tavo({QStringLiteral("page"), QStringLiteral("props"), QStringLiteral("menu"),
                    QStringLiteral("Menu"), QStringLiteral("Prices"), QStringLiteral("bread")})
                  .exitCode,
              0);
    EXPECT_EQ(storedChanged(), (QList<bool>{false, false, true}));

    // With the FTP server stopped, publish exits 1 and must leave the menu page flagged, so that
    // the next publish still sends it.
    ftp.stop();
    const ProcessResult down = tavo(publishArgs);
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_EQ(down.err, "There was a problem publishing your site: the FTP server 127.0.0.1 "
                        "refused the connection. Please check your internet connection.\n");
    EXPECT_EQ(storedChanged(), (QList<bool>{false, false, true}));

    ASSERT_TRUE(ftp.start());
    const ProcessResult up = tavo(publishArgs);
    ASSERT_EQ(up.exitCode, 0) << up.err.toStdString();
    // Only the one flagged page is uploaded. On the hosted tier it goes under tavosites/<unix
    // name> with a ".html.php" name.
    EXPECT_EQ(ftp.files(), QStringList{QStringLiteral("tavosites/mysite/menu.html.php")});
    // The "$5" from the page arrives escaped as "\$5" in the uploaded file.
    EXPECT_TRUE(ftp.file(QStringLiteral("tavosites/mysite/menu.html.php")).contains("costs \\$5"));
    EXPECT_EQ(storedChanged(), (QList<bool>{false, false, false}));
}

TEST_F(CliService, GoldPublishesToTheGivenServerAndFolder) {
    ASSERT_TRUE(logInToAGoldSite());
    // The target folder is made on the server first. TestConnectionSaysWhatFailed shows that a
    // missing folder is refused, not created.
    QDir().mkpath(ftp.root() + QStringLiteral("site/www"));

    const ProcessResult published =
        tavo({QStringLiteral("publish"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
              QStringLiteral("--user"), ftp.user(), QStringLiteral("--password"), ftp.password(),
              QStringLiteral("--port"), QString::number(ftp.port()), QStringLiteral("--directory"),
              QStringLiteral("\\site\\www")});
    ASSERT_EQ(published.exitCode, 0) << published.err.toStdString();
    // On the gold tier the page keeps its plain ".html" name inside the given folder.
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("site/www/index.html")));
    // The design's shared assets went along.
    EXPECT_FALSE(ftp.files().filter(QStringLiteral("site/www/bin/")).isEmpty());
    // The folder was given as "\site\www". It is stored with forward slashes and with a leading
    // and a trailing slash.
    const ProcessResult status = tavo({QStringLiteral("status"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(status.out).object()["ownFtp"].toObject()["FTPDirectory"],
              QStringLiteral("/site/www/"));
}

TEST_F(CliService, GoldOverSftpPrintsProgressAndStoresTheProtocol) {
    ASSERT_TRUE(logInToAGoldSite());
    SftpServer sftp;
    ASSERT_TRUE(sftp.start());
    // The user's own known hosts list the server, as after a first ssh to it.
    QDir().mkpath(home.path() + QStringLiteral("/.ssh"));
    // Copies the test server's host key into the home's known hosts. Without it the SFTP run is
    // refused, as the end of this test shows.
    QFile::copy(sftp.knownHostsFile(), home.path() + QStringLiteral("/.ssh/known_hosts"));

    const QStringList server{QStringLiteral("--host"),     QStringLiteral("127.0.0.1"),
                             QStringLiteral("--user"),     sftp.user(),
                             QStringLiteral("--password"), sftp.password(),
                             QStringLiteral("--port"),     QString::number(sftp.port()),
                             QStringLiteral("--protocol"), QStringLiteral("sftp")};
    // On success test-connection prints three lines: the connection with its port and protocol,
    // the user logged in, and the folder found. The folder is "/" here because no --directory is
    // given.
    const ProcessResult tested = tavo(QStringList{QStringLiteral("test-connection")} + server);
    ASSERT_EQ(tested.exitCode, 0) << tested.err.toStdString();
    EXPECT_EQ(tested.out, QStringLiteral("Connected to 127.0.0.1 on port %1 (SFTP).\nLogged in as "
                                         "tester.\nFound the folder /.\n")
                              .arg(sftp.port())
                              .toUtf8());
    // test-connection stores nothing, so the own-server host is still empty afterwards.
    const ProcessResult untouched = tavo({QStringLiteral("status"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(untouched.out).object()["ownFtp"].toObject()["FTPHost"],
              QString());

    const ProcessResult published =
        tavo(QStringList{QStringLiteral("publish"), QStringLiteral("--progress")} + server);
    ASSERT_EQ(published.exitCode, 0) << published.err.toStdString();
    const QStringList lines =
        QString::fromUtf8(published.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Expects at least the two opening lines plus a first and a last upload line.
    ASSERT_GE(lines.size(), 4);
    // The server is asked what it holds before the page list goes to the service.
    EXPECT_EQ(lines[0], QStringLiteral("Connecting to 127.0.0.1"));
    EXPECT_EQ(lines[1], QStringLiteral("Sending the page list"));
    // Every line after the first two is one upload, so the total is the line count less two. For
    // example, 6 lines give "Uploading 1 of 4: index.html" first and a last line starting
    // "Uploading 4 of 4: ".
    const int total = int(lines.size()) - 2;
    EXPECT_EQ(lines[2], QStringLiteral("Uploading 1 of %1: index.html").arg(total));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Uploading %1 of %1: ").arg(total)));
    // SFTP paths are relative to the server's root, so there is no folder prefix.
    EXPECT_TRUE(sftp.files().contains(QStringLiteral("index.html")));
    EXPECT_FALSE(sftp.files().filter(QStringLiteral("bin/")).isEmpty());

    const QJsonObject ownFtp =
        QJsonDocument::fromJson(tavo({QStringLiteral("status"), QStringLiteral("--json")}).out)
            .object()["ownFtp"]
            .toObject();
    // Unlike test-connection, a successful publish stores the protocol and the port.
    EXPECT_EQ(ownFtp["FTPProtocol"], QStringLiteral("sftp"));
    EXPECT_EQ(ownFtp["FTPPort"], sftp.port());

    // Without the server in the known hosts the same run is refused, and says why.
    QFile::remove(home.path() + QStringLiteral("/.ssh/known_hosts"));
    const ProcessResult refused = tavo(QStringList{QStringLiteral("test-connection")} + server);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "The host key of the SFTP server 127.0.0.1 is not trusted (it is not "
                           "listed in your known hosts, or it has changed).\n");
}

// Failures exit 1, with the reason on standard error. An unknown protocol is a usage error and
// exits 2.
TEST_F(CliService, TestConnectionSaysWhatFailed) {
    const QStringList server{QStringLiteral("test-connection"),
                             QStringLiteral("--host"),
                             QStringLiteral("127.0.0.1"),
                             QStringLiteral("--user"),
                             ftp.user(),
                             QStringLiteral("--port"),
                             QString::number(ftp.port())};
    const ProcessResult wrong =
        tavo(server + QStringList{QStringLiteral("--password"), QStringLiteral("nope")});
    EXPECT_EQ(wrong.exitCode, 1);
    // The connect line has already reached standard output when the login fails, so the output
    // shows how far the check got.
    EXPECT_EQ(
        wrong.out,
        QStringLiteral("Connected to 127.0.0.1 on port %1 (FTP).\n").arg(ftp.port()).toUtf8());
    EXPECT_EQ(wrong.err, "The FTP server 127.0.0.1 refused the user name or password.\n");

    const ProcessResult missing =
        tavo(server + QStringList{QStringLiteral("--password"), ftp.password(),
                                  QStringLiteral("--directory"), QStringLiteral("www")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "The folder /www/ does not exist on the FTP server.\n");
    // The refused folder is neither created nor written to.
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ftp.root() + QStringLiteral("www")));

    EXPECT_EQ(tavo(server + QStringList{QStringLiteral("--password"), QStringLiteral("x"),
                                        QStringLiteral("--protocol"), QStringLiteral("scp")})
                  .exitCode,
              2);
    // With no host given and none stored, the run fails with the generic message.
    const ProcessResult noHost = tavo({QStringLiteral("test-connection")});
    EXPECT_EQ(noHost.exitCode, 1);
    EXPECT_EQ(noHost.err, "Invalid. Please try again.\n");
}

TEST_F(CliService, CheckPrintsTheFindingsAsLinesOrJson) {
    ASSERT_EQ(tavo({QStringLiteral("login"), QStringLiteral("ann@x.test")}, "pw\n").exitCode, 0);
    const ProcessResult lines = tavo({QStringLiteral("check")});
    ASSERT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    // Each finding is one line of file, kind and detail separated by tabs. The index page of this
    // account has an empty window title and no description.
    EXPECT_TRUE(lines.out.startsWith("index\twindow-title\tThe window title is empty.\n"
                                     "index\tdescription\tThe page has no description.\n"))
        << lines.out.toStdString();

    const ProcessResult json = tavo({QStringLiteral("check"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0);
    const QJsonArray findings = QJsonDocument::fromJson(json.out).array();
    // Both forms report the same findings: one JSON element per printed line.
    ASSERT_EQ(findings.size(), lines.out.count('\n'));
    const QJsonObject first = findings.first().toObject();
    // QJsonObject lists its keys in sorted order, so this checks that each finding has exactly
    // these three keys.
    EXPECT_EQ(first.keys(), (QStringList{"detail", "file", "kind"}));
    EXPECT_EQ(first["kind"], QStringLiteral("window-title"));
    // An unknown option is a usage error, exit 2.
    EXPECT_EQ(tavo({QStringLiteral("check"), QStringLiteral("--xml")}).exitCode, 2);
}

TEST_F(CliService, DryRunChangesNothingAndTheServersOwnFilesAreReplacedOnlyOnRequest) {
    ASSERT_TRUE(logInToAGoldSite());
    QDir().mkpath(ftp.root() + QStringLiteral("www"));
    // Puts a file on the server that no publish of this site made, so publishing over it needs
    // --replace-existing.
    QFile own(ftp.root() + QStringLiteral("www/index.html"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the host's welcome page");
    own.close();
    const ProcessResult invalid =
        tavo({QStringLiteral("publish"), QStringLiteral("--host"), QStringLiteral("localhost"),
              QStringLiteral("--user"), QStringLiteral("u"), QStringLiteral("--password"),
              QStringLiteral("p")});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_EQ(invalid.err, "Invalid. Please try again.\n");
    // Snapshots the stored state as a baseline, to show later that the dry runs stored nothing.
    const QByteArray before = tavo({QStringLiteral("status"), QStringLiteral("--json")}).out;
    const QStringList server{QStringLiteral("--host"),      QStringLiteral("127.0.0.1"),
                             QStringLiteral("--user"),      ftp.user(),
                             QStringLiteral("--password"),  ftp.password(),
                             QStringLiteral("--port"),      QString::number(ftp.port()),
                             QStringLiteral("--directory"), QStringLiteral("www")};
    const QString refusal =
        QStringLiteral("The folder /www/ on your server already holds files this site would "
                       "replace: index.html. No earlier publish of this site is known to have "
                       "put them there, so nothing was sent.\n");

    const QStringList dryRun = QStringList{QStringLiteral("publish"), QStringLiteral("--dry-run")};
    const ProcessResult asked = tavo(dryRun + server);
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(asked.err), refusal);
    const QStringList lines = QString::fromUtf8(asked.out).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("send index.html"));
    EXPECT_TRUE(lines.contains(QStringLiteral("send bin/style.css")));
    // With --replace-existing the same dry run passes and lists the same files.
    const ProcessResult yes =
        tavo(dryRun + server + QStringList{QStringLiteral("--replace-existing")});
    EXPECT_EQ(yes.exitCode, 0) << yes.err.toStdString();
    EXPECT_EQ(yes.out, asked.out);

    // Nothing anywhere: not on the server, not at the service, not in the store.
    EXPECT_EQ(ftp.files(), QStringList{QStringLiteral("www/index.html")});
    EXPECT_TRUE(ftp.uploads().isEmpty());
    EXPECT_TRUE(http.requestsTo(QStringLiteral("updatepages.php")).isEmpty());
    EXPECT_EQ(tavo({QStringLiteral("status"), QStringLiteral("--json")}).out, before);

    // Without the flag the real publish is refused the same way and uploads nothing.
    const ProcessResult refused = tavo(QStringList{QStringLiteral("publish")} + server);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(refused.err), refusal);
    EXPECT_TRUE(ftp.uploads().isEmpty());

    const ProcessResult replaced =
        tavo(QStringList{QStringLiteral("publish"), QStringLiteral("--replace-existing")} + server);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_NE(ftp.file(QStringLiteral("www/index.html")), "the host's welcome page");
    // No server arguments are given, so this dry run uses the server the last publish stored.
    // Everything was sent, so nothing is left to send.
    const ProcessResult again =
        tavo(QStringList{QStringLiteral("publish"), QStringLiteral("--dry-run")});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, "nothing to send\n");
}

TEST_F(CliService, APublishKilledHalfwayIsFinishedByTheNext) {
    ASSERT_TRUE(logInToAGoldSite());
    QDir().mkpath(ftp.root() + QStringLiteral("www"));
    // Built by hand because the first run is started straight through QProcess, not through
    // tavo(). mid(2) later drops the config pair, since tavo() adds it again.
    const QStringList publish{QStringLiteral("--service-config"), configFile,
                              QStringLiteral("publish"),          QStringLiteral("--progress"),
                              QStringLiteral("--host"),           QStringLiteral("127.0.0.1"),
                              QStringLiteral("--user"),           ftp.user(),
                              QStringLiteral("--password"),       ftp.password(),
                              QStringLiteral("--port"),           QString::number(ftp.port()),
                              QStringLiteral("--directory"),      QStringLiteral("www")};
    QProcess killed;
    killed.setProcessEnvironment(home.environment());
    killed.start(QStringLiteral(TAVO_BIN_DIR "/tavo"), publish);
    QByteArray out;
    // Reads progress until the third upload is announced, or until 20 seconds pass with no output.
    // This way the kill lands partway through the upload list.
    while (!out.contains("Uploading 3 of") && killed.waitForReadyRead(20000))
        out += killed.readAllStandardOutput();
    killed.kill();
    killed.waitForFinished(5000);
    ASSERT_TRUE(out.contains("Uploading 3 of")) << out.toStdString();
    // Records the files the killed run left, which must all survive the next run.
    const QStringList firstRun = ftp.files();

    // Its half-sent files are the site's, so nothing is asked; what is missing goes now.
    const ProcessResult finished = tavo(publish.mid(2));
    ASSERT_EQ(finished.exitCode, 0) << finished.err.toStdString();
    for (const QString& file : firstRun)
        EXPECT_TRUE(ftp.files().contains(file));
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("www/bin/style.css")));
    // After the finishing run no file is left to send.
    const ProcessResult after = tavo({QStringLiteral("publish"), QStringLiteral("--dry-run")});
    EXPECT_EQ(after.out, "nothing to send\n");
}

TEST_F(CliService, RefusalsAndUsage) {
    struct Case {
        QStringList args;
        QByteArray input;
        int exitCode;
        QByteArray err;
    };
    // Replaces the "done" reply, so the password-mail case below fails.
    http.setReply(QStringLiteral("emailpassword.php"), "nope");
    // A blank password or email is refused with exit 1. A non-numeric port and a missing argument
    // are usage errors with exit 2; their text is not compared.
    const Case cases[] = {
        {{"login", "ann@x.test"}, "  \n", 1, "You must enter a password.\n"},
        {{"login", " "}, "pw\n", 1, "Please Enter Your Email Address.\n"},
        {{"password-mail", "ann@x.test"},
         {},
         1,
         "There was a problem sending your password. Please check your internet connection.\n"},
        {{"publish", "--port", "http"}, {}, 2, {}},
        {{"password-strength"}, {}, 2, {}},
    };
    for (const Case& c : cases) {
        const ProcessResult result = tavo(c.args, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // An empty err means only the exit code is checked for that case.
        if (!c.err.isEmpty()) {
            EXPECT_EQ(result.err, c.err) << c.args.join(' ').toStdString();
        }
    }

    // A login reply that cannot be read as an account is reported as wrong login details.
    http.setReply(QStringLiteral("login.php"), "short");
    const ProcessResult refused = tavo({QStringLiteral("login"), QStringLiteral("a@b.c")}, "pw\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "The login details you entered are incorrect. Please try again.\n");

    // Runs without tavo() so that it can point --service-config at a file that does not exist.
    const ProcessResult missingConfig = RunTavo(
        home, {QStringLiteral("--service-config"), home.path() + QStringLiteral("/none.ini"),
               QStringLiteral("password-mail"), QStringLiteral("a@b.c")});
    EXPECT_EQ(missingConfig.exitCode, 1);
}

TEST_F(CliService, AccountExportAndPasswordCommands) {
    ASSERT_EQ(tavo({QStringLiteral("login"), QStringLiteral("ann@x.test")}, "pw\n").exitCode, 0);

    const ProcessResult saved =
        tavo({QStringLiteral("account"), QStringLiteral("save"), QStringLiteral("--site-url"),
              QStringLiteral("My Site!"), QStringLiteral("--password"), QStringLiteral("n&w"),
              QStringLiteral("--enable")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, "Your account's  information was successfully saved.\n");
    // Takes the first request sent to updateacc.php; value(0) gives an empty string if there was
    // none.
    const QString update = http.requestsTo(QStringLiteral("updateacc.php")).value(0);
    // The site URL "My Site!" arrives as the unix name "My-Site": the space becomes a hyphen and
    // the "!" is dropped. The password "n&w" arrives whole as a query value.
    EXPECT_EQ(HttpService::queryValue(update, QStringLiteral("unixname")),
              QStringLiteral("My-Site"));
    EXPECT_EQ(HttpService::queryValue(update, QStringLiteral("password")), QStringLiteral("n&w"));

    const ProcessResult mismatch =
        tavo({QStringLiteral("account"), QStringLiteral("save"), QStringLiteral("--password"),
              QStringLiteral("a"), QStringLiteral("--confirm"), QStringLiteral("b")});
    // A password that differs from its confirmation is refused with exit 1.
    EXPECT_EQ(mismatch.exitCode, 1);

    // The hosted tier asks for no server of the user's own.
    const ProcessResult hosted = tavo({QStringLiteral("publish")});
    EXPECT_EQ(hosted.exitCode, 0) << hosted.err.toStdString();

    const QString folder = home.path() + QStringLiteral("/export");
    // An export without a site address writes the pages but no sitemap.
    const ProcessResult exported = tavo({QStringLiteral("export"), folder});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "Done Exporting.\n");
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/about-us.html")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/sitemap.xml")));

    // The site's address: refused when it is not one, else kept with the settings.
    const QStringList withAddress{QStringLiteral("export"), folder,
                                  QStringLiteral("--site-address")};
    const ProcessResult notAnAddress = tavo(withAddress + QStringList{QStringLiteral("ftp://x.y")});
    EXPECT_EQ(notAnAddress.exitCode, 1);
    EXPECT_EQ(notAnAddress.err, "Your site's address must be a web address, for example "
                                "https://www.example.com/.\n");
    ASSERT_EQ(tavo(withAddress + QStringList{QStringLiteral("www.ann.example")}).exitCode, 0);
    EXPECT_TRUE(ReadFileBytes(folder + QStringLiteral("/sitemap.xml"))
                    .contains("<loc>https://www.ann.example/about-us.html</loc>"));
    const QJsonObject ownFtp =
        QJsonDocument::fromJson(tavo({QStringLiteral("status"), QStringLiteral("--json")}).out)
            .object()["ownFtp"]
            .toObject();
    EXPECT_EQ(ownFtp["SiteAddress"].toString(), QStringLiteral("https://www.ann.example/"));
    // A text file is refused as the site icon, exit 1.
    EXPECT_EQ(tavo({QStringLiteral("site-icon"), folder + QStringLiteral("/robots.txt")}).exitCode,
              1);

    EXPECT_EQ(tavo({QStringLiteral("password-mail"), QStringLiteral("ann@x.test")}).out,
              "Your password has been sent to ann@x.test.\n");
    // "abc12" is rated "Medium" by the strength check.
    EXPECT_EQ(tavo({QStringLiteral("password-strength"), QStringLiteral("abc12")}).out, "Medium\n");
}

} // namespace

namespace {

// A login brings the site kept on the service as a new site of the library: the site open
// before stays whole, and opening it again gives it back as it was.
TEST_F(CliService, ALoginKeepsTheOpenSiteInTheLibrary) {
    // A new site named Bakery becomes the open site; its index region 2 is set from standard
    // input.
    ASSERT_EQ(tavo({"new-site", "Bakery"}).exitCode, 0);
    ASSERT_EQ(tavo({"region", "set", "index", "2"}, "<p>Our bread</p>").exitCode, 0);
    const QString work = home.folders().WorkDir();
    const QByteArray bakeryIndex = ReadFileBytes(work + QStringLiteral("index.html"));

    ASSERT_EQ(tavo({"login", "ann@x.test"}, "pw\n").exitCode, 0);
    // Columns are the library number, name, page count and whether the site is open or stored. The
    // logged-in site is number 2 and open, while Bakery is kept as number 1.
    EXPECT_EQ(tavo({"sites"}).out, "2\tmysite\t3\topen\n1\tBakery\t4\tstored\n");
    // The work folder now holds the service's site. No temporary file is left from swapping it in.
    EXPECT_FALSE(ReadFileBytes(work + QStringLiteral("index.html")).contains("Our bread"));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("about-us.html.tavo-tmp")));

    ASSERT_EQ(tavo({"site", "open", "1"}).exitCode, 0);
    // Reopening Bakery gives back its index page byte for byte.
    EXPECT_EQ(ReadFileBytes(work + QStringLiteral("index.html")), bakeryIndex);
    // The third tab-separated field of the versions output is the label of the login's version
    // record.
    EXPECT_EQ(tavo({"versions"}).out.split('\t').value(2), "Log In ann@x.test\n");
}

} // namespace
