/*
 * Integration tests that run PublishRun and ExportSiteToFolder against a local FTP server and a
 * local HTTP service, both started for each test. The fixture saves a three-page site in a
 * temporary home with the first two pages marked changed. Tests then check which files reached the
 * server, the outcome's message and next panel, and the pages' Changed flags, both in memory and
 * as reloaded from disk. A basic package wraps pages as .html.php under tavosites/<name>/, and
 * runPhp feeds that wrapper to the php command. A gold package sends plain HTML, pictures and
 * template assets to the user's own folder, and silver sends only the page list.
 */
#include "publish/export_site.h"
#include "publish/publish_run.h"
#include "service/account_reply.h"
#include "site/settings_store.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Pages whose text must come back from the PHP wrapper byte for byte.
const QByteArray TrickyPage = "<html><body>\r\n"
                              "<p>Price: $5, {$x} ${y} $html</p>\r\n"
                              "<p>C:\\path\\new \\\\ \\n \\\" \\$</p>\r\n"
                              "<p>\"quoted\" 'single' <?php echo 'run'; ?> ?></p>\r\n"
                              "<img src=\"tavo_img2.jpg\">\r\n"
                              "</body></html>\r\n";
// The byte \xE9 is a non-ASCII byte, and the round trip through the PHP wrapper must keep it as it
// is.
const QByteArray HomePage =
    "<html><body><img src=\"tavo_img1.jpg\"><p>caf\xE9</p></body></html>\r\n";
// Still shows the design's default picture next to one of its own.
const QByteArray QuietPage =
    "<html><body><img src=\"img.jpg\"><img src=\"tavo_img3.jpg\"></body></html>\r\n";

