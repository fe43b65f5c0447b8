/*
 * Finds a site's kept version numbers by scanning its versions folder, then derives from them the
 * next number to use and which old versions to remove.
 */
#include "library/version_numbers.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "library/site_snapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace library {

std::vector<int> VersionNumbers(const site::Folders& folders, int site) {
    std::vector<int> numbers;
    const LibraryLayout layout(folders);
    const QStringList names =
        QDir(layout.versionsDir(site)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const int v = name.toInt(&ok);
        // A folder counts only if its name parses as a positive integer and it holds a snapshot
        // info file. Names like "x" or "0", and folders without that file, are skipped.
        if (ok && v > 0 && QFileInfo::exists(SnapshotInfoFile(layout.versionDir(site, v))))
            numbers.push_back(v);
    }
    // The directory listing comes back in name order, where "10" sorts before "9". Sorting
    // numerically makes back() the newest version.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

site::StoreFile::NewValues VersionInfo(const QString& what) {
    return {{"Time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}, {"What", what}};
}

int NextVersionNumber(const site::Folders& folders, int site) {
    const std::vector<int> numbers = VersionNumbers(folders, site);
    // A new number is always one past the highest kept number, so gaps are not filled: with 3 and
    // 7 kept the next is 8, and with none it is 1.
    return numbers.empty() ? 1 : numbers.back() + 1;
}

void PruneVersions(const site::Folders& folders, int site) {
    const LibraryLayout layout(folders);
    const std::vector<int> numbers = VersionNumbers(folders, site);
    // Removes the first size minus MaxKeptVersions entries, which are the oldest: 53 numbers drop
    // the first three. Writing i + MaxKeptVersions avoids an unsigned underflow when fewer are
    // kept. Removal results are ignored.
    for (std::size_t i = 0; i + MaxKeptVersions < numbers.size(); ++i)
        (void)RemoveTree(layout.versionDir(site, numbers[i]), layout.trashDir);
}

} // namespace library
