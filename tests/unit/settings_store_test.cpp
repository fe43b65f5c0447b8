/*
 * Tests the settings store, the ini file holding the account, the page table and the own FTP
 * settings. SaveAccount, SavePages and SaveOwnFtpSettings write it. Loading runs in two passes,
 * LoadAccount then LoadSite, and LoadSite's result says whether a site was loaded.
 * CheckSettingsStore refuses a file that exists but cannot be read, and every save then returns
 * that same message without touching the file. StoreLock lets one saver at a time hold the file,
 * and StoreFile writes values that QSettings reads back unchanged.
 */
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/store_file.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets its own temporary home, so saves never reach a real store.
class SettingsStoreTest : public ::testing::Test {
protected:
    TempHome home;
    // Declared after home so it binds to an already constructed object; members are initialised in
    // declaration order.
    const site::Folders& folders = home.folders();

    // Writes raw values into the store, as an older run or a hand edit would have left them.
    void store(const QList<std::pair<QString, QString>>& values) {
        // Each call opens and drops its own QSettings, which writes the values to the file before
        // the next load reads it.
        QSettings raw(folders.settingsFile, QSettings::IniFormat);
        for (const auto& [name, value] : values)
            raw.setValue(name, value);
    }
    bool stored(const QString& name) {
        return QSettings(folders.settingsFile, QSettings::IniFormat).contains(name);
    }
    // Runs both passes in order on a fresh state and keeps only LoadSite's result in loaded;
    // LoadAccount's result is not looked at.
    site::SiteState load() {
        site::SiteState state;
        site::LoadAccount(state, folders);
        loaded = site::LoadSite(state, folders);
        return state;
    }
    bool loaded = false;
};

// The values hold commas, quotes, semicolons, = and non-ASCII text, so the ini escaping is
// exercised. The flags differ per page: only page 1 is out of the menu, page 0 is the home page
// and page 2 is changed.
site::SiteState threePageSite() {
    site::SiteState state;
    state.Account.UnixName = "myshop";
    state.Account.FirstName = "Ada";
    state.Account.Password = "p&ss#word";
    state.Account.HostingPackage = "gold";
    state.Account.TavoSiteStatus = true;
    state.SelectedTemplateIndex = 2;
    const char* names[] = {"index", "about-us", "contact-us"};
    for (int i = 0; i < 3; ++i) {
        // AppendPage reports the slot it filled, and the page's fields are written there.
        int slot = 0;
        EXPECT_TRUE(site::AppendPage(state, names[i], &slot));
        site::TSitePage& p = state.Pages[slot];
        p.Label_ = QString("Label %1, with comma").arg(i);
        p.WindowTitle = "Title " + QString::number(i);
        p.Description = "Desc = \"quoted\" ; semi";
        p.Keywords = "k1, k2";
        p.Heading = "Heading";
        p.Text1 = "t1";
        p.Text6 = QString::fromUtf8("t6 \u00e9\u4e2d");
        p.ShowInMenu = i != 1;
        p.IsHomePage = i == 0;
        p.Changed = i == 2;
    }
    return state;
}

TEST_F(SettingsStoreTest, FreshUserGetsTheDefaults) {
    const site::SiteState state = load();
    // LoadSite fails with nothing stored, and the state keeps its defaults.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(state.Account, site::TAccount());
    EXPECT_EQ(state.Account.HostingPackage, "basic");
    EXPECT_EQ(state.SelectedTemplateIndex, 0);
    EXPECT_EQ(state.OwnFtpSettings.FTPPort, 21);
    EXPECT_EQ(state.pageCount(), 0);
    EXPECT_FALSE(QFile::exists(folders.settingsFile)); // loading writes nothing
}

