// A "gold" publish of 200 pages and 50 pictures to local servers (pyftpdlib for FTP and FTPS,
// paramiko for SFTP), measured in pairs within one run, over each protocol:
//  - the whole site into an empty folder, against the floor: the same files sent by a plain
//    client (Python's ftplib, or paramiko's SFTP client) over one connection, with nothing
//    else done and no waits (bench/upload_floor.py);
//  - a second publish after 2 pages changed, against the floor of sending just those 2 files
//    and the manifest over one connection (goal: at most 1.5x), and against the whole-site
//    publish it replaces;
//  - over FTP, the whole site with the busy card's progress lines reported, against the same
//    run without them (goal: at most 1.1x).
#include "generator/template_library.h"
#include "publish/publish_manifest.h"
#include "publish/publish_run.h"
#include "publish/static_site.h"
#include "site/page_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// These are kept far below the page table's capacity, which is why the AppendPage result is
// ignored in buildSite.
constexpr int PageCount = 200;
constexpr int PictureCount = 50;
// Both round counts are odd, so each median (index size/2) is one measured time.
constexpr int WholeRounds = 5;
constexpr int ChangeRounds = 11;
// The same account is given to the servers as --user and --password, and to both the publish and
// the floor script.
const QString FtpUser = QStringLiteral("bench");
const QString FtpPassword = QStringLiteral("bench-pw");
// Publish and floor upload into separate folders under each server root, so emptying one before a
// run leaves the other's files in place.
const QString SiteFolder = QStringLiteral("/site/");
const QString FloorFolder = QStringLiteral("/floor/");

// Paths are taken relative to the folder of this source file, e.g. benchFile("/",
// "upload_floor.py") is that folder plus "/upload_floor.py".
QString benchFile(const char* folder, const char* name) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QLatin1String(folder) +
           QLatin1String(name);
}

// Parent folders are made first, so scratch paths such as made/bin/… can be written directly.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// One of the test servers, started on a free port.
struct Server {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    int port = 0;
    QString root;

    Server(const char* script, const QString& serverRoot, const QStringList& arguments)
        : root(serverRoot) {
        QDir().mkpath(root);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The helper scripts are taken from tests/support beside this folder and run by
        // /usr/bin/python3.
        process->start(QStringLiteral("/usr/bin/python3"),
                       QStringList{benchFile("/../tests/support/", script)} + arguments);
        // Waits in steps of up to 15 s until the server has printed a whole line, or until a wait
        // ends with nothing to read.
        while (process->waitForReadyRead(15000) && !process->canReadLine()) {
        }
        // The server's first line is its port; a timeout or non-numeric text gives 0, and the
        // bench stops.
        port = process->readLine().trimmed().toInt();
        if (port <= 0)
            qFatal("%s did not start", script);
    }
    ~Server() {
        process->kill();
        process->waitForFinished(5000);
    }
    // The folder below the root, emptied (and made).
    void empty(const QString& folder) const {
        // Removing and then making the folder leaves an existing, empty folder for the next run.
        QDir(root + folder).removeRecursively();
        QDir().mkpath(root + folder);
    }
};

// Picture numbers cycle through 1 to 50, e.g. page 150 refers to tavo_img1.jpg. The version is
// part of the text, so a new version changes the page's bytes.
QByteArray pageText(int page, int version) {
    static const QByteArray filler(6000, 'x');
    return "<html><head><title>Page</title></head><body><a href=\"page-1.php\">next</a>"
           "<img src=\"tavo_img" +
           QByteArray::number(page % PictureCount + 1) + ".jpg\"><p>" + filler + " version " +
           QByteArray::number(version) + "</p></body></html>\r\n";
}