// gtest builds a new fixture for each test, so every test gets fresh servers and a fresh temporary
// home, and server file lists and connection counts start empty.
class Publish : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test when a server cannot start, so no test body runs against a
        // dead server.
        ASSERT_TRUE(ftp.start());
        ASSERT_TRUE(http.start());
        // An ok reply from updatepages.php lets the page-list step succeed;
        // NoPageListReplyMeansNoUpload removes this reply to make that step fail.
        http.setReply(QStringLiteral("updatepages.php"), "ok");
        http.setReply(QStringLiteral("newunix.php"), "{{id}}");
        // Points the service calls and the basic package's uploads at the two local servers, which
        // is why a basic run's files land on ftp.
        config = LocalServiceConfig(http, ftp);

        // With UnixCreated true the run uses mysite as it stands;
        // FirstRunCreatesTheAddressBeforeSendingThePages clears the flag to exercise newunix.php.
        state.Account.UnixName = QStringLiteral("mysite");
        state.Account.UnixCreated = true;
        QDir().mkpath(folders.WorkDir());
        // The last argument sets the page's Changed flag, giving the starting flags {true, true,
        // false} that the failure tests expect to survive.
        AddSitePage(state, folders, QStringLiteral("index"), HomePage, true);
        AddSitePage(state, folders, QStringLiteral("tricky"), TrickyPage, true);
        AddSitePage(state, folders, QStringLiteral("quiet"), QuietPage, false);
        // Each picture's bytes are JPEG followed by its own name, so an uploaded copy shows which
        // file it came from; img.jpg and tavo_img3.jpg are used only by the unchanged quiet page.
        for (const char* image : {"img.jpg", "tavo_img1.jpg", "tavo_img2.jpg", "tavo_img3.jpg"})
            WriteWorkFile(folders, QLatin1String(image), QByteArray("JPEG ") + image);
        // A working-folder asset; the export tests check that a first export copies it and that a
        // second export leaves the exported copy as it was.
        WriteWorkFile(folders, QStringLiteral("bin/style.css"), "body{}");
        // Saved so that storedChangedFlags starts from the same flags that are held in memory.
        EXPECT_TRUE(site::SaveAccount(state, folders));
        EXPECT_TRUE(site::SavePages(state, folders));
    }

    // The design template of a "gold" run, in an installation folder of the test's own.
    void installTemplate() {
        // Builds the template under the test's own home, so the run reads no real installation.
        const QString bin = home.path() + QStringLiteral("/install/templates/1/bin/");
        QDir().mkpath(bin + QStringLiteral("sub"));
        // index.html is opened and then closed when it goes out of scope, which leaves an empty
        // file.
        QFile index(home.path() + QStringLiteral("/install/templates/1/index.html"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        for (const char* name : {"style.css", "logo.png", "sub/inner.css"}) {
            QFile file(bin + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Each asset's content is its own relative name.
            file.write(name);
        }
        // Pointing appDataDir here is what lets the run find this template, so this must happen
        // before PublishRun.
        folders.appDataDir = home.path() + QStringLiteral("/install/");
    }

    // Switches the site to the gold package with the local FTP server as its own server and /www/
    // as the folder. The folder is created on the server first so that it exists. The password is
    // a parameter so that a test can pass a wrong one.
    void useOwnServer(const QString& password) {
        QDir().mkpath(ftp.root() + QStringLiteral("www"));
        state.Account.HostingPackage = QStringLiteral("gold");
        state.OwnFtpSettings = {QStringLiteral("127.0.0.1"), ftp.user(), password,
                                QStringLiteral("/www/"), ftp.port()};
    }

    // What PHP makes of an uploaded wrapper: the value of $html.
    static QByteArray runPhp(const QString& path) {
        // Runs the php command line with the wrapper's path as $argv[1]; the wrapper must set
        // $html for the echo to print the page. Only standard output comes back, so any problem
        // shows up as a mismatch in the compared text.
        QProcess php;
        php.start(QStringLiteral("php"),
                  {QStringLiteral("-r"), QStringLiteral("include $argv[1]; echo $html;"), path});
        php.waitForFinished(20000);
        return php.readAllStandardOutput();
    }

    // Returns the Changed flags in page order, so {true, true, false} means index and tricky are
    // changed and quiet is not.
    QList<bool> changedFlags(const site::SiteState& s) const {
        QList<bool> flags;
        for (int i = 0; i < s.pageCount(); ++i)
            flags << s.Pages[i].Changed;
        return flags;
    }
    // Reloads the account and the site into a fresh state, so the result shows what the run saved
    // to disk rather than what it left in memory.
    QList<bool> storedChangedFlags() const {
        site::SiteState stored;
        site::LoadAccount(stored, folders);
        site::LoadSite(stored, folders);
        return changedFlags(stored);
    }

    // Members are built in declaration order, so home exists before folders is taken from it.
    TempHome home;
    site::Folders folders = home.folders();
    FtpServer ftp;
    HttpService http;
    // Set in SetUp by LocalServiceConfig; tests may then change its timeouts or base URL.
    service::ServiceConfig config;
    site::SiteState state;
};

// filesPut is 4: the two changed pages plus the one picture each of them refers to. The unchanged
// quiet page, with its img.jpg and tavo_img3.jpg, stays behind.
TEST_F(Publish, BasicSendsChangedPagesAsPhpWithTheirPictures) {
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    EXPECT_EQ(result.outcome.next, service::ServiceOutcome::Next::PublishedPanel);
    EXPECT_EQ(result.addressLine, QStringLiteral("mysite.sites.test"));
    EXPECT_EQ(result.connectionsOpened, 1);
    EXPECT_EQ(result.filesPut, 4);

    // Pages go up under a .html.php name in tavosites/<UnixName>/, and all of these files travel
    // over one connection.
    EXPECT_EQ(ftp.files(), (QStringList{QStringLiteral("tavosites/mysite/index.html.php"),
                                        QStringLiteral("tavosites/mysite/tavo_img1.jpg"),
                                        QStringLiteral("tavosites/mysite/tavo_img2.jpg"),
                                        QStringLiteral("tavosites/mysite/tricky.html.php")}));
    EXPECT_EQ(ftp.connectionCount(), 1);
    EXPECT_EQ(ftp.file(QStringLiteral("tavosites/mysite/tavo_img2.jpg")), "JPEG tavo_img2.jpg");

    const QString site = ftp.root() + QStringLiteral("tavosites/mysite/");
    // In the PHP output each picture name carries the HTTP base URL and tavosites/mysite/ in front
    // of it. The rest of the page, with its dollar signs, backslashes, quotes and PHP tags, must
    // come back unchanged.
    QByteArray trickyHtml = TrickyPage;
    trickyHtml.replace("tavo_img2",
                       (http.baseUrl() + QStringLiteral("/tavosites/mysite/tavo_img2")).toLatin1());
    EXPECT_EQ(runPhp(site + QStringLiteral("tricky.html.php")), trickyHtml);
    QByteArray homeHtml = HomePage;
    homeHtml.replace("tavo_img1",
                     (http.baseUrl() + QStringLiteral("/tavosites/mysite/tavo_img1")).toLatin1());
    EXPECT_EQ(runPhp(site + QStringLiteral("index.html.php")), homeHtml);

    // A successful run clears every Changed flag and saves that state.
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, false, false}));
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{false, false, false}));

    // The page list went to the service as the pages stood before the upload.
    const QStringList sent = http.requestsTo(QStringLiteral("updatepages.php"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(HttpService::queryValue(sent[0], QStringLiteral("id")), QStringLiteral("mysite"));
    // Rebuilds the pre-upload state by setting the first two flags again, so the page list sent
    // must have listed those pages as changed.
    site::SiteState before = state;
    before.Pages[0].Changed = before.Pages[1].Changed = true;
    EXPECT_EQ(HttpService::queryValue(sent[0], QStringLiteral("pages")),
              service::PageListText(before));
}

// With UnixCreated false, the newunix.php reply becomes the site name. Both the upload folder and
// the page list's id use that new name, so it is set before either step.
TEST_F(Publish, FirstRunCreatesTheAddressBeforeSendingThePages) {
    state.Account.UnixCreated = false;
    http.setReply(QStringLiteral("newunix.php"), "mysite2");
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    EXPECT_EQ(state.Account.UnixName, QStringLiteral("mysite2"));
    EXPECT_TRUE(state.Account.UnixCreated);
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("tavosites/mysite2/index.html.php")));
    EXPECT_EQ(HttpService::queryValue(http.requestsTo(QStringLiteral("updatepages.php")).value(0),
                                      QStringLiteral("id")),
              QStringLiteral("mysite2"));
}

