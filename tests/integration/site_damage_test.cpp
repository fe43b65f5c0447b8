// A full disk and a kill at any moment never damage the site: a write that fails leaves the old
// file, and an operation cut off is undone (or, for a switch of sites, finished) by the next
// command, whatever the moment.
#include "generator/edit_copies.h"
#include "site/settings_store.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"
#include "support/whole_site.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A small file system of its own at folder (which keeps its files), full but for freeBytes.
class FullFileSystem {
public:
    FullFileSystem(const QString& folder, const char* size, qint64 freeBytes) : folder_(folder) {
        const QMap<QString, QByteArray> files = FolderBytes(folder);
        const QByteArray path = QFile::encodeName(folder);
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = ::mount("tavo-test", path.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_)
            return;
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString target = folder + QLatin1Char('/') + it.key();
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile out(target);
            out.open(QIODevice::WriteOnly);
            out.write(it.value());
        }
        // Filled to the last byte, then a little given back.
        QFile filler(folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - freeBytes));
    }
    ~FullFileSystem() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

#define SKIP_UNLESS_MOUNTED(fs)                                                                    \
    if (!(fs).mounted())                                                                           \
    GTEST_SKIP() << "mounting a small tmpfs is not permitted here (it needs root)"

TEST(FullDisk, AFullSettingsFolderRefusesANewPageAndKeepsTheStore) {
    TempHome home;
    ASSERT_EQ(RunTavo(home, {"new-site", "Shop"}).exitCode, 0);
    const QByteArray store = ReadFileBytes(home.folders().settingsFile);
    const QByteArray index = ReadFileBytes(generator::PageFilePath(home.folders(), "index"));
    FullFileSystem full(home.path() + QStringLiteral("/config"), "64k", 0);
    SKIP_UNLESS_MOUNTED(full);

    const ProcessResult r = RunTavo(home, {"page", "new", "extra", "Extra"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("There is not enough disk space to save ")) << r.err.toStdString();
    EXPECT_EQ(ReadFileBytes(home.folders().settingsFile), store);
    EXPECT_EQ(ReadFileBytes(generator::PageFilePath(home.folders(), "index")), index);
    EXPECT_FALSE(QFileInfo::exists(generator::PageFilePath(home.folders(), "extra")));
    ExpectOpenSiteWhole(home);
}

TEST(FullDisk, AFullDataFolderRefusesPagePropertiesAndKeepsThePage) {
    TempHome home;
    ASSERT_EQ(RunTavo(home, {"new-site", "Shop"}).exitCode, 0);
    // Full but for a few KB: less than the page needs.
    FullFileSystem full(home.path() + QStringLiteral("/data"), "4m", 8192);
    SKIP_UNLESS_MOUNTED(full);
    const QByteArray store = ReadFileBytes(home.folders().settingsFile);
    const QByteArray index = ReadFileBytes(generator::PageFilePath(home.folders(), "index"));

    const ProcessResult r =
        RunTavo(home, {"page", "props", "index", "A title " + QString(20000, 'x'), "A description",
                       "keywords"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("There is not enough disk space to save ")) << r.err.toStdString();
    EXPECT_EQ(ReadFileBytes(generator::PageFilePath(home.folders(), "index")), index);
    EXPECT_EQ(ReadFileBytes(home.folders().settingsFile), store);
}

// Starts tavo with args and kills it after delayMs, or lets it end when it is quicker.
void killAfter(const TempHome& home, const QStringList& args, int delayMs) {
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(QStringLiteral(TAVO_BIN_DIR "/tavo"), args);
    ASSERT_TRUE(process.waitForStarted(10000));
    process.closeWriteChannel();
    if (!process.waitForFinished(delayMs))
        ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(30000);
}

class KilledOperation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new TempHome;
        MakeBigSite(*home_, 300);
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }
    static TempHome* home_;
};
TempHome* KilledOperation::home_ = nullptr;

// Each operation is killed at several moments of its run; after each kill any command finds the
// site whole: the operation was undone, or it had finished.
TEST_F(KilledOperation, AnyCommandAfterAKillFindsTheSiteWhole) {
    const TempHome& home = *home_;
    const std::vector<QStringList> operations = {
        {"page", "new", "extra-%1", "Extra %1"},
        {"page", "save-as", "index", "copy-%1", "Copy %1"},
        {"page", "rename", "page-%1", "renamed-%1", "Renamed %1"},
        {"page", "delete", "page-%1"},
        {"page", "move", "%1", "1"},
        {"page", "toggle-menu", "page-%1"},
        {"page", "props", "index", "Title %1", "Description", "Keywords"},
        {"apply-template", "%1"},
    };
    int round = 10;
    for (const QStringList& operation : operations) {
        for (const int delayMs : {15, 60, 150, 400}) {
            ++round;
            QStringList args;
            for (const QString& word : operation)
                args << (word.contains(QLatin1String("%1"))
                             ? word.arg(round % 3 == 0 && operation[0] == "apply-template" ? 1
                                        : operation[0] == "apply-template" ? round % 2
                                                                           : round)
                             : word);
            SCOPED_TRACE(args.join(' ').toStdString() + " killed after " + std::to_string(delayMs) +
                         " ms");
            killAfter(home, args, delayMs);
            const ProcessResult status = RunTavo(home, {"status", "--json"});
            ASSERT_EQ(status.exitCode, 0) << status.err.toStdString();
            ExpectOpenSiteWhole(home, 37);
        }
    }
}

TEST_F(KilledOperation, AKilledNewSiteOrSwitchLeavesEverySiteWhole) {
    const TempHome& home = *home_;
    int round = 0;
    for (const int delayMs : {5, 30, 120, 400, 1000}) {
        SCOPED_TRACE(std::to_string(delayMs) + " ms");
        killAfter(home, {"new-site", QStringLiteral("Other %1").arg(++round)}, delayMs);
        ASSERT_EQ(RunTavo(home, {"sites"}).exitCode, 0);
        ExpectOpenSiteWhole(home, 50);
        ExpectStoredSitesWhole(home);
        killAfter(home, {"site", "open", "1"}, delayMs / 5);
        const ProcessResult sites = RunTavo(home, {"sites"});
        ASSERT_EQ(sites.exitCode, 0);
        ExpectOpenSiteWhole(home, 50);
        ExpectStoredSitesWhole(home);
        // The big site is never lost: open or stored, it is listed whole.
        EXPECT_TRUE(sites.out.contains("1\tBig\t")) << sites.out.toStdString();
    }
}

} // namespace
