/*
 * Lists, keeps and restores the open site's versions, built on the numbering helpers and the
 * snapshot routines. Keeping a version writes a snapshot into the next numbered folder and then
 * prunes the oldest. Restoring runs inside a SiteOperation created with KeepVersion::Yes, then
 * reloads account and site state from disk and hands it back through state.
 */
#include "library/versions.h"

#include "library/library_layout.h"
#include "library/site_operation.h"
#include "library/site_records.h"
#include "library/site_snapshot.h"
#include "library/version_numbers.h"
#include "site/settings_store.h"

#include <QFileInfo>

namespace library {

std::vector<KeptVersion> ListVersions(const site::Folders& folders) {
    const int site = OpenSiteNumber(folders);
    std::vector<KeptVersion> versions;
    // With no open site (number zero or less) the list is empty.
    if (site <= 0)
        return versions;
    const LibraryLayout layout(folders);
    const std::vector<int> numbers = VersionNumbers(folders, site);
    // Walks the numbers backwards so the newest version comes first. A Time value that does not
    // parse gives an invalid QDateTime.
    for (auto v = numbers.rbegin(); v != numbers.rend(); ++v) {
        const QString info = SnapshotInfoFile(layout.versionDir(site, *v));
        versions.push_back({*v, QDateTime::fromString(ReadInfo(info, "Time"), Qt::ISODateWithMs),
                            ReadInfo(info, "What")});
    }
    return versions;
}

site::Result KeepSiteVersion(const site::Folders& folders, const QString& what) {
    int site = 0;
    // Returns EnsureOpenSiteNumber's result when it fails. If it succeeds but yields no site, that
    // success is returned and no version is kept.
    if (const site::Result known = EnsureOpenSiteNumber(folders, &site); !known || site <= 0)
        return known;
    const LibraryLayout layout(folders);
    const site::Result made = MakeSnapshot(
        folders, layout.versionDir(site, NextVersionNumber(folders, site)), VersionInfo(what));
    // Pruning follows only a successful snapshot, so a failed keep never removes older versions.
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
    // These checks come before the SiteOperation is created, so asking for a missing version
    // leaves nothing behind and keeps no version.
    if (site <= 0 || number <= 0 || !QFileInfo::exists(SnapshotInfoFile(dir)))
        return site::Result::failure(NoSuchVersionMessage(number));
    SiteOperation op(&state, folders, QStringLiteral("Restore Version %1").arg(number),
                     KeepVersion::Yes);
    if (!op.begun())
        return op.begun();
    site::Result restored = RestoreSnapshot(folders, dir, true);
    if (restored)
        restored = site::CheckSettingsStore(folders);
    // State is loaded into a fresh object and moved in only on success, so a failed restore leaves
    // the caller's state as it was.
    if (restored) {
        site::SiteState loaded;
        site::LoadAccount(loaded, folders);
        site::LoadSite(loaded, folders);
        state = std::move(loaded);
    }
    return op.finish(restored);
}

} // namespace library