// A gold run sends every page as a .html file under www/, including the unchanged quiet one. It
// also sends every picture in the working folder, the template's bin assets, the icon files and a
// manifest, all over one connection.
TEST_F(Publish, GoldSendsEverythingToTheOwnServerFolder) {
    installTemplate();
    useOwnServer(ftp.password());
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    EXPECT_EQ(result.addressLine, QStringLiteral("To your custom domain."));
    EXPECT_EQ(
        ftp.files(),
        (QStringList{QStringLiteral("www/.tavo-manifest.json"),
                     QStringLiteral("www/apple-touch-icon.png"), QStringLiteral("www/bin/logo.png"),
                     QStringLiteral("www/bin/style.css"), QStringLiteral("www/favicon-32x32.png"),
                     QStringLiteral("www/favicon.ico"), QStringLiteral("www/favicon.svg"),
                     QStringLiteral("www/img.jpg"), QStringLiteral("www/index.html"),
                     QStringLiteral("www/quiet.html"), QStringLiteral("www/tavo_img1.jpg"),
                     QStringLiteral("www/tavo_img2.jpg"), QStringLiteral("www/tavo_img3.jpg"),
                     QStringLiteral("www/tricky.html")}));
    EXPECT_EQ(ftp.connectionCount(), 1);
    // Plain HTML: no wrapping, no escaping (the page file is written back with one more line
    // end, as every page file is).
    EXPECT_EQ(ftp.file(QStringLiteral("www/tricky.html")), TrickyPage + "\r\n");
    // The flags clear on disk as they do in the basic run.
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{false, false, false}));
}

// Silver makes one page-list request and opens no FTP connection. The flags stay as they were, yet
// the run still reports PublishedPanel.
TEST_F(Publish, SilverSendsOnlyThePageList) {
    state.Account.HostingPackage = QStringLiteral("silver");
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(result.outcome.ok);
    EXPECT_EQ(result.outcome.next, service::ServiceOutcome::Next::PublishedPanel);
    EXPECT_EQ(result.addressLine, std::nullopt);
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_EQ(ftp.connectionCount(), 0);
    EXPECT_EQ(http.requestsTo(QStringLiteral("updatepages.php")).size(), 1);
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));
}

