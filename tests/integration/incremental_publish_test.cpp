/*
 * These tests publish a gold site (three pages, one picture and a design of two files) to the
 * user's own server over FTP, FTPS and SFTP, and check what each later publish sends, deletes or
 * refuses. The servers live in one Servers object made in SetUpTestSuite; serve() starts each
 * protocol's server the first time a test asks for it. Every test gets its own /siteN/ folder.
 * SetUp builds the site state and work files, and each test calls PublishRun through publish().
 * Checks read the server's disk, its upload log and the manifest, keeping only entries under the
 * test's folder.
 */
#include "library/versions.h"
#include "publish/publish_manifest.h"
#include "publish/publish_run.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "support/fixture_template.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The home page uses the picture and links to about.php; the published copy must link to
// about.html and end with one more CRLF.
const QByteArray HomePage = "<html><body><img src=\"tavo_img1.jpg\">"
                            "<a href=\"about.php\">About</a></body></html>\r\n";
const QByteArray AboutPage = "<html><body><p>About us</p></body></html>\r\n";
const QByteArray ContactPage = "<html><body><p>Write to us</p></body></html>\r\n";

// The servers, each started once for the suite when a test first needs it; every test
// publishes into a folder of its own.
struct Servers {
    // Held by unique_ptr so a server is only made and started when a test of that protocol first
    // needs it.
    std::unique_ptr<FtpServer> ftp;
    std::unique_ptr<FtpServer> ftps;
    std::unique_ptr<SftpServer> sftp;
    HttpService http;

    // Plain FTP, like any value without a case of its own, leaves the switch and takes the shared
    // path at the end.
    FileServer& serve(net::FtpProtocol protocol) {
        switch (protocol) {
        case net::FtpProtocol::Ftps:
            if (!ftps) {
                ftps = std::make_unique<FtpServer>();
                // TLS has to be switched on before start().
                ftps->useTls();
                EXPECT_TRUE(ftps->start());
            }
            return *ftps;
        case net::FtpProtocol::Sftp:
            if (!sftp) {
                sftp = std::make_unique<SftpServer>();
                // Relative paths start in the home, as on a real server; the site's folder is
                // absolute.
                sftp->setHome(QStringLiteral("/home/tester"));
                EXPECT_TRUE(sftp->start());
            }
            return *sftp;
        case net::FtpProtocol::Ftp:
            break;
        }
        if (!ftp) {
            ftp = std::make_unique<FtpServer>();
            EXPECT_TRUE(ftp->start());
        }
        return *ftp;
    }
};
// Lives from SetUpTestSuite to TearDownTestSuite; every helper dereferences it without a check.
Servers* servers = nullptr;

// A "gold" site of three pages, a picture and a design of two files, published to the user's own
// server over each protocol.
class IncrementalPublish : public ::testing::TestWithParam<net::FtpProtocol> {
protected:
    static void SetUpTestSuite() {
        servers = new Servers;
        // A fatal failure here fails the suite setup; the reply to updatepages.php is what lets
        // publishes through.
        ASSERT_TRUE(servers->http.start());
        servers->http.setReply(QStringLiteral("updatepages.php"), "ok");
    }
    static void TearDownTestSuite() {
        delete servers;
        servers = nullptr;
    }

