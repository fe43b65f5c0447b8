// The library of sites, versions and backups through tavo, end to end.
#include "generator/edit_copies.h"
#include "library/library_layout.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/fixture_template.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"
#include "support/whole_site.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Wraps one temporary home so each test can drive the tavo command line against it. tavo() returns
// the process result and feeds input to standard input. run() demands exit code 0 and reports the
// arguments and standard error when it fails. ASSERT_EQ inside a void helper returns only from
// run(), not from the test, so a test keeps going after a failed step.
struct Home {
    TempHome home;
    ProcessResult tavo(const QStringList& args, const QByteArray& input = {}) const {
        return RunTavo(home, args, input);
    }
    void run(const QStringList& args, const QByteArray& input = {}) const {
        const ProcessResult r = tavo(args, input);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // The map FolderBytes builds from the open site's work folder. Tests compare it whole to prove
    // two states are byte-for-byte equal.
    QMap<QString, QByteArray> files() const { return FolderBytes(home.folders().WorkDir()); }
    // The "pages" member of status --json, used to compare the stored page list of two states.
    QJsonValue pages() const {
        return QJsonDocument::fromJson(tavo({"status", "--json"}).out).object()["pages"];
    }
};

// The sites listing has one tab-separated line per site: number, name, page count, and open or
// stored. The open site is listed first. Alpha has five pages here, the four of a new site plus
// menu.
TEST(CliLibrary, ANewSiteKeepsTheOpenOneAndOpeningItAgainGivesItBackByteForByte) {
    Home h;
    h.run({"new-site", "Alpha"});
    h.run({"region", "set", "index", "2"}, "<p>Alpha text</p>");
    h.run({"page", "new", "menu", "Menu"});
    const QMap<QString, QByteArray> alpha = h.files();
    const QJsonValue alphaPages = h.pages();

    // Creating Beta stores Alpha in the library and makes Beta the open site. Beta is built from
    // template 1 with only the default four pages.
    h.run({"new-site", "Beta", "--template", "1"});
    EXPECT_EQ(h.tavo({"sites"}).out, "2\tBeta\t4\topen\n1\tAlpha\t5\tstored\n");
    EXPECT_FALSE(h.files().contains("menu.html")) << "nothing of Alpha leaks into Beta";
    // The JSON listing keeps the same order as the text one, so element 0 is the open site and
    // element 1 is Alpha.
    const QJsonArray listed = QJsonDocument::fromJson(h.tavo({"sites", "--json"}).out).array();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1].toObject()["name"].toString(), QStringLiteral("Alpha"));
    EXPECT_TRUE(listed[0].toObject()["open"].toBool());
    EXPECT_FALSE(listed[1].toObject()["lastChanged"].toString().isEmpty());

    // Opening Alpha must restore its work folder and page list exactly as captured before Beta
    // existed, and swap the open/stored marks.
    h.run({"site", "open", "1"});
    EXPECT_EQ(h.files(), alpha);
    EXPECT_EQ(h.pages(), alphaPages);
    EXPECT_EQ(h.tavo({"sites"}).out, "1\tAlpha\t5\topen\n2\tBeta\t4\tstored\n");

    // Site 1 is open now, so deleting it is refused with exit code 1 and the library is left as it
    // was.
    const ProcessResult refused = h.tavo({"site", "delete", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "The open site cannot be deleted. Open another site first.\n");
    EXPECT_EQ(h.tavo({"site", "open", "7"}).err, "There is no site 7.\n");
    // Beta is stored, not open, so it can be deleted.
    h.run({"site", "delete", "2"});
    EXPECT_EQ(h.tavo({"sites"}).out, "1\tAlpha\t5\topen\n");
    // Numbers are never given twice.
    h.run({"new-site", "Gamma"});
    // Gamma gets number 3 although number 2 is free again after the delete.
    EXPECT_EQ(h.tavo({"sites"}).out, "3\tGamma\t4\topen\n1\tAlpha\t5\tstored\n");
}

