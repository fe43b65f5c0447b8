// A "gold" publish of 200 pages and 50 pictures to local servers (pyftpdlib), measured in
// pairs within one run:
//  - over FTP, against the floor of the curl tool uploading the same files over one connection;
//  - with the busy card's progress lines reported, against the same run without them
//    (goal: at most 1.1x);
//  - over FTPS, against the curl tool uploading the same files over FTPS on one connection
//    (goal: at most 1.5x).
#include "generator/template_library.h"
#include "publish/publish_run.h"
#include "site/page_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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

constexpr int PageCount = 200;
constexpr int PictureCount = 50;
constexpr int Rounds = 11;    // the two tavo runs, cheap
constexpr int CurlRounds = 3; // the curl tool waits on every data connection: slow
const QString FtpUser = QStringLiteral("bench");
const QString FtpPassword = QStringLiteral("bench-pw");

QString supportScript(const char* name) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../tests/support/") + QLatin1String(name);
}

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

    Server(const char* script, const QStringList& arguments) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral("/usr/bin/python3"),
                       QStringList{supportScript(script)} + arguments);
        while (process->waitForReadyRead(15000) && !process->canReadLine()) {
        }
        port = process->readLine().trimmed().toInt();
        if (port <= 0)
            qFatal("%s did not start", script);
    }
    ~Server() {
        process->kill();
        process->waitForFinished(5000);
    }
};

// The site: pages of about 6 KB, each referring to pictures, and 50 pictures of 40 KB.
SiteState buildSite(const Folders& folders) {
    SiteState state;
    state.Account.UnixName = QStringLiteral("bench");
    state.Account.UnixCreated = true;
    state.Account.HostingPackage = QStringLiteral("gold");
    const QByteArray filler(6000, 'x');
    for (int i = 0; i < PageCount; ++i) {
        const QString name = QStringLiteral("page-%1").arg(i);
        int slot = 0;
        (void)AppendPage(state, name, &slot); // far below the capacity
        state.Pages[slot].Changed = true;
        const int picture = i % PictureCount + 1;
        writeFile(folders.WorkDir() + name + QStringLiteral(".html"),
                  "<html><body><a href=\"page-1.php\">next</a><img src=\"tavo_img" +
                      QByteArray::number(picture) + ".jpg\"><p>" + filler +
                      "</p></body></html>\r\n");
    }
    QByteArray picture(40000, '\0');
    for (int n = 1; n <= PictureCount; ++n) {
        for (char& c : picture)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(folders.WorkDir() + QStringLiteral("tavo_img%1.jpg").arg(n), picture);
    }
    return state;
}