    void SetUp() override {
        // The counter is shared across all tests and protocols, so the first test gets /site1/,
        // the next /site2/, and so on. Tests never share a folder on the long-lived servers.
        static int folderNumber = 0;
        folder = QStringLiteral("/site%1/").arg(++folderNumber);
        // serverPath() calls server(), which starts this protocol's server. That must happen
        // before the Trust lines below dereference servers->ftps or servers->sftp.
        QDir().mkpath(serverPath(QString()));

        config.ServiceBaseUrl = servers->http.baseUrl();
        config.Timeouts = net::NetworkTimeouts{}.cappedAt(10);
        if (GetParam() == net::FtpProtocol::Ftps)
            config.Trust.certificateFile = servers->ftps->certificateFile();
        if (GetParam() == net::FtpProtocol::Sftp)
            config.Trust.knownHostsFile = servers->sftp->knownHostsFile();

        // The design folder holds an empty index.html and two files under bin/, which are expected
        // on the server as bin/style.css and bin/logo.png.
        const QString design = home.path() + QStringLiteral("/install/templates/1/");
        QDir().mkpath(design + QStringLiteral("bin"));
        WriteFile(design + QStringLiteral("index.html"), QString());
        WriteFile(design + QStringLiteral("bin/style.css"), QStringLiteral("body{}"));
        WriteFile(design + QStringLiteral("bin/logo.png"), QStringLiteral("PNG"));
        folders.appDataDir = home.path() + QStringLiteral("/install/");

        state.Account.UnixName = QStringLiteral("mysite");
        state.Account.UnixCreated = true;
        state.Account.HostingPackage = QStringLiteral("gold");
        // The fields go in the order host, user, password, folder, port, protocol name.
        state.OwnFtpSettings = {QStringLiteral("127.0.0.1"),
                                server().user(),
                                server().password(),
                                folder,
                                server().port(),
                                net::FtpProtocolName(GetParam())};
        QDir().mkpath(folders.WorkDir());
        AddSitePage(state, folders, QStringLiteral("index"), HomePage);
        AddSitePage(state, folders, QStringLiteral("about"), AboutPage);
        AddSitePage(state, folders, QStringLiteral("contact"), ContactPage);
        WriteWorkFile(folders, QStringLiteral("tavo_img1.jpg"), "JPEG 1");
        // The pages must be saved before any test publishes them.
        ASSERT_TRUE(site::SavePages(state, folders));
    }

    FileServer& server() const { return servers->serve(GetParam()); }

    // path inside the test's folder on the server's disk
    QString serverPath(const QString& path) const { return server().root() + folder.mid(1) + path; }
    QByteArray onServer(const QString& path) const { return ReadFileBytes(serverPath(path)); }
    // The files of the test's folder, the manifest left out.
    QStringList serverFiles() const {
        QStringList files;
        for (const QString& file : server().files())
            if (file.startsWith(folder.mid(1)) && !file.endsWith(publish::PublishManifestName()))
                files << file.mid(folder.size() - 1);
        return files;
    }
    // What was stored into the test's folder since the count taken before.
    QStringList uploadsSince(qsizetype before) const {
        QStringList names;
        for (const QString& path : server().uploads().mid(before))
            if (path.startsWith(folder.mid(1)))
                names << path.mid(folder.size() - 1);
        return names;
    }
    qsizetype uploadCount() const { return server().uploads().size(); }

    publish::PublishOutcome publish(publish::PublishControl control = {}) {
        return publish::PublishRun(state, folders, config, control);
    }
    // The ASSERT leaves only this helper on failure, and the message is the outcome's own text.
    void publishOk(const publish::PublishControl& control = {}) {
        const publish::PublishOutcome result = publish(control);
        ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    }