// The site: pages of about 6 KB, each referring to pictures, and 50 pictures of 40 KB.
site::SiteState buildSite(const site::Folders& folders) {
    site::SiteState state;
    state.Account.UnixName = QStringLiteral("bench");
    // The account is marked created and set to the gold package directly, without any service
    // call.
    state.Account.UnixCreated = true;
    state.Account.HostingPackage = QStringLiteral("gold");
    for (int i = 0; i < PageCount; ++i) {
        const QString name = QStringLiteral("page-%1").arg(i);
        int slot = 0;
        (void)site::AppendPage(state, name, &slot); // far below the capacity
        state.Pages[slot].Changed = true;
        state.Pages[slot].ShowInMenu = true;
        writeFile(folders.WorkDir() + name + QStringLiteral(".html"), pageText(i, 0));
    }
    // Each picture is refilled with random bytes, so the 50 files differ from one another.
    QByteArray picture(40000, '\0');
    for (int n = 1; n <= PictureCount; ++n) {
        for (char& c : picture)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(folders.WorkDir() + QStringLiteral("tavo_img%1.jpg").arg(n), picture);
    }
    return state;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median of a set of runs and its fastest run.
struct Timing {
    double median = 0;
    double best = 0;
};

// A timed run: prepare (not timed) then run, which returns its own milliseconds or a negative
// number to be timed from outside.
struct Run {
    // May be left empty, in which case measurePair skips it; it always runs before the timer
    // starts.
    std::function<void(int round)> prepare;
    std::function<double()> run;
};

// The median and best of a and of b, taken in turns (a b, b a, ...) so neither the machine's
// load nor going first favours one.
std::pair<Timing, Timing> measurePair(int rounds, const Run& a, const Run& b) {
    std::vector<double> ms[2];
    const Run* runs[2] = {&a, &b};
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            // Even rounds run a then b and odd rounds run b then a, e.g. round 1 gives which = 1
            // then 0.
            const int which = turn ^ (round & 1);
            if (runs[which]->prepare)
                runs[which]->prepare(round);
            QElapsedTimer timer;
            timer.start();
            const double own = runs[which]->run();
            // The publish lambda returns -1 and is timed here; runFloor returns the script's own
            // figure.
            ms[which].push_back(own >= 0 ? own : timer.nsecsElapsed() / 1e6);
        }
    }
    const auto timing = [](const std::vector<double>& v) {
        return Timing{median(v), *std::min_element(v.begin(), v.end())};
    };
    return {timing(ms[0]), timing(ms[1])};
}

void printPair(const QString& what, const char* ours, const Timing& a, const char* theirs,
               const Timing& b, const char* goal) {
    // Ratios are ours over theirs, e.g. a median of 300 ms against 200 ms prints 1.50.
    std::printf("%s\n  %-28s median %8.1f ms  best %8.1f ms\n  %-28s median %8.1f ms  best "
                "%8.1f ms\n  ratio %.2f median, %.2f best (goal: %s)\n",
                qPrintable(what), ours, a.median, a.best, theirs, b.median, b.best,
                a.median / b.median, a.best / b.best, goal);
}

// The files the publish sends, written out as they go (made files) or named where they lie.
QString floorList(const QString& path, const site::SiteState& state, const site::Folders& folders,
                  const QString& binFolder, const QString& scratch,
                  const std::function<bool(const QString&)>& wanted) {
    net::UploadReport report;
    // The files a static publish of this state would send, followed by each template asset, in
    // name order, as bin/<name>.
    QList<publish::SiteFile> files = publish::StaticSiteFiles(state, folders, report);
    for (const QFileInfo& asset : QDir(binFolder).entryInfoList(QDir::Files, QDir::Name))
        files << publish::SiteFile{QStringLiteral("bin/") + asset.fileName(), {}, asset.filePath()};
    QString list;
    for (const publish::SiteFile& file : files) {
        if (!wanted(file.path))
            continue;
        // Files that exist on disk are listed where they lie; generated ones are first written
        // under scratch with the same relative path.
        QString local = file.localPath;
        if (local.isEmpty()) {
            local = scratch + file.path;
            writeFile(local, file.bytes);
        }
        // Each line holds a local path, a tab and the remote path, which is the format the floor
        // script is given.
        list += local + QLatin1Char('\t') + file.path + QLatin1Char('\n');
    }
    writeFile(path, list.toUtf8());
    return path;
}

