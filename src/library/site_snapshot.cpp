/*
 * Builds and restores snapshots of the open site. MakeSnapshot assembles a snapshot in a temporary
 * folder beside the target: linked working files, the store linked or copied, and version.ini
 * holding the caller's values plus whether a working folder and a store existed. Only then is that
 * folder renamed into place. RestoreSnapshot reads version.ini to decide whether to mirror or
 * remove the working folder and whether to copy the store back or remove it, optionally putting
 * the current passwords back afterwards.
 */
#include "library/site_snapshot.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "site/atomic_file.h"

#include <QDir>
#include <QFileInfo>

namespace library {

namespace {

// Trailing slashes are cut so that appending the marker names a folder beside dir rather than one
// inside it.
QString withoutSlash(QString path) {
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The store's secret values as it holds them now.
site::StoreFile::NewValues currentSecrets(const site::Folders& folders) {
    site::StoreFile::NewValues secrets;
    const site::StoreFile store(folders.settingsFile);
    // Only these two values are kept; a missing one is left out, not saved as empty.
    for (const char* name : {"Password", "FTPPassword"})
        if (store.contains(name))
            secrets.emplace_back(name, store.read(name));
    return secrets;
}

} // namespace

QString SnapshotInfoFile(const QString& dir) {
    return withoutSlash(dir) + QStringLiteral("/version.ini");
}

site::Result MakeSnapshot(const site::Folders& folders, const QString& dir,
                          const site::StoreFile::NewValues& info) {
    const QString target = withoutSlash(dir);
    const QString building = target + QLatin1String(site::TemporaryFileMarker);
    const LibraryLayout layout(folders);
    // A build left by an earlier failed run is removed first so it cannot mix into this one.
    if (const site::Result cleared = RemoveTree(building, layout.trashDir); !cleared)
        return cleared;
    // Recorded so a restore knows to remove a working folder or store that the snapshot lacked.
    const bool hasWork = QFileInfo(folders.WorkDir()).isDir();
    const bool hasStore = QFileInfo::exists(folders.settingsFile);
    site::Result made = site::Result::success();
    if (!QDir().mkpath(building))
        made =
            site::Result::failure(QStringLiteral("The folder %1 could not be made.").arg(building));
    if (made && hasWork)
        made = LinkTree(folders.WorkDir(), building + QStringLiteral("/work"));
    if (made && hasStore)
        made = LinkOrCopyFile(folders.settingsFile, building + QStringLiteral("/store.ini"));
    if (made) {
        site::StoreFile::NewValues values = info;
        values.emplace_back("Work", boolText(hasWork));
        values.emplace_back("Store", boolText(hasStore));
        made = WriteInfo(SnapshotInfoFile(building), values);
    }
    // The rename is the last step, so the target name only ever holds a finished snapshot.
    if (made && !QDir().rename(building, target))
        made =
            site::Result::failure(QStringLiteral("The folder %1 could not be made.").arg(target));
    // On any failure the partly built folder goes; this removal's own result is ignored so the
    // first error is the one returned.
    if (!made)
        (void)RemoveTree(building, layout.trashDir);
    return made;
}

site::Result RestoreSnapshot(const site::Folders& folders, const QString& dir, bool keepSecrets) {
    const QString source = withoutSlash(dir);
    const QString info = SnapshotInfoFile(source);
    // version.ini is written just before the rename, so a snapshot without it is not whole.
    if (!QFileInfo::exists(info))
        return site::Result::failure(
            QStringLiteral("The kept state %1 is incomplete.").arg(source));
    const LibraryLayout layout(folders);
    // The working folder is made to match the snapshot's, or removed when the snapshot had none.
    site::Result done =
        ReadInfo(info, "Work") == QLatin1String("true")
            ? MirrorTree(source + QStringLiteral("/work"), withoutSlash(folders.WorkDir()))
            : RemoveTree(withoutSlash(folders.WorkDir()), layout.trashDir);
    if (!done)
        return done;

    // The store stays locked for the rest of the restore, its removal included.
    const site::StoreLock lock(folders.settingsFile);
    if (ReadInfo(info, "Store") != QLatin1String("true"))
        return RemoveTree(folders.settingsFile, layout.trashDir);
    // Secrets are read before the copy overwrites the store, so with keepSecrets they are the
    // values from before the restore.
    const site::StoreFile::NewValues secrets = currentSecrets(folders);
    QDir().mkpath(QFileInfo(folders.settingsFile).absolutePath());
    done = site::CopyFileAtomically(source + QStringLiteral("/store.ini"), folders.settingsFile,
                                    site::WriteSync::Now, 0600);
    if (done && keepSecrets)
        done = site::StoreFile(folders.settingsFile)
                   .save([](std::string_view name) { return IsSecretStoreValue(name); }, secrets);
    return done;
}

} // namespace library