    // Writes straight to the server's disk, without going through the protocol, to stand for files
    // that no publish put there.
    void writeOnServer(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(serverPath(path)).absolutePath());
        QFile file(serverPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The page is removed from the state and its work file is deleted, so later publishes treat it
    // as gone.
    void deletePage(const QString& fileName) {
        site::SelectPage(state, site::FindPage(state, fileName));
        site::DeleteCurrentPage(state);
        QFile::remove(folders.WorkDir() + fileName + QStringLiteral(".html"));
    }

    // These are expected on the server although SetUp writes none of them.
    const QStringList icon{QStringLiteral("apple-touch-icon.png"),
                           QStringLiteral("favicon-32x32.png"), QStringLiteral("favicon.ico"),
                           QStringLiteral("favicon.svg")};
    // Ten paths in all: six from the site and design, plus the four icons, sorted to match
    // serverFiles().
    const QStringList wholeSite =
        sorted(QStringList{QStringLiteral("about.html"), QStringLiteral("bin/logo.png"),
                           QStringLiteral("bin/style.css"), QStringLiteral("contact.html"),
                           QStringLiteral("index.html"), QStringLiteral("tavo_img1.jpg")} +
               icon);

    // Declaration order matters: home must be built before folders is initialised from it.
    TempHome home;
    site::Folders folders = home.folders();
    service::ServiceConfig config;
    site::SiteState state;
    QString folder;
};

TEST_P(IncrementalPublish, ASecondPublishSendsNothingAndAnEditedPageOnlyItself) {
    publishOk();
    EXPECT_EQ(serverFiles(), wholeSite);
    // The copy is needed because replace() changes the array it is called on.
    EXPECT_EQ(onServer(QStringLiteral("index.html")),
              QByteArray(HomePage).replace("about.php", "about.html") + "\r\n");
    const std::optional<publish::PublishManifest> manifest =
        publish::ReadPublishManifest(onServer(publish::PublishManifestName()));
    ASSERT_TRUE(manifest);
    // The manifest lists exactly the site's files and not itself.
    EXPECT_EQ(manifest->keys(), wholeSite);

    qsizetype before = uploadCount();
    const publish::PublishOutcome again = publish();
    EXPECT_TRUE(again.outcome.ok);
    // The second run puts nothing on the server.
    EXPECT_EQ(again.outcome.message, QStringLiteral("Your site is already up to date."));
    EXPECT_EQ(uploadsSince(before), QStringList());

    WriteWorkFile(folders, QStringLiteral("about.html"), "<p>About us, edited</p>\r\n");
    before = uploadCount();
    QStringList lines;
    // The lambda fills PublishControl's first member, the progress callback.
    publishOk({[&lines](const QString& line) { lines << line; }});
    // Only the edited page and then the updated manifest go up.
    EXPECT_EQ(uploadsSince(before),
              (QStringList{QStringLiteral("about.html"), publish::PublishManifestName()}));
    EXPECT_TRUE(lines.contains(QStringLiteral("Uploading 1 of 1: about.html")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(onServer(QStringLiteral("about.html")), "<p>About us, edited</p>\r\n\r\n");
    // A successful publish clears Changed on every page.
    for (int i = 0; i < state.pageCount(); ++i)
        EXPECT_FALSE(state.Pages[i].Changed);
}

TEST_P(IncrementalPublish, DeletedAndRenamedPagesLeaveTheServerAndTheOwnersFilesStay) {
    // Files the owner put there, which the site never listed, must survive every publish.
    writeOnServer(QStringLiteral("notes.txt"), "mine");
    writeOnServer(QStringLiteral("bin/extra.css"), "mine too");
    publishOk();

    // The manifest still lists contact.html and about.html, so the next publish deletes both.
    deletePage(QStringLiteral("contact"));
    // A rename: the page goes under its new name, the old one is no longer the site's.
    deletePage(QStringLiteral("about"));
    AddSitePage(state, folders, QStringLiteral("about-us"), AboutPage);
    QStringList lines;
    const publish::PublishOutcome result =
        publish({[&lines](const QString& line) { lines << line; }});
    ASSERT_TRUE(result.outcome.ok) << result.outcome.message.toStdString();
    EXPECT_EQ(result.outcome.next, service::ServiceOutcome::Next::PublishedPanel);
    // Only the page under its new name is uploaded; the deleted list is sorted.
    EXPECT_EQ(result.report.uploaded(), QStringList{QStringLiteral("about-us.html")});
    EXPECT_EQ(result.report.deleted(),
              (QStringList{QStringLiteral("about.html"), QStringLiteral("contact.html")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("Deleting contact.html")));
    EXPECT_EQ(serverFiles(),
              sorted(QStringList{QStringLiteral("about-us.html"), QStringLiteral("bin/extra.css"),
                                 QStringLiteral("bin/logo.png"), QStringLiteral("bin/style.css"),
                                 QStringLiteral("index.html"), QStringLiteral("notes.txt"),
                                 QStringLiteral("tavo_img1.jpg")} +
                     icon));
    EXPECT_EQ(onServer(QStringLiteral("notes.txt")), "mine");
    EXPECT_EQ(onServer(QStringLiteral("bin/extra.css")), "mine too");

    // A picture no page uses any more goes too.
    WriteWorkFile(folders, QStringLiteral("index.html"), "<p>no picture</p>\r\n");
    const publish::PublishOutcome without = publish();
    ASSERT_TRUE(without.outcome.ok) << without.outcome.message.toStdString();
    EXPECT_EQ(without.report.deleted(), QStringList{QStringLiteral("tavo_img1.jpg")});
    EXPECT_FALSE(serverFiles().contains(QStringLiteral("tavo_img1.jpg")));
}

TEST_P(IncrementalPublish, ARunStoppedHalfwayIsFinishedByTheNext) {
    // Publishing stops once the progress line for the third upload appears; with the manifest left
    // out, three of the site's files are on the server.
    std::atomic<bool> cancel{false};
    publish::PublishControl control;
    control.cancel = &cancel;
    control.progress = [&cancel](const QString& line) {
        if (line.startsWith(QLatin1String("Uploading 3 of")))
            cancel = true;
    };
    const publish::PublishOutcome stopped = publish(control);
    EXPECT_FALSE(stopped.outcome.ok);
    EXPECT_EQ(stopped.report.filesPut(), 3);
    EXPECT_EQ(serverFiles().size(), 3);

    // The next run finds its own half-sent files listed as the site's: no question, and the
    // files that did arrive are not sent again.
    const qsizetype before = uploadCount();
    publishOk();
    EXPECT_EQ(serverFiles(), wholeSite);
    // Ten files less the three that already arrived, plus one, makes 8 uploads.
    EXPECT_EQ(uploadsSince(before).size(), wholeSite.size() - 3 + 1);
    EXPECT_EQ(publish::ReadPublishManifest(onServer(publish::PublishManifestName()))->keys(),
              wholeSite);
}

TEST_P(IncrementalPublish, AMissingOrUnreadableManifestSendsEverythingAndDeletesNothing) {
    publishOk();
    deletePage(QStringLiteral("contact"));
    // An empty entry means the manifest is deleted rather than rewritten. Each loop pass starts
    // from the readable manifest the previous pass left.
    const QByteArray unreadable[] = {
        QByteArray(),
        "not json",
        // One entry outside the folder spoils the whole manifest.
        R"({"format": 1, "files": [{"path": "contact.html", "size": 1, "sha256": ""},
                                   {"path": "../outside.html", "size": 1, "sha256": ""}]})",
    };
    for (const QByteArray& bytes : unreadable) {
        SCOPED_TRACE(bytes.toStdString());
        if (bytes.isEmpty())
            QFile::remove(serverPath(publish::PublishManifestName()));
        else
            writeOnServer(publish::PublishManifestName(), bytes);
        // The pages already there are no longer known as the site's: the user is asked.
        const qsizetype files = wholeSite.size() - 1;
        // Without replaceExisting the run reports these nine and sends nothing.
        EXPECT_EQ(publish().replaced.size(), files);
        const qsizetype before = uploadCount();
        publish::PublishControl yes;
        yes.replaceExisting = true;
        publishOk(yes);
        // The new manifest lists the files before they go, and once more when they went.
        EXPECT_EQ(uploadsSince(before).size(), files + 2);
        // With the manifest unreadable nothing is deleted, so the removed page stays on the
        // server.
        EXPECT_TRUE(serverFiles().contains(QStringLiteral("contact.html")));
        // The new manifest lists the site as it is now.
        EXPECT_EQ(publish::ReadPublishManifest(onServer(publish::PublishManifestName()))->size(),
                  files);
    }
}

TEST_P(IncrementalPublish, FilesOfTheServersOwnAreNamedAndReplacedOnlyOnTheUsersYes) {
    writeOnServer(QStringLiteral("index.html"), "the host's welcome page");
    writeOnServer(QStringLiteral("bin/style.css"), "the host's style");
    const publish::PublishOutcome refused = publish();
    // The message names the test's folder and the paths in sorted order.
    EXPECT_FALSE(refused.outcome.ok);
    EXPECT_EQ(refused.outcome.message,
              QStringLiteral("The folder %1 on your server already holds files this site would "
                             "replace: bin/style.css, index.html. No earlier publish of this site "
                             "is known to have put them there, so nothing was sent.")
                  .arg(folder));
    EXPECT_EQ(refused.replaced,
              (QStringList{QStringLiteral("bin/style.css"), QStringLiteral("index.html")}));
    EXPECT_EQ(onServer(QStringLiteral("index.html")), "the host's welcome page");
    // Only the two planted files are there: nothing was sent.
    EXPECT_EQ(serverFiles().size(), 2);

    publish::PublishControl yes;
    yes.replaceExisting = true;
    publishOk(yes);
    EXPECT_EQ(serverFiles(), wholeSite);
    // With the user's yes, the planted style is overwritten with the design's own.
    EXPECT_EQ(onServer(QStringLiteral("bin/style.css")), "body{}");
}

TEST_P(IncrementalPublish, AMissingFolderIsReportedBeforeAnythingIsSent) {
    state.OwnFtpSettings.FTPDirectory = QStringLiteral("/nothere/");
    const qsizetype requests = servers->http.requests().size();
    const publish::PublishOutcome result = publish();
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message,
              QStringLiteral("There was a problem publishing your site: the folder /nothere/ "
                             "does not exist on the FTP server."));
    // The folder is reported as missing and is not created.
    EXPECT_FALSE(QFileInfo::exists(server().root() + QStringLiteral("nothere")));
    // The service is not contacted either.
    EXPECT_EQ(servers->http.requests().size(), requests);
    // The first page stays marked as changed, so a later publish still sends it.
    EXPECT_TRUE(state.Pages[0].Changed);
}