// Versions are listed newest first, and a page delete is recorded as a version that can be
// restored.
TEST(CliLibrary, ADeletedPageComesBackFromItsVersionWithItsTextAndMenuEntry) {
    Home h;
    h.run({"new-site", "Shop"});
    h.run({"region", "set", "about-us", "2"}, "<p>About our shop</p>");
    h.run({"page", "move", "1", "2"}); // the menus become the site's own
    h.run({"page", "delete", "about-us"});
    // The first line of versions is the newest version. Field 0 is the number that version restore
    // takes, and field 2 is its description.
    const QList<QByteArray> newest = h.tavo({"versions"}).out.split('\n').first().split('\t');
    ASSERT_EQ(newest.size(), 3);
    EXPECT_EQ(newest[2], "Delete Page about-us");

    // Restoring must bring back both the page file with its region text and the page's place in
    // the stored site.
    h.run({"version", "restore", newest[0]});
    EXPECT_TRUE(site::LoadTextFile(generator::PageFilePath(h.home.folders(), "about-us"))
                    .contains("About our shop"));
    ExpectOpenSiteWhole(h.home);
    // The restored page brings the count back to four.
    EXPECT_EQ(StoredSite(h.home).pageCount(), 4);
    const QJsonArray versions = QJsonDocument::fromJson(h.tavo({"versions", "--json"}).out).array();
    EXPECT_EQ(versions[0].toObject()["what"].toString(),
              QStringLiteral("Restore Version ") + QString::fromLatin1(newest[0]));
    // An unknown version number is refused with this message on standard error.
    EXPECT_EQ(h.tavo({"version", "restore", "99"}).err, "There is no version 99.\n");
}

// Passwords are written straight into the stored account and own FTP settings through the settings
// store, not through the command line. This gives the backup something to leave out.
TEST(CliLibrary, ABackupRestoresInAFreshHomeEqualAndHoldsNoPassword) {
    Home first;
    first.run({"new-site", "Garden"});
    first.run({"region", "set", "index", "2"}, "<p>Roses \xE2\x80\x94 and tulips</p>");
    site::SiteState state = StoredSite(first.home);
    state.Account.Email = QStringLiteral("ann@x.test");
    state.Account.Password = QStringLiteral("Secret-Rose-9");
    state.Account.UnixCreated = true;
    state.Account.HostingPackage = QStringLiteral("gold");
    state.OwnFtpSettings.FTPHost = QStringLiteral("ftp.example.com");
    state.OwnFtpSettings.FTPUsername = QStringLiteral("ann");
    state.OwnFtpSettings.FTPPassword = QStringLiteral("Secret-Ftp-7");
    ASSERT_TRUE(site::SaveAccount(state, first.home.folders()));
    ASSERT_TRUE(site::SaveOwnFtpSettings(state, first.home.folders()));
    // The backup goes into the home's root, outside the site folders.
    const QString backup = first.home.path() + QStringLiteral("/garden.zip");
    first.run({"backup", backup});

    const QByteArray zip = ReadFileBytes(backup);
    // Every zip archive starts with the local header signature "PK".
    ASSERT_TRUE(zip.startsWith("PK"));
    // Python's zipfile prints the decompressed bytes of every entry one after another. The
    // searches below therefore see the contents of all entries, whatever their compression.
    QProcess unzip;
    unzip.start(QStringLiteral("/usr/bin/python3"),
                {"-c",
                 "import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                 "sys.stdout.buffer.write(b''.join(z.read(n) for n in z.namelist()))",
                 backup});
    // Waits at most 30 seconds for the unzip script.
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QByteArray everything = unzip.readAllStandardOutput();
    // Finding the page text proves the search reads the real contents, so the missing passwords
    // below mean something.
    ASSERT_TRUE(everything.contains("Roses"));
    EXPECT_FALSE(everything.contains("Secret-Rose-9"));
    EXPECT_FALSE(everything.contains("Secret-Ftp-7"));

    // A second, empty home restores the same backup and must end up with the same pages and work
    // files.
    Home second;
    second.run({"restore", backup});
    EXPECT_EQ(second.pages(), first.pages());
    EXPECT_EQ(second.files(), first.files());
    // In a fresh library the restored site gets number 1 and is the open site.
    EXPECT_EQ(second.tavo({"sites"}).out, "1\tGarden\t4\topen\n");
    const site::SiteState restored = StoredSite(second.home);
    // Passwords come back empty while other account fields such as the email survive.
    EXPECT_TRUE(restored.Account.Password.isEmpty());
    EXPECT_TRUE(restored.OwnFtpSettings.FTPPassword.isEmpty());
    EXPECT_EQ(restored.Account.Email, QStringLiteral("ann@x.test"));

    // What needs a password says which one is missing and why, and sends nothing.
    const QString account = QStringLiteral(
        "This site has no password for your account on this computer: a site restored from a "
        "backup keeps no passwords, so it is asked for again. Please give it with: tavo account "
        "save --password PASSWORD\n");
    const QString server = QStringLiteral(
        "This site has no password for your FTP server on this computer: a site restored from a "
        "backup keeps no passwords, so it is asked for again. Please give it with --password "
        "PASSWORD.\n");
    // Each command that needs a password must fail with exit code 1 and name which password is
    // missing. Publish, its dry run and account save need the account password. test-connection
    // needs the FTP server's password.
    const struct {
        QStringList args;
        QString said;
    } asked[] = {{{"publish"}, account},
                 {{"publish", "--dry-run"}, account},
                 {{"account", "save", "--first-name", "Ann"}, account},
                 {{"test-connection"}, server}};
    for (const auto& c : asked) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessResult run = second.tavo(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(run.err), c.said);
    }
    // The refused account save must not have stored the first name it was given.
    EXPECT_TRUE(StoredSite(second.home).Account.FirstName.isEmpty()) << "nothing was saved";
}

