/*
 * Keeps the library's records of its sites in info files. The library file holds the open site's
 * number and the next number to give, and each site's own info file holds its name and dates as
 * ISO UTC text. EnsureOpenSiteNumber numbers an open site that has content but no number, calling
 * NewSiteNumber, WriteSiteRecord and SetOpenSiteNumber in that order and stopping at the first
 * failure. ListSites builds summaries: the open site's from the settings store and its files, and
 * each stored site's from its copy under the library's sites folder.
 */
#include "library/site_records.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "site/design_folders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace library {

namespace {

// Stamps are UTC text in ISO form with milliseconds, the form timeOf reads back.
QString now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Text not in that form, an empty one included, gives an invalid QDateTime.
QDateTime timeOf(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// An invalid time loses to a valid one: newer(invalid, b) is b, and with a valid, b wins only when
// it is valid and later.
QDateTime newer(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid())
        return b;
    return b.isValid() && b > a ? b : a;
}

// The stored value is taken as the last page's index, so 4 gives 5 pages; text that is no number,
// or a negative one, gives 0.
int pagesOf(const site::StoreFile& store) {
    const QString last = store.read("PageCount");
    bool ok = false;
    const int n = last.toInt(&ok);
    return ok && n >= 0 ? n + 1 : 0;
}

// Name and dates come from site n's info file, pages and design from the store at storePath: the
// settings store for the open site, the library copy for a stored one.
SiteSummary summaryOf(const site::Folders& folders, int n, const QString& storePath) {
    const LibraryLayout layout(folders);
    const site::StoreFile store(storePath);
    SiteSummary s;
    s.number = n;
    s.name = ReadInfo(layout.siteInfo(n), "Name");
    s.pages = pagesOf(store);
    s.templateFolder = site::StoredTemplateFolder(store, folders);
    s.lastUsed = timeOf(ReadInfo(layout.siteInfo(n), "LastUsed"));
    s.lastChanged = timeOf(ReadInfo(layout.siteInfo(n), "LastChanged"));
    return s;
}

} // namespace

int OpenSiteNumber(const site::Folders& folders) {
    return ReadInfoNumber(LibraryLayout(folders).libraryFile, "Open");
}

// Content counts when the store names an account or has pages, or when the working folder exists
// and holds any entry, hidden ones included.
bool HasOpenSiteContent(const site::Folders& folders) {
    const site::StoreFile store(folders.settingsFile);
    if (!store.read("UnixName").isEmpty() || pagesOf(store) > 0)
        return true;
    return !QDir(folders.WorkDir())
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) &&
           QFileInfo(folders.WorkDir()).isDir();
}

site::Result EnsureOpenSiteNumber(const site::Folders& folders, int* number) {
    *number = OpenSiteNumber(folders);
    // A known number is returned as it is; with no number and nothing open, *number stays at what
    // was read and the call still succeeds.
    if (*number > 0 || !HasOpenSiteContent(folders))
        return site::Result::success();
    QString name = site::StoreFile(folders.settingsFile).read("UnixName");
    // A store without a short name still gets a record, under a fixed name.
    if (name.isEmpty())
        name = QStringLiteral("My Site");
    int n = 0;
    // Each step runs only after the one before succeeded; on failure *number keeps the value read
    // at the start.
    site::Result done = NewSiteNumber(folders, &n);
    if (done)
        done = WriteSiteRecord(folders, n, name);
    if (done)
        done = SetOpenSiteNumber(folders, n);
    if (done)
        *number = n;
    return done;
}

site::Result NewSiteNumber(const site::Folders& folders, int* number) {
    const LibraryLayout layout(folders);
    // A stored value below 1 is raised to 1, so the first site gets 1.
    int next = std::max(ReadInfoNumber(layout.libraryFile, "NextNumber"), 1);
    // Never a number whose folder is there, whatever the record says.
    while (QFileInfo::exists(layout.siteDir(next)))
        ++next;
    // The number after the one given is saved before it is handed out, so a failed save gives no
    // number and a later call never repeats it.
    if (const site::Result saved =
            UpdateInfo(layout.libraryFile, {{"NextNumber", QString::number(next + 1)}});
        !saved)
        return saved;
    *number = next;
    return site::Result::success();
}

site::Result SetOpenSiteNumber(const site::Folders& folders, int number) {
    return UpdateInfo(LibraryLayout(folders).libraryFile, {{"Open", QString::number(number)}});
}

site::Result WriteSiteRecord(const site::Folders& folders, int n, const QString& name) {
    const QString stamp = now();
    return WriteInfo(
        LibraryLayout(folders).siteInfo(n),
        {{"Name", name}, {"Created", stamp}, {"LastUsed", stamp}, {"LastChanged", stamp}});
}

// The later of the store file's modification time and the newest file time under the working
// folder; when one is invalid the other is used.
QDateTime OpenSiteLastChanged(const site::Folders& folders) {
    return newer(QFileInfo(folders.settingsFile).lastModified(), NewestFileTime(folders.WorkDir()));
}

std::vector<SiteSummary> ListSites(const site::Folders& folders) {
    const LibraryLayout layout(folders);
    const int open = OpenSiteNumber(folders);
    std::vector<SiteSummary> sites;
    // The open site comes first, its change time taken from its files rather than the recorded
    // LastChanged, which is written only when a site is put away.
    if (open > 0) {
        SiteSummary s = summaryOf(folders, open, folders.settingsFile);
        s.open = true;
        s.lastChanged = OpenSiteLastChanged(folders).toUTC();
        sites.push_back(s);
    }
    std::vector<SiteSummary> stored;
    const QStringList names =
        QDir(layout.root + QStringLiteral("sites")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const int n = name.toInt(&ok);
        // Skipped: folder names that are not positive numbers, the open site's number, and folders
        // lacking an info file or a working folder.
        if (!ok || n <= 0 || n == open || !QFileInfo::exists(layout.siteInfo(n)) ||
            !QFileInfo(layout.siteWork(n)).isDir())
            continue;
        stored.push_back(summaryOf(folders, n, layout.siteStore(n)));
    }
    // Most recently used first; equal times, invalid ones alike, fall back to the higher number
    // first.
    std::sort(stored.begin(), stored.end(), [](const SiteSummary& a, const SiteSummary& b) {
        return a.lastUsed != b.lastUsed ? a.lastUsed > b.lastUsed : a.number > b.number;
    });
    sites.insert(sites.end(), stored.begin(), stored.end());
    return sites;
}

QString NoSuchSiteMessage(int n) {
    return QStringLiteral("There is no site %1.").arg(n);
}

} // namespace library