// With a wrong password the message names the host and the refusal, next is Stay, and the flags
// stay set.
TEST_F(Publish, AServerThatIsDownOrRefusesThePasswordIsReportedAndKeepsTheFlags) {
    useOwnServer(QStringLiteral("wrong"));
    publish::PublishOutcome refused = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(refused.outcome.ok);
    EXPECT_EQ(refused.outcome.kind, service::ServiceOutcome::Message::Error);
    EXPECT_EQ(refused.outcome.next, service::ServiceOutcome::Next::Stay);
    EXPECT_EQ(refused.outcome.message,
              QStringLiteral("There was a problem publishing your site: the FTP server 127.0.0.1 "
                             "refused the user name or password."));
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));

    // Back on basic, the upload goes to the stopped local server, so the refused-connection text
    // is reported instead, and the flags are kept on disk as well.
    state.Account.HostingPackage = QStringLiteral("basic");
    ftp.stop();
    const publish::PublishOutcome down = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(down.outcome.ok);
    EXPECT_EQ(down.outcome.message,
              QStringLiteral("There was a problem publishing your site: the FTP server 127.0.0.1 "
                             "refused the connection. Please check your internet connection."));
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{true, true, false}));
}

// SilentServer's short timeouts let the unanswered connection end the run instead of hanging it.
TEST_F(Publish, AServerThatNeverAnswersEndsTheRunWithAMessage) {
    const SilentServer silent;
    config.Timeouts = SilentServer::timeouts();
    useOwnServer(ftp.password());
    // Only the port changes, so the host and login stay those of the running FTP server.
    state.OwnFtpSettings.FTPPort = silent.port();
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_TRUE(
        result.outcome.message.endsWith(QStringLiteral("Please check your internet connection.")))
        << result.outcome.message.toStdString();
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));

    // The service itself silent: no reply, no upload.
    state.Account.HostingPackage = QStringLiteral("basic");
    // The service base URL now points at the silent server, so the page-list request gets no reply
    // and the run stops before any upload.
    config.ServiceBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(silent.port());
    EXPECT_FALSE(publish::PublishRun(state, folders, config).outcome.ok);
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));
}

// Removing tricky.html makes that page fail while index.html.php still uploads. Only index's flag
// is cleared, so tricky is sent again on the next run.
TEST_F(Publish, AMissingPageIsReportedAndSentNextTime) {
    QFile::remove(folders.WorkDir() + QStringLiteral("tricky.html"));
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message, QStringLiteral("There was a problem publishing your site: "
                                                     "the page file tricky.html is missing."));
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("tavosites/mysite/index.html.php")));
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, true, false}));
}

TEST_F(Publish, AFailedPutIsReportedAndSentNextTime) {
    // A folder in the file's place makes the server refuse the put.
    QDir().mkpath(ftp.root() + QStringLiteral("tavosites/mysite/tricky.html.php"));
    // The other files still go up, but tricky's flag stays set in memory and on disk. The single
    // connection shows that the run did not reconnect after the failed put.
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message, QStringLiteral("There was a problem publishing your site: "
                                                     "tricky.html.php could not be uploaded."));
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, true, false}));
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{false, true, false}));
    EXPECT_EQ(ftp.connectionCount(), 1);
}

// The busy card's lines, and a way to act in the middle of a run.
struct ProgressLog {
    // Every progress line, in the order the run reports them.
    QStringList lines;
    // Handed to the run by pointer; setting it from onLine asks the run to stop.
    std::atomic<bool> cancel{false};
    std::function<void(const QString&)> onLine;

    // The callback captures this, so the log must outlive the PublishRun call it is passed to.
    publish::PublishControl control() {
        return {[this](const QString& line) {
                    lines << line;
                    if (onLine)
                        onLine(line);
                },
                &cancel};
    }
};