TEST_F(SettingsStoreTest, SavedSiteLoadsBackWholeAndPrivate) {
    site::SiteState saved = threePageSite();
    saved.OwnFtpSettings = {"ftp.example.org",         "me", "secret", "/www", 2121, "sftp",
                            "https://www.example.org/"};
    ASSERT_TRUE(site::SaveAccount(saved, folders));
    ASSERT_TRUE(site::SavePages(saved, folders));
    ASSERT_TRUE(site::SaveOwnFtpSettings(saved, folders));
    // After saving, only the file's owner may read or write it.
    EXPECT_EQ(FileMode(folders.settingsFile), 0600);

    const site::SiteState state = load();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(state.Account, saved.Account);
    EXPECT_EQ(state.SelectedTemplateIndex, 2);
    EXPECT_EQ(state.OwnFtpSettings, saved.OwnFtpSettings);
    ASSERT_EQ(state.PageSelector, saved.PageSelector);

    // A store from before the protocol choice publishes over plain FTP, as it did.
    QSettings(folders.settingsFile, QSettings::IniFormat).remove("FTPProtocol");
    // This load starts fresh after the key is removed; the next check is back on the state loaded
    // before the removal.
    EXPECT_EQ(load().OwnFtpSettings.FTPProtocol, QStringLiteral("ftp"));
    // Three pages give a last index of 2.
    EXPECT_EQ(state.LastPageIndex, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(state.Pages[i], saved.Pages[i]) << i;
}

TEST_F(SettingsStoreTest, PageCountDecidesHowManyPagesLoad) {
    site::SiteState saved = threePageSite();
    ASSERT_TRUE(site::SaveAccount(saved, folders));
    ASSERT_TRUE(site::SavePages(saved, folders));
    // Stale values of index 3 from an older, longer table are ignored.
    store({{"Page_FileName_3", "old-page"}, {"Page_Label_3", "Old"}});
    // PageCount saved for three pages is 2, so keys ending in _3 are never read.
    EXPECT_EQ(load().pageCount(), 3);

    // PageCount holds the last page's index, so -1 means no pages, and that load still succeeds.
    store({{"PageCount", "-1"}});
    const site::SiteState empty = load();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(empty.pageCount(), 0);
}

TEST_F(SettingsStoreTest, AnUnreadableNumberEndsTheLoadKeepingWhatWasRead) {
    ASSERT_TRUE(site::SaveAccount(threePageSite(), folders));
    // A PageCount that is not a number stops LoadSite: it reports failure and loads no pages,
    // while the account read by the first pass stays.
    store({{"PageCount", "two"}});
    site::SiteState state = load();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(state.Account.UnixName, "myshop");
    EXPECT_EQ(state.pageCount(), 0);

    // An empty SelectedTemplateIndex also fails the load, even with a readable PageCount.
    store({{"PageCount", "0"}, {"SelectedTemplateIndex", ""}});
    state = load();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(state.pageCount(), 0);
}

TEST_F(SettingsStoreTest, SavingFewerPagesDropsTheOldTextsButKeepsTheirFlags) {
    site::SiteState state = threePageSite();
    ASSERT_TRUE(site::SavePages(state, folders));
    site::SelectPage(state, 2);
    // Deleting the third page leaves two.
    site::DeleteCurrentPage(state);
    ASSERT_TRUE(site::SavePages(state, folders));

    // Two pages store a last index of 1.
    EXPECT_EQ(QSettings(folders.settingsFile, QSettings::IniFormat).value("PageCount"), "1");
    for (const char* text :
         {"Page_Label_2", "Page_FileName_2", "Page_WindowTitle_2", "Page_Description_2",
          "Page_Keywords_2", "Page_Heading_2", "Page_Text1_2", "Page_Text6_2"})
        EXPECT_FALSE(stored(text)) << text;
    // Texts beyond the new last index are removed, but the three flags of index 2 stay in the
    // file.
    for (const char* flag : {"Page_ShowInMenu_2", "Page_IsHomePage_2", "Page_Changed_2"})
        EXPECT_TRUE(stored(flag)) << flag;
}

TEST_F(SettingsStoreTest, AGarbledOldPageCountDoesNotBlockSaving) {
    // The unreadable old value is overwritten by the new count rather than making the save fail.
    store({{"PageCount", "garbage"}});
    site::SiteState state = threePageSite();
    ASSERT_TRUE(site::SaveAccount(state, folders));
    ASSERT_TRUE(site::SavePages(state, folders));
    EXPECT_EQ(load().pageCount(), 3);
}

TEST_F(SettingsStoreTest, ValuesAreReadWithTheirDefaults) {
    struct Case {
        const char* port;
        int expected;
    };
    // The port falls back to 21 when it is absent, empty, not a number or out of range; " 21" also
    // reads as 21.
    for (const Case& c : {Case{nullptr, 21}, Case{"", 21}, Case{"abc", 21}, Case{" 21", 21},
                          Case{"2121", 2121}, Case{"99999999999", 21}}) {
        if (c.port)
            store({{"FTPPort", c.port}});
        else
            QSettings(folders.settingsFile, QSettings::IniFormat).remove("FTPPort");
        EXPECT_EQ(load().OwnFtpSettings.FTPPort, c.expected) << (c.port ? c.port : "absent");
    }

    store({{"TavoSiteStatus", "True"},
           {"UnixCreated", "true"},
           {"HostingPackage", "x"},
           {"SelectedTemplateIndex", "99999999999"}});
    site::SiteState state;
    site::LoadAccount(state, folders);
    // Only the exact "true" reads as true, so "True" is false.
    EXPECT_FALSE(state.Account.TavoSiteStatus);
    EXPECT_TRUE(state.Account.UnixCreated);
    // In the first pass an unknown package becomes "basic" and an out-of-range template index
    // becomes 0.
    EXPECT_EQ(state.Account.HostingPackage, "basic");
    EXPECT_EQ(state.SelectedTemplateIndex, 0);

    // With a site stored, the second pass takes the package as stored.
    store({{"UnixName", "myshop"}, {"SelectedTemplateIndex", "3"}, {"PageCount", "-1"}});
    site::LoadSite(state, folders);
    // With UnixName stored, LoadSite keeps "x" and the index 3; PageCount -1 lets it finish with
    // no pages.
    EXPECT_EQ(state.Account.HostingPackage, "x");
    EXPECT_EQ(state.SelectedTemplateIndex, 3);
}

TEST_F(SettingsStoreTest, DomainIsReadOnlyByTheFirstPass) {
    site::SiteState saved = threePageSite();
    saved.Account.Domain = "example.com";
    ASSERT_TRUE(site::SaveAccount(saved, folders));
    site::SiteState state;
    site::LoadSite(state, folders);
    // LoadSite leaves Domain empty; only LoadAccount sets it.
    EXPECT_EQ(state.Account.Domain, "");
    site::LoadAccount(state, folders);
    EXPECT_EQ(state.Account.Domain, "example.com");
}

// A store that exists but cannot be read or parsed must not pass for an empty one: saving
// over it would lose the account and the page table.
TEST_F(SettingsStoreTest, AStoreThatCannotBeReadIsNeitherReplacedNorReadAsEmpty) {
    ASSERT_TRUE(site::SaveAccountAndPages(threePageSite(), folders));
    // The bytes of a good store, so each spoiled file below differs from it only by what is
    // appended.
    const QByteArray whole = [&] {
        QFile f(folders.settingsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct Spoiled {
        const char* name;
        QByteArray bytes; // empty: a folder in the file's place
    };
    // Apart from the folder, each spoiled file is a complete store with trailing damage: a NUL and
    // junk, or a key whose value is not UTF-8.
    const Spoiled cases[] = {{"a folder", {}},
                             {"a NUL byte", whole + QByteArray("\0junk", 5)},
                             {"not UTF-8", whole + "Page_Label_9=\xff\xfe\n"}};
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folders.settingsFile);
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folders.settingsFile));
        } else {
            QFile f(folders.settingsFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        // The check fails, and its message names the file.
        const site::Result check = site::CheckSettingsStore(folders);
        EXPECT_FALSE(check);
        EXPECT_TRUE(check.message.contains(folders.settingsFile)) << check.message;
        // Every save returns the check's message word for word, so none of them writes.
        for (const site::Result& saved : {site::SaveAccount(site::SiteState{}, folders),
                                          site::SavePages(site::SiteState{}, folders),
                                          site::SaveOwnFtpSettings(site::SiteState{}, folders),
                                          site::SaveAccountAndPages(site::SiteState{}, folders)})
            EXPECT_EQ(saved.message, check.message);
        // A spoiled file keeps its exact bytes after all four saves.
        if (!c.bytes.isEmpty()) {
            QFile f(folders.settingsFile);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.bytes);
        }
        // Clears the folder the first case left, before the next case writes a file there.
        QDir(folders.settingsFile).removeRecursively();
    }
    QFile::remove(folders.settingsFile);
    // An absent file passes the check.
    EXPECT_TRUE(site::CheckSettingsStore(folders)); // a first run: nothing there yet
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsReported) {
    site::Folders blocked = folders;
    // The parent of the store path is created as a plain file, so no folder can be made there for
    // the store.
    blocked.settingsFile = home.path() + "/config/file-not-folder/store.ini";
    QFile f(home.path() + "/config/file-not-folder");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(site::SaveAccount(threePageSite(), blocked).ok);
}

} // namespace