double runFloor(const QString& protocol, const Server& server, const QString& list,
                const QString& certificate) {
    QStringList arguments{benchFile("/", "upload_floor.py"),
                          protocol,
                          QString::number(server.port),
                          FtpUser,
                          FtpPassword,
                          FloorFolder,
                          list};
    // Only FTPS passes a certificate to the floor script.
    if (!certificate.isEmpty())
        arguments << QStringLiteral("--cert") << certificate;
    QProcess floor;
    floor.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Waits up to five minutes; a nonzero exit stops the bench with the script's stderr.
    floor.waitForFinished(300000);
    if (floor.exitCode() != 0)
        qFatal("the floor failed: %s", floor.readAllStandardError().constData());
    // The script prints its own milliseconds; text that is not a number becomes 0.
    return floor.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path();
    site::Folders folders{path + QStringLiteral("/temp/"), site::AppDataDir(),
                          path + QStringLiteral("/settings.ini")};
    site::SiteState state = buildSite(folders);
    // The bin folder of the design selected for this state, whose files are sent along with the
    // pages.
    const QString binFolder =
        generator::SelectedTemplateFolder(state, folders) + QStringLiteral("bin/");
    const int assetCount = int(QDir(binFolder).entryList(QDir::Files).size());

    // Shared by all three servers; each records its connections in connections.log.
    const QStringList account{
        QStringLiteral("--user"),        FtpUser,
        QStringLiteral("--password"),    FtpPassword,
        QStringLiteral("--connections"), path + QStringLiteral("/connections.log")};
    const QString tlsFolder = path + QStringLiteral("/tls");
    QDir().mkpath(tlsFolder);
    const QString ftpRoot = path + QStringLiteral("/ftp-root");
    const QString ftpsRoot = path + QStringLiteral("/ftps-root");
    const QString sftpRoot = path + QStringLiteral("/sftp-root");
    const QString knownHosts = path + QStringLiteral("/known_hosts");
    const Server ftp("ftp_server.py", ftpRoot,
                     QStringList{QStringLiteral("--root"), ftpRoot} + account);
    // FTPS uses the same server script, with --tls pointing at the folder whose cert.pem the
    // config below trusts.
    const Server ftps("ftp_server.py", ftpsRoot,
                      QStringList{QStringLiteral("--root"), ftpsRoot} + account +
                          QStringList{QStringLiteral("--tls"), tlsFolder});
    const Server sftp("sftp_server.py", sftpRoot,
                      QStringList{QStringLiteral("--root"), sftpRoot} + account +
                          QStringList{QStringLiteral("--known-hosts"), knownHosts});
    const QString serviceRoot = path + QStringLiteral("/service");
    // A stub page answering "ok", served by the local HTTP service whose address becomes
    // ServiceBaseUrl.
    writeFile(serviceRoot + QStringLiteral("/zeb/updatepages.php"), "ok");
    const Server http("http_service.py", serviceRoot,
                      {QStringLiteral("--root"), serviceRoot, QStringLiteral("--log"),
                       path + QStringLiteral("/requests.log"), QStringLiteral("--post")});
    service::ServiceConfig config;
    config.ServiceBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(http.port);
    config.Trust.certificateFile = tlsFolder + QStringLiteral("/cert.pem");
    config.Trust.knownHostsFile = knownHosts;

    int filesPut = 0, connectionsOpened = 0, progressLines = 0;
    // Each call points the site's own FTP settings at the given local server, so one state is
    // published over any protocol. It stops on failure, keeps the counts of the last call for
    // printing, and returns -1 so it is timed from outside.
    const auto publish = [&](const QString& protocol, int port,
                             const publish::PublishControl& control) {
        state.OwnFtpSettings = {
            QStringLiteral("127.0.0.1"), FtpUser, FtpPassword, SiteFolder, port, protocol};
        const publish::PublishOutcome result = publish::PublishRun(state, folders, config, control);
        if (!result.outcome.ok)
            qFatal("publish failed: %s", qPrintable(result.outcome.message));
        filesPut = result.filesPut;
        connectionsOpened = result.connectionsOpened;
        return -1.0;
    };
    // Serializes the progress callback's updates of lastLine and progressLines.
    std::mutex lineLock;
    QString lastLine;
    publish::PublishControl withProgress;
    withProgress.progress = [&](const QString& line) {
        const std::lock_guard<std::mutex> lock(lineLock);
        lastLine = line;
        ++progressLines;
    };

    // The whole-site list is built once, before any timing, and every whole-site floor round
    // reuses it.
    const QString wholeList =
        floorList(path + QStringLiteral("/whole.list"), state, folders, binFolder,
                  path + QStringLiteral("/made/"), [](const QString&) { return true; });
    int version = 0;
    // Each call rewrites pages 7 and 150 with a new version, e.g. the first call writes version 1.
    const auto changeTwoPages = [&] {
        ++version;
        for (const int page : {7, 150})
            writeFile(folders.WorkDir() + QStringLiteral("page-%1.html").arg(page),
                      pageText(page, version));
    };

    std::printf("gold publish: %d pages, %d pictures, %d template assets; floor: %s\n", PageCount,
                PictureCount, assetCount, "bench/upload_floor.py (one connection, no waits)");
    const struct {
        const char* protocol;
        const Server& server;
        QString certificate;
    } protocols[] = {
        {"ftp", ftp, {}}, {"ftps", ftps, config.Trust.certificateFile}, {"sftp", sftp, {}}};
    for (const auto& p : protocols) {
        const QString protocol = QLatin1String(p.protocol);
        const QString upper = protocol.toUpper();
        // Each side's prepare empties its own folder first, so both send the full site into an
        // empty folder every round.
        const auto [whole, wholeFloor] =
            measurePair(WholeRounds,
                        {[&](int) { p.server.empty(SiteFolder); },
                         [&] { return publish(protocol, p.server.port, {}); }},
                        {[&](int) { p.server.empty(FloorFolder); },
                         [&] { return runFloor(protocol, p.server, wholeList, p.certificate); }});
        std::printf("\n%s: the whole site into an empty folder: %d files sent, %d connection(s)\n",
                    qPrintable(upper), filesPut, connectionsOpened);
        printPair(upper + QStringLiteral(", whole site, against the floor:"), "tavo", whole,
                  "floor, same files", wholeFloor, "report");

        // In step: the server holds what the site is now; each round changes two pages.
        p.server.empty(SiteFolder);
        publish(protocol, p.server.port, {});
        const QString changedList = path + QStringLiteral("/changed-%1.list").arg(protocol);
        const auto [changed, changedFloor] = measurePair(
            ChangeRounds,
            {[&](int) { changeTwoPages(); }, [&] { return publish(protocol, p.server.port, {}); }},
            {[&](int) {
                 p.server.empty(FloorFolder);
                 // Rebuilt each round, so the floor sends the two pages at their newest version.
                 floorList(changedList, state, folders, binFolder,
                           path + QStringLiteral("/made-changed/"), [](const QString& file) {
                               return file == QLatin1String("page-7.html") ||
                                      file == QLatin1String("page-150.html");
                           });
                 // The manifest as the publish writes it, as large as it is.
                 QFile list(changedList);
                 // The manifest is read from the server's site folder, where the last publish left
                 // it, and sent under its own name.
                 list.open(QIODevice::Append);
                 list.write((p.server.root + SiteFolder + publish::PublishManifestName() +
                             QLatin1Char('\t') + publish::PublishManifestName() + QLatin1Char('\n'))
                                .toUtf8());
             },
             [&] { return runFloor(protocol, p.server, changedList, p.certificate); }});
        std::printf("%s: 2 pages changed: %d files sent\n", qPrintable(upper), filesPut);
        printPair(upper + QStringLiteral(", 2 pages changed, against the floor of 2 files and "
                                         "the manifest:"),
                  "tavo", changed, "floor, 3 files", changedFloor, "at most 1.5");
        // Whole median over changed median, e.g. 2000 ms against 100 ms prints 20x.
        std::printf("  against the whole-site publish: %.1f ms instead of %.1f ms (%.0fx "
                    "faster)\n",
                    changed.median, whole.median, whole.median / changed.median);
    }

    // Both sides publish the whole site over FTP into an emptied site folder; only the progress
    // callback differs.
    const auto [progress, plain] =
        measurePair(WholeRounds,
                    {[&](int) { ftp.empty(SiteFolder); },
                     [&] { return publish(QStringLiteral("ftp"), ftp.port, withProgress); }},
                    {[&](int) { ftp.empty(SiteFolder); },
                     [&] { return publish(QStringLiteral("ftp"), ftp.port, {}); }});
    std::printf("\n");
    printPair(QStringLiteral("Progress reporting (FTP, whole site):"), "tavo with progress",
              progress, "tavo without", plain, "at most 1.1");
    // progressLines grows only during runs with progress, so dividing by WholeRounds gives lines
    // per run, e.g. 1500 / 5 = 300.
    std::printf("  progress lines per run: %d\n", progressLines / WholeRounds);
    return 0;
}