// The progress lines put the page-list request before the connection, then count the four files
// with pages first and pictures after, the same order report.uploaded() gives.
TEST_F(Publish, ProgressCountsEveryFileAndASecondRunIsAlreadyUpToDate) {
    ProgressLog log;
    const publish::PublishOutcome result =
        publish::PublishRun(state, folders, config, log.control());
    ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Sending the page list"),
                                      QStringLiteral("Connecting to 127.0.0.1"),
                                      QStringLiteral("Uploading 1 of 4: index.html.php"),
                                      QStringLiteral("Uploading 2 of 4: tricky.html.php"),
                                      QStringLiteral("Uploading 3 of 4: tavo_img1.jpg"),
                                      QStringLiteral("Uploading 4 of 4: tavo_img2.jpg")}));
    EXPECT_EQ(result.report.uploaded(),
              (QStringList{QStringLiteral("index.html.php"), QStringLiteral("tricky.html.php"),
                           QStringLiteral("tavo_img1.jpg"), QStringLiteral("tavo_img2.jpg")}));
    EXPECT_TRUE(result.report.failed().isEmpty());

    // Nothing changed since: no panel claiming a publish, and no connection at all.
    const publish::PublishOutcome again = publish::PublishRun(state, folders, config);
    // The second run finds no changed page: it reports up to date with next Stay and, as the count
    // still at 1 shows, opens no connection.
    EXPECT_TRUE(again.outcome.ok);
    EXPECT_EQ(again.outcome.message, QStringLiteral("Your site is already up to date."));
    EXPECT_EQ(again.outcome.next, service::ServiceOutcome::Next::Stay);
    EXPECT_EQ(ftp.connectionCount(), 1);
}

// Cancel is set on the first file's progress line, yet index.html.php still arrives, so the file
// in progress is finished. The other three files are reported failed with the stopped reason, and
// tricky keeps its flag.
TEST_F(Publish, CancelStopsAfterTheCurrentFileAndTheUnsentPagesKeepChanged) {
    ProgressLog log;
    log.onLine = [&log](const QString& line) {
        if (line.startsWith(QLatin1String("Uploading 1 of")))
            log.cancel = true;
    };
    const publish::PublishOutcome result =
        publish::PublishRun(state, folders, config, log.control());
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_NE(result.outcome.next, service::ServiceOutcome::Next::PublishedPanel);
    EXPECT_EQ(result.outcome.message, publish::PublishStoppedMessage(1, 4));
    EXPECT_EQ(ftp.files(), QStringList{QStringLiteral("tavosites/mysite/index.html.php")});
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, true, false}));
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{false, true, false}));
    ASSERT_EQ(result.report.failed().size(), 3);
    EXPECT_EQ(result.report.failed()[0].name, QStringLiteral("tricky.html.php"));
    EXPECT_EQ(result.report.failed()[0].reason, QStringLiteral("not sent: publishing was stopped"));
}

// Stopping the server on the second upload's progress line makes the run fail with a message
// naming tricky.html. Index stays sent and cleared, while tricky stays flagged.
TEST_F(Publish, AServerStoppedMidRunEndsWithItsMessageAndTheNextRunSendsTheRest) {
    useOwnServer(ftp.password());
    ProgressLog log;
    log.onLine = [this](const QString& line) {
        if (line.startsWith(QLatin1String("Uploading 2 of")))
            ftp.stop();
    };
    const publish::PublishOutcome broken =
        publish::PublishRun(state, folders, config, log.control());
    EXPECT_FALSE(broken.outcome.ok);
    EXPECT_NE(broken.outcome.next, service::ServiceOutcome::Next::PublishedPanel);
    EXPECT_TRUE(broken.outcome.message.startsWith(
        QStringLiteral("There was a problem publishing your site: ")))
        << broken.outcome.message.toStdString();
    EXPECT_TRUE(broken.outcome.message.contains(QStringLiteral("tricky.html")))
        << broken.outcome.message.toStdString();
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, true, false}));
    EXPECT_FALSE(broken.report.failed().isEmpty());

    // The restarted server gets a full gold run, which sends tricky.html and clears every flag on
    // disk.
    ASSERT_TRUE(ftp.start());
    const publish::PublishOutcome rest = publish::PublishRun(state, folders, config);
    ASSERT_TRUE(rest.outcome.ok) << rest.outcome.message.toStdString();
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("www/tricky.html")));
    EXPECT_EQ(storedChangedFlags(), (QList<bool>{false, false, false}));
}

