// Twenty people publishing a 50-page "basic" site each at the same moment to the reference
// hosting service and its FTP server (each site logged in as itself): the wall time until
// every run has ended, and that every site arrived whole. bench/hosted_service_bench.py starts
// the service (PHP-FPM, nginx, PostgreSQL) and the FTP server, then runs this with their
// addresses.
//   hosted_publish_bench SERVICE_URL FTP_PORT
#include "publish/publish_run.h"
#include "service/site_address.h"
#include "site/page_table.h"
#include "site/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The number of sites published at once; each gets its own Publisher, its own account and its own
// thread, so the "runs failed" count printed at the end lies between 0 and this.
constexpr int Sites = 20;
// Every site also carries one picture, so a site that arrived whole reports PagesPerSite + 1 = 51
// files put, which is what the check after the run compares against.
constexpr int PagesPerSite = 50;

// Held behind unique_ptr in main, so the raw pointer each thread captures keeps pointing at the
// same Publisher however the vector grows.
struct Publisher {
    QTemporaryDir home;
    site::Folders folders;
    site::SiteState state;
    // Written only by this publisher's thread; main reads it only after every thread has been
    // joined.
    publish::PublishOutcome outcome;
};

// A failed open or a short write stops the bench at once, so no publish ever runs over a
// half-written site; the parent folder must already exist.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A site of PagesPerSite pages, each showing the site's one picture, with its address made.
void prepare(Publisher& p, int number, const service::ServiceConfig& config) {
    // The working and settings files sit under this publisher's own temporary folder, so the
    // twenty sites never share files; only the application data folder beside the binary is
    // shared.
    p.folders.tempFolder = p.home.path() + QStringLiteral("/data/");
    p.folders.appDataDir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/");
    p.folders.settingsFile = p.home.path() + QStringLiteral("/store.ini");
    QDir().mkpath(p.folders.WorkDir());
    site::TAccount& account = p.state.Account;
    account.UnixName = QStringLiteral("bench-shop-%1").arg(number);
    account.Email = QStringLiteral("shop%1@bench.test").arg(number);
    account.Password = QStringLiteral("Shop-%1-password").arg(number);
    for (int i = 0; i < PagesPerSite; ++i) {
        // Slot order gives "index" first, then page1 to page49.
        const QString name = i == 0 ? QStringLiteral("index") : QStringLiteral("page%1").arg(i);
        int slot = 0;
        if (!site::AppendPage(p.state, name, &slot))
            qFatal("no room for page %d", i);
        p.state.Pages[slot].Label_ = name;
        p.state.Pages[slot].ShowInMenu = true;
        p.state.Pages[slot].Changed = true;
        // Each page is a heading, 40 numbered paragraphs and a reference to the one picture,
        // written under the page's name as .html.
        QByteArray html = "<html><body><h1>" + name.toLatin1() + "</h1>";
        for (int n = 0; n < 40; ++n)
            html += "<p>Fresh bread and cakes, paragraph " + QByteArray::number(n) + ".</p>\r\n";
        html += "<img src=\"tavo_img1.jpg\"></body></html>\r\n";
        writeFile(p.folders.WorkDir() + name + QStringLiteral(".html"), html);
    }
    writeFile(p.folders.WorkDir() + QStringLiteral("tavo_img1.jpg"), QByteArray(40000, 'J'));
    // Both a successful result and a created account are required; either failing stops the bench
    // with the service's message before any timing.
    if (const site::Result made = service::EnsureSiteAddress(p.state, p.folders, config);
        !made || !account.UnixCreated)
        qFatal("no address for site %d: %s", number, qPrintable(made.message));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: hosted_publish_bench SERVICE_URL FTP_PORT\n");
        return 2;
    }
    service::ServiceConfig config;
    config.ServiceBaseUrl = QString::fromLocal8Bit(argv[1]);
    config.SiteDomain = QStringLiteral("sites.test");
    config.ServiceFtpHost = QStringLiteral("127.0.0.1");
    config.ServiceFtpPort = QString::fromLocal8Bit(argv[2]).toInt();

    // All sites are prepared one after another, before any thread exists, so making addresses is
    // outside the timed part.
    std::vector<std::unique_ptr<Publisher>> publishers;
    for (int i = 0; i < Sites; ++i) {
        publishers.push_back(std::make_unique<Publisher>());
        prepare(*publishers.back(), i, config);
    }

    // The threads spin with yield until this flips, so all twenty publishes start together instead
    // of in creation order.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (auto& p : publishers)
        threads.emplace_back([&go, &config, publisher = p.get()] {
            while (!go.load())
                std::this_thread::yield();
            publisher->outcome = publish::PublishRun(publisher->state, publisher->folders, config);
        });
    // The timer starts before the release, so the time covers every publish from the start signal
    // until the last thread is joined.
    QElapsedTimer timer;
    timer.start();
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = double(timer.elapsed()) / 1000.0;

    int files = 0;
    int failed = 0;
    for (const auto& p : publishers) {
        files += p->outcome.filesPut;
        // A run counts as failed when its outcome is not ok or when it put any count other than 51
        // files, even if it reported success.
        if (!p->outcome.outcome.ok || p->outcome.filesPut != PagesPerSite + 1) {
            ++failed;
            std::fprintf(stderr, "%s: %s\n", qPrintable(p->state.Account.UnixName),
                         qPrintable(p->outcome.outcome.message));
        }
    }
    std::printf("%d concurrent publishes of %d-page sites: %.1f s (%d files, %d runs failed)\n",
                Sites, PagesPerSite, seconds, files, failed);
    // Exit status is 1 when any run failed, 0 otherwise.
    return failed == 0 ? 0 : 1;
}