// The page list goes while the files are made and the version is kept while they go up; the
// run still waits for both.
TEST_P(IncrementalPublish, TheServicesRefusalSendsNothingAndAPublishKeepsItsVersion) {
    // With no reply for updatepages.php the service refuses the page list.
    servers->http.removeReply(QStringLiteral("updatepages.php"));
    const publish::PublishOutcome refused = publish();
    // The reply is restored straight away because the HTTP service is shared by every later test.
    servers->http.setReply(QStringLiteral("updatepages.php"), "ok");
    EXPECT_EQ(refused.outcome.message, publish::PublishFailedMessage());
    EXPECT_TRUE(serverFiles().isEmpty());
    EXPECT_TRUE(state.Pages[0].Changed);
    // A refused publish keeps no version.
    EXPECT_TRUE(library::ListVersions(folders).empty());

    publishOk();
    EXPECT_EQ(sorted(serverFiles()), wholeSite);
    const std::vector<library::KeptVersion> versions = library::ListVersions(folders);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions.front().what, QStringLiteral("Publish"));
}

INSTANTIATE_TEST_SUITE_P(Protocols, IncrementalPublish,
                         ::testing::Values(net::FtpProtocol::Ftp, net::FtpProtocol::Ftps,
                                           net::FtpProtocol::Sftp),
                         [](const auto& info) {
                             return net::FtpProtocolName(info.param).toStdString();
                         });

// Over plain FTP only: its test server can cut a file short.
class IncrementalPublishOverFtp : public IncrementalPublish {};

// Over plain FTP only, the test server can cut a file short.
TEST_P(IncrementalPublishOverFtp, AFileThatArrivesCutShortIsSentAgain) {
    // servers->ftp is not null here because SetUp already started it through server().
    servers->ftp->cutNextUpload(QStringLiteral("about.html"));
    const qsizetype before = uploadCount();
    publishOk();
    EXPECT_EQ(onServer(QStringLiteral("about.html")), AboutPage + "\r\n");
    // The short copy is noticed and about.html is uploaded a second time, so the server ends up
    // with the full content.
    EXPECT_EQ(uploadsSince(before).count(QStringLiteral("about.html")), 2);
}

INSTANTIATE_TEST_SUITE_P(Ftp, IncrementalPublishOverFtp, ::testing::Values(net::FtpProtocol::Ftp));

} // namespace