// A plain file at www/bin blocks the assets folder. The message names the folder and the assets
// not sent, yet the pages go up and their flags clear, so an asset failure does not hold the pages
// back.
TEST_F(Publish, AnAssetFolderThatCannotBeMadeIsNamedAndThePagesStillGoUp) {
    installTemplate();
    useOwnServer(ftp.password());
    // A file in the folder's place: the server can neither open nor make it.
    QDir().mkpath(ftp.root() + QStringLiteral("www"));
    QFile blocker(ftp.root() + QStringLiteral("www/bin"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message,
              QStringLiteral("There was a problem publishing your site: the folder /www/bin/ "
                             "could not be opened on the FTP server; logo.png, style.css were "
                             "not sent."));
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("www/index.html")));
    EXPECT_EQ(changedFlags(state), (QList<bool>{false, false, false}));
    // There are two failures, one for each asset in bin, and each carries the folder's reason.
    ASSERT_EQ(result.report.failed().size(), 2);
    EXPECT_EQ(result.report.failed()[1].reason,
              QStringLiteral("not sent: the folder /www/bin/ could not be opened on the FTP "
                             "server"));
}

// Without an updatepages.php reply the run stops before FTP: no files are sent and the flags are
// unchanged.
TEST_F(Publish, NoPageListReplyMeansNoUpload) {
    http.removeReply(QStringLiteral("updatepages.php"));
    const publish::PublishOutcome result = publish::PublishRun(state, folders, config);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message, publish::PublishFailedMessage());
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));
}

// The first export rewrites the link to about-us.PHP as about-us.html and writes each page with
// one more CRLF. Pictures follow the pages that use them, so tavo_img3.jpg, which is now unused,
// is left out.
TEST_F(Publish, ExportTwiceReplacesPagesAndPicturesButKeepsAssets) {
    const QString target = home.path() + QStringLiteral("/export");
    const QString php = QStringLiteral("<a href=\"about-us.PHP\">about</a>\r\n");
    WriteWorkFile(folders, QStringLiteral("quiet.html"), php.toLatin1());
    ASSERT_EQ(publish::ExportSiteToFolder(state, folders, target).message,
              publish::DoneExportingMessage());

    const QString out = target + QLatin1Char('/');
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("quiet.html")),
              "<a href=\"about-us.html\">about</a>\r\n\r\n");
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("tricky.html")), TrickyPage + "\r\n");
    // tavo_img3.jpg is used by the quiet page only, which no longer refers to it.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("tavo_img2.jpg")));
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("tavo_img3.jpg")));
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("bin/style.css")), "body{}");

    // After a page, a picture and an asset change, a second export replaces the page and the
    // picture but keeps the bin/style.css already in the target. Exporting never touches the
    // Changed flags.
    WriteWorkFile(folders, QStringLiteral("index.html"), "<img src=\"tavo_img1.jpg\">new\r\n");
    WriteWorkFile(folders, QStringLiteral("tavo_img1.jpg"), "JPEG new");
    WriteWorkFile(folders, QStringLiteral("bin/style.css"), "body{color:red}");
    ASSERT_TRUE(publish::ExportSiteToFolder(state, folders, target));
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("index.html")),
              "<img src=\"tavo_img1.jpg\">new\r\n\r\n");
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("tavo_img1.jpg")), "JPEG new");
    EXPECT_EQ(ReadFileBytes(out + QStringLiteral("bin/style.css")), "body{}");
    EXPECT_EQ(changedFlags(state), (QList<bool>{true, true, false}));
}

// A plain file stands where the target's parent folder should be, so the folder cannot be created,
// and the result reports this.
TEST_F(Publish, ExportReportsAFolderThatCannotBeWritten) {
    const QString blocker = home.path() + QStringLiteral("/blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const site::Result result =
        publish::ExportSiteToFolder(state, folders, blocker + QStringLiteral("/site"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("cannot be written")));
}

} // namespace