// Writes a zip of the given entries with Python's zipfile; a mode of 0120777 makes a link.
void writeZip(const QString& path, const QString& entriesPython) {
    // The script opens the zip for writing with deflate compression, runs the caller's statements,
    // then closes it. The target path reaches the script as sys.argv[1].
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {"-c",
                  QStringLiteral("import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w',"
                                 "zipfile.ZIP_DEFLATED)\n") +
                      entriesPython + QStringLiteral("\nz.close()"),
                  path});
    // Waits at most 60 seconds. A script error fails the step and shows Python's standard error.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Every refused restore must leave the open site, the listing and the home outside the library
// exactly as they were.
TEST(CliLibrary, BadBackupsAreRefusedAndWriteNothingOutsideTheNewSite) {
    Home h;
    h.run({"new-site", "Kept"});
    const QMap<QString, QByteArray> kept = h.files();
    const QString dir = h.home.path() + QLatin1Char('/');
    // A file in the home root that any of the archives below tries to create. It must never
    // appear.
    const QString outside = dir + QStringLiteral("evil.txt");
    // Python statements that write a minimal backup: a tavo-backup.ini with format and name, a
    // store.ini with one page, and that page in work/. Each bad case adds one entry to this
    // header, except the last case.
    const QString header = QStringLiteral(
        "z.writestr('tavo-backup.ini','[General]\\nFormat=1\\nName=Bad\\n')\n"
        "z.writestr('store.ini','[General]\\nUnixName=bad\\nSelectedTemplateIndex=0\\n"
        "PageCount=0\\nPage_FileName_0=index\\n')\n"
        "z.writestr('work/index.html','<p>bad</p>')\n");
    // "climbing" uses a relative path that leaves the folder, "absolute" names the outside file by
    // its full path, and "link" is a link entry pointing at it. "bomb" streams 80 chunks of 1<<20
    // zero bytes, 80 MiB in all, into one entry. "no site" has a page but neither ini file.
    struct Case {
        const char* name;
        QString python;
    } cases[] = {
        {"climbing", header + "z.writestr('work/../../../evil.txt','x')"},
        {"absolute", header + "z.writestr('" + outside + "','x')"},
        {"link", header +
                     "i=zipfile.ZipInfo('work/link.html'); i.external_attr=(0o120777<<16)\n"
                     "z.writestr(i,'" +
                     outside + "')"},
        {"bomb", header +
                     "w=z.open('work/big.html','w')\nfor _ in range(80): w.write(bytes(1<<20))\n"
                     "w.close()"},
        {"no site", "z.writestr('work/index.html','x')"},
    };
    // Each archive must be refused with exit 1 and an error starting "The file ". The outside file
    // must not exist, the open site's files must be unchanged, and Kept must still be the only,
    // open site.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir + QLatin1String(c.name) + QStringLiteral(".zip");
        writeZip(file, c.python);
        const ProcessResult r = h.tavo({"restore", file});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith("The file ")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(outside));
        EXPECT_EQ(h.files(), kept);
        EXPECT_EQ(h.tavo({"sites"}).out, "1\tKept\t4\topen\n");
    }
    // Not a zip at all, and a good backup cut short.
    WriteFile(dir + QStringLiteral("text.zip"), QStringLiteral("just text"));
    // A real backup cut to half its size, so the end of the archive is lost.
    h.run({"backup", dir + QStringLiteral("good.zip")});
    QFile cut(dir + QStringLiteral("good.zip"));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    // Both the plain text file and the cut archive are refused in the same way as the bad
    // archives.
    for (const char* name : {"text.zip", "good.zip"}) {
        const ProcessResult r = h.tavo({"restore", dir + QLatin1String(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_TRUE(r.err.startsWith("The file ")) << r.err.toStdString();
    }
    EXPECT_EQ(h.files(), kept);
    EXPECT_EQ(h.tavo({"sites"}).out, "1\tKept\t4\topen\n");
    // Nothing of the refused sites is left in the library.
    EXPECT_EQ(QDir(library::LibraryLayout(h.home.folders()).root + QStringLiteral("sites"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("1")});
}

} // namespace