namespace {

// The store file stays readable by QSettings, and values of every shape survive a save.
TEST(StoreLock, OneSaverAtATimeAndNoLockOutlivesItsHolder) {
    TempHome home;
    const QString store = home.folders().settingsFile;
    {
        const site::StoreLock first(store);
        ASSERT_TRUE(first.locked());
        // While first holds the lock, a second StoreLock given 20 does not get it.
        EXPECT_FALSE(site::StoreLock(store, 20).locked());
    }
    // Leaving the scope releases the lock, and an argument of 0 still takes a free lock.
    EXPECT_TRUE(site::StoreLock(store, 0).locked());

    // A process that dies holding the lock, however it dies, frees it at once.
    const pid_t child = fork();
    if (child == 0) {
        const site::StoreLock held(home.folders().settingsFile);
        ::raise(SIGKILL);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(site::StoreLock(store, 0).locked());
}

TEST(StoreFile, ValuesRoundTripThroughTheFileAndQSettings) {
    // Empty and space-padded values, ini separators, quotes, backslashes, a leading @, line
    // breaks, control characters, text beyond the BMP, and backslash sequences that look like
    // escapes. "\x01" and "1f ctl" are separate literals because a \x escape takes every following
    // hex digit: written together, \x011f would be a single escape.
    const QString values[] = {"",
                              "plain",
                              " leading and trailing ",
                              "a, b; c = d",
                              "quote \" and \\ back",
                              "@at",
                              "@@double",
                              "line\r\nbreak\ttab",
                              "\x01"
                              "1f ctl",
                              QString::fromUtf8("\u00e9\u4e2d\U0001F600"),
                              "x\\x41y",
                              "trailing\\"};
    TempHome home;
    site::StoreFile::NewValues written;
    // The keys are Value0, Value1 and so on, in the order of values.
    for (int i = 0; i < int(std::size(values)); ++i)
        written.emplace_back("Value" + QByteArray::number(i), values[i]);
    {
        const site::StoreLock lock(home.folders().settingsFile);
        // Saved while StoreLock is held; the first argument is a function of a key name, and here
        // it returns false for every name.
        ASSERT_TRUE(site::StoreFile(home.folders().settingsFile)
                        .save([](std::string_view) { return false; }, written));
    }
    const site::StoreFile store(home.folders().settingsFile);
    QSettings qt(home.folders().settingsFile, QSettings::IniFormat);
    for (int i = 0; i < int(std::size(values)); ++i) {
        const std::string name = "Value" + std::to_string(i);
        // StoreFile::read and QSettings must both return the exact value.
        EXPECT_EQ(store.read(name), values[i]) << name;
        EXPECT_EQ(qt.value(QString::fromStdString(name)).toString(), values[i]) << name;
    }
}

} // namespace
