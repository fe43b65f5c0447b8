#include "library/versions.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "library/site_operation.h"
#include "library/site_records.h"
#include "library/site_snapshot.h"
#include "site/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace library {

namespace {

// Site's version numbers, oldest first.
std::vector<int> versionNumbers(const site::Folders& folders, int site) {
    std::vector<int> numbers;
    const LibraryLayout layout(folders);
    const QStringList names =
        QDir(layout.versionsDir(site)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const int v = name.toInt(&ok);
        if (ok && v > 0 && QFileInfo::exists(SnapshotInfoFile(layout.versionDir(site, v))))
            numbers.push_back(v);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

site::StoreFile::NewValues VersionInfo(const QString& what) {
    return {{"Time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}, {"What", what}};
}

int NextVersionNumber(const site::Folders& folders, int site) {
    const std::vector<int> numbers = versionNumbers(folders, site);
    return numbers.empty() ? 1 : numbers.back() + 1;
}

void PruneVersions(const site::Folders& folders, int site) {
    const LibraryLayout layout(folders);
    const std::vector<int> numbers = versionNumbers(folders, site);
    for (std::size_t i = 0; i + MaxKeptVersions < numbers.size(); ++i)
        (void)RemoveTree(layout.versionDir(site, numbers[i]), layout.trashDir);
}

std::vector<KeptVersion> ListVersions(const site::Folders& folders) {
    const int site = OpenSiteNumber(folders);
    std::vector<KeptVersion> versions;
    if (site <= 0)
        return versions;
    const LibraryLayout layout(folders);
    const std::vector<int> numbers = versionNumbers(folders, site);
    for (auto v = numbers.rbegin(); v != numbers.rend(); ++v) {
        const QString info = SnapshotInfoFile(layout.versionDir(site, *v));
        versions.push_back({*v, QDateTime::fromString(ReadInfo(info, "Time"), Qt::ISODateWithMs),
                            ReadInfo(info, "What")});
    }
    return versions;
}

site::Result KeepSiteVersion(const site::Folders& folders, const QString& what) {
    int site = 0;
    if (const site::Result known = EnsureOpenSiteNumber(folders, &site); !known || site <= 0)
        return known;
    const LibraryLayout layout(folders);
    const site::Result made = MakeSnapshot(
        folders, layout.versionDir(site, NextVersionNumber(folders, site)), VersionInfo(what));
    if (made)
        PruneVersions(folders, site);
    return made;
}

QString NoSuchVersionMessage(int number) {
    return QStringLiteral("There is no version %1.").arg(number);
}

site::Result RestoreVersion(site::SiteState& state, const site::Folders& folders, int number) {
    const int site = OpenSiteNumber(folders);
    const LibraryLayout layout(folders);
    const QString dir = layout.versionDir(site, number);
    if (site <= 0 || number <= 0 || !QFileInfo::exists(SnapshotInfoFile(dir)))
        return site::Result::failure(NoSuchVersionMessage(number));
    SiteOperation op(&state, folders, QStringLiteral("Restore Version %1").arg(number),
                     KeepVersion::Yes);
    if (!op.begun())
        return op.begun();
    site::Result restored = RestoreSnapshot(folders, dir, true);
    if (restored)
        restored = site::CheckSettingsStore(folders);
    if (restored) {
        site::SiteState loaded;
        site::LoadAccount(loaded, folders);
        site::LoadSite(loaded, folders);
        state = std::move(loaded);
    }
    return op.finish(restored);
}

} // namespace library