int countLines(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The same files the publish puts, in one curl invocation (one connection); with a
// certificate, over FTPS trusting it.
QString curlConfig(const QString& path, const Folders& folders, const QString& binFolder, int port,
                   const QString& certificate = {}) {
    QString text = QStringLiteral("user = \"%1:%2\"\nftp-create-dirs\nsilent\nshow-error\n")
                       .arg(FtpUser, FtpPassword);
    if (!certificate.isEmpty())
        text += QStringLiteral("ssl-reqd\ncacert = \"%1\"\n").arg(certificate);
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/%2Fcurl/").arg(port);
    const auto add = [&](const QString& local, const QString& remote) {
        text += QStringLiteral("upload-file = \"%1\"\nurl = \"%2%3\"\n").arg(local, base, remote);
    };
    for (int i = 0; i < PageCount; ++i)
        add(folders.WorkDir() + QStringLiteral("page-%1.html").arg(i),
            QStringLiteral("page-%1.html").arg(i));
    for (int n = 1; n <= PictureCount; ++n)
        add(folders.WorkDir() + QStringLiteral("tavo_img%1.jpg").arg(n),
            QStringLiteral("tavo_img%1.jpg").arg(n));
    for (const QFileInfo& asset : QDir(binFolder).entryInfoList(QDir::Files))
        add(asset.absoluteFilePath(), QStringLiteral("bin/") + asset.fileName());
    writeFile(path, text.toUtf8());
    return path;
}

// The median and best of timed runs of a and of b, taken in turns (a b, b a, ...) so neither
// the machine's load nor going first favours one; the server's root is emptied before each.
struct Timing {
    double median = 0;
    double best = 0;
};

std::pair<Timing, Timing> measurePair(const QString& root, int rounds,
                                      const std::function<void()>& a,
                                      const std::function<void()>& b) {
    std::vector<double> ms[2];
    const std::function<void()>* runs[2] = {&a, &b};
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = turn ^ (round & 1);
            QDir(root).removeRecursively();
            QDir().mkpath(root);
            QElapsedTimer timer;
            timer.start();
            (*runs[which])();
            ms[which].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const auto timing = [](const std::vector<double>& v) {
        return Timing{median(v), *std::min_element(v.begin(), v.end())};
    };
    return {timing(ms[0]), timing(ms[1])};
}

void runCurl(const QString& configFile) {
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-K"), configFile});
    curl.waitForFinished(300000);
    if (curl.exitCode() != 0)
        qFatal("curl failed: %s", curl.readAllStandardError().constData());
}

void printPair(const char* what, const char* ours, const Timing& a, const char* theirs,
               const Timing& b, const char* goal) {
    std::printf("%s\n  %-22s median %8.1f ms  best %8.1f ms\n  %-22s median %8.1f ms  best "
                "%8.1f ms\n  ratio %.2f median, %.2f best (goal: %s)\n",
                what, ours, a.median, a.best, theirs, b.median, b.best, a.median / b.median,
                a.best / b.best, goal);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/ftp-root");
    const QString tlsRoot = dir.path() + QStringLiteral("/ftps-root");
    const QString tlsFolder = dir.path() + QStringLiteral("/tls");
    QDir().mkpath(root);
    QDir().mkpath(tlsRoot);
    QDir().mkpath(tlsFolder);
    Folders folders{dir.path() + QStringLiteral("/temp/"), AppDataDir(),
                    dir.path() + QStringLiteral("/settings.ini")};
    SiteState state = buildSite(folders);
    const QString binFolder = SelectedTemplateFolder(state, folders) + QStringLiteral("bin/");
    const int assetCount = int(QDir(binFolder).entryList(QDir::Files).size());

    const QString connections = dir.path() + QStringLiteral("/connections.log");
    const QStringList account{QStringLiteral("--user"),        FtpUser,
                              QStringLiteral("--password"),    FtpPassword,
                              QStringLiteral("--connections"), connections};
    const Server ftp("ftp_server.py", QStringList{QStringLiteral("--root"), root} + account);
    const Server ftps("ftp_server.py", QStringList{QStringLiteral("--root"), tlsRoot} + account +
                                           QStringList{QStringLiteral("--tls"), tlsFolder});
    const QString serviceRoot = dir.path() + QStringLiteral("/service");
    writeFile(serviceRoot + QStringLiteral("/zeb/updatepages.php"), "ok");
    const Server http("http_service.py",
                      {QStringLiteral("--root"), serviceRoot, QStringLiteral("--log"),
                       dir.path() + QStringLiteral("/requests.log")});
    ServiceConfig config;
    config.ServiceBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(http.port);
    config.Trust.certificateFile = tlsFolder + QStringLiteral("/cert.pem");
    const QString curlFtp =
        curlConfig(dir.path() + QStringLiteral("/curl.conf"), folders, binFolder, ftp.port);
    const QString curlFtps = curlConfig(dir.path() + QStringLiteral("/curl-tls.conf"), folders,
                                        binFolder, ftps.port, config.Trust.certificateFile);

    int filesPut = 0, connectionsOpened = 0, progressLines = 0;
    const auto publish = [&](const char* protocol, int port, const PublishControl& control) {
        state.OwnFtpSettings = {QStringLiteral("127.0.0.1"), FtpUser, FtpPassword,
                                QStringLiteral("/site/"),    port,    QLatin1String(protocol)};
        const PublishOutcome result = PublishRun(state, folders, config, control);
        if (!result.outcome.ok)
            qFatal("publish failed: %s", qPrintable(result.outcome.message));
        filesPut = result.filesPut;
        connectionsOpened = result.connectionsOpened;
    };
    // What the window does with each line: hand it to the GUI thread under a lock.
    std::mutex lineLock;
    QString lastLine;
    PublishControl withProgress;
    withProgress.progress = [&](const QString& line) {
        const std::lock_guard<std::mutex> lock(lineLock);
        lastLine = line;
        ++progressLines;
    };

    const int before = countLines(connections);
    const auto [progress, plain] = measurePair(
        root, Rounds, [&] { publish("ftp", ftp.port, withProgress); },
        [&] { publish("ftp", ftp.port, {}); });
    const int serverConnections = (countLines(connections) - before) / (2 * Rounds);
    const auto [ours, curl] = measurePair(
        root, CurlRounds, [&] { publish("ftp", ftp.port, {}); }, [&] { runCurl(curlFtp); });
    const auto [secure, curlSecure] = measurePair(
        tlsRoot, CurlRounds, [&] { publish("ftps", ftps.port, {}); }, [&] { runCurl(curlFtps); });

    std::printf("gold publish: %d pages, %d pictures, %d template assets = %d files, %d rounds "
                "(tavo pair) and %d rounds (curl pairs); tavo used %d connection(s) per run "
                "(server saw %d)\n",
                PageCount, PictureCount, assetCount, filesPut, Rounds, CurlRounds,
                connectionsOpened, serverConnections);
    printPair("FTP, against curl:", "tavo", ours, "curl, one connection", curl,
              "one connection, at most 1.5");
    printPair("Progress reporting:", "tavo with progress", progress, "tavo without", plain,
              "at most 1.1");
    std::printf("  progress lines per run: %d\n", progressLines / Rounds);
    printPair("FTPS, against curl:", "tavo over FTPS", secure, "curl over FTPS", curlSecure,
              "at most 1.5");
    return 0;
}
