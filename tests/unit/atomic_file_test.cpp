// Writes that never cut a file, and a store that is refused rather than partly read or written
// through a link.
#include "site/atomic_file.h"
#include "site/settings_store.h"
#include "support/fixture_template.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Collects only the top-level files of folder, hidden ones included, that
// site::IsTemporaryFileName accepts; subfolders are not searched, so a check with it covers one
// folder.
QStringList temporaryFiles(const QString& folder) {
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (site::IsTemporaryFileName(name))
            found << name;
    return found;
}

TEST(AtomicFile, ReplacesWholeKeepsTheModeAndLeavesNoTemporaryFile) {
    TempHome home;
    const QString path = home.path() + QStringLiteral("/page.html");
    ASSERT_TRUE(site::WriteFileAtomically(path, "old"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(site::WriteFileAtomically(path, "new bytes", site::WriteSync::Deferred));
    EXPECT_EQ(ReadFileBytes(path), "new bytes");
    // 0640 is the ReadOwner, WriteOwner and ReadGroup set just before, so a replacing write with
    // no mode given takes over the existing file's mode.
    EXPECT_EQ(FileMode(path), 0640);
    ASSERT_TRUE(site::WriteFileAtomically(path, "private", site::WriteSync::Now, 0600));
    // An explicit mode passed to the write overrides the mode the old file had.
    EXPECT_EQ(FileMode(path), 0600);
    EXPECT_TRUE(temporaryFiles(home.path()).isEmpty());
}

// A write to a symbolic link must fail without following it. The target keeps its bytes and the
// link stays a link. A path naming a folder is refused the same way and stays a folder.
TEST(AtomicFile, ALinkOrAFolderIsRefusedAndLeftAlone) {
    TempHome home;
    const QString target = home.path() + QStringLiteral("/target.txt");
    const QString link = home.path() + QStringLiteral("/link.txt");
    ASSERT_TRUE(site::WriteFileAtomically(target, "target"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
    EXPECT_FALSE(site::WriteFileAtomically(link, "through"));
    EXPECT_EQ(ReadFileBytes(target), "target");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const QString folder = home.path() + QStringLiteral("/folder");
    QDir().mkpath(folder);
    EXPECT_FALSE(site::WriteFileAtomically(folder, "x"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(AtomicFile, StartUpRemovesTheTemporaryFilesOfCutOffWrites) {
    TempHome home;
    const QString folder = home.path() + QStringLiteral("/work/");
    QDir().mkpath(folder + QStringLiteral("bin"));
    WriteFile(folder + QStringLiteral("index.html.tavo-tmp.abc"), QStringLiteral("half"));
    WriteFile(folder + QStringLiteral("bin/style.css.tavo-tmp.x"), QStringLiteral("half"));
    WriteFile(folder + QStringLiteral("index.html"), QStringLiteral("whole"));
    // With true, the bin/ subfolder is cleaned as well, as the second expectation shows. The whole
    // file index.html is kept.
    site::RemoveTemporaryFiles(folder, true);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("index.html")});
    EXPECT_TRUE(QDir(folder + QStringLiteral("bin")).entryList(QDir::Files).isEmpty());
}

// Each test gets a fresh home. folders is bound to that home's folders, and writeStore puts raw
// bytes into the settings file, making its folder first.
class StoreRefusal : public ::testing::Test {
protected:
    TempHome home;
    const site::Folders& folders = home.folders();
    void writeStore(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(folders.settingsFile).absolutePath());
        QFile file(folders.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Refused at start and by every save, and the file left as it was.
    void expectRefused(const QByteArray& bytes) {
        EXPECT_FALSE(site::CheckSettingsStore(folders));
        site::SiteState state;
        // The account name is changed so that a save would write different bytes. Unchanged bytes
        // afterwards therefore show that nothing was written.
        state.Account.UnixName = QStringLiteral("other");
        EXPECT_FALSE(site::SaveAccount(state, folders));
        EXPECT_EQ(ReadFileBytes(folders.settingsFile), bytes);
    }
};

// A store that CheckSettingsStore accepts, as the next test asserts first. The other cases are
// built from it by cutting it short or replacing one value.
const QByteArray WholeStore = "[General]\nUnixName=mysite\nSelectedTemplateIndex=0\nPageCount=1\n"
                              "Page_FileName_0=index\nPage_Label_0=Home\n"
                              "Page_FileName_1=about-us\nPage_Label_1=About Us\n";

TEST_F(StoreRefusal, AStoreCutOffInTheMiddleOfALineIsRefusedWhole) {
    // The comma operator writes the store first and then asserts the check on it in one statement.
    ASSERT_TRUE((writeStore(WholeStore), site::CheckSettingsStore(folders)));
    for (const qsizetype cut :
         {qsizetype(WholeStore.size() - 1), WholeStore.indexOf("Page_F") + 6}) {
        SCOPED_TRACE(cut);
        const QByteArray cutOff = WholeStore.left(cut);
        writeStore(cutOff);
        expectRefused(cutOff);
    }
}

TEST_F(StoreRefusal, APageWithoutAUsableFileNameIsRefused) {
    // An empty name, a path climbing out of the folder, and ".." alone each replace the second
    // page's file name, and each must make the store refused.
    for (const QByteArray& name : {QByteArray(""), QByteArray("../../x"), QByteArray("..")}) {
        QByteArray store = WholeStore;
        store.replace("Page_FileName_1=about-us", "Page_FileName_1=" + name);
        writeStore(store);
        EXPECT_FALSE(site::CheckSettingsStore(folders)) << name.constData();
    }
}

TEST_F(StoreRefusal, AStoreThatIsALinkIsRefusedAndItsTargetLeftAlone) {
    const QString target = home.path() + QStringLiteral("/elsewhere.ini");
    WriteFile(target, QStringLiteral("[General]\nUnixName=x\n"));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QDir().mkpath(QFileInfo(folders.settingsFile).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(folders.settingsFile).constData()),
              0);
    EXPECT_FALSE(site::CheckSettingsStore(folders));
    site::SiteState state;
    EXPECT_FALSE(site::SaveAccount(state, folders));
    EXPECT_EQ(ReadFile(target), QStringLiteral("[General]\nUnixName=x\n"));
    // 0604 is the ReadOwner, WriteOwner and ReadOther set at the start. An unchanged mode shows
    // the refused save changed no permissions through the link either.
    EXPECT_EQ(FileMode(target), 0604);
    EXPECT_TRUE(QFileInfo(folders.settingsFile).isSymLink());
}

} // namespace
