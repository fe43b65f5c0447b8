/*
 * Carries out the journal and snapshot steps that make a site operation whole or nothing, and
 * repairs an operation cut off by a crash. The constructor snapshots the site into a kept version
 * or the undo folder, then writes an Undo journal naming it. finish commits by syncing and
 * removing the journal, and rollBack restores the snapshot. At start-up RecoverSiteLibrary acts on
 * any journal by its kind, sweeps temporary files and unfinished folders, and makes sure the open
 * site has a number.
 */
#include "library/site_operation.h"

#include "library/file_tree.h"
#include "library/journal.h"
#include "library/library_layout.h"
#include "library/site_records.h"
#include "library/site_snapshot.h"
#include "library/site_switch.h"
#include "library/version_numbers.h"
#include "site/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace library {

namespace {

// The journal holds the record relative to root; inLibrary turns it back. Example: root +
// "sites/3/versions/5" gives "sites/3/versions/5".
QString relativeToLibrary(const site::Folders& folders, const QString& path) {
    return QDir(LibraryLayout(folders).root).relativeFilePath(path);
}

QString inLibrary(const site::Folders& folders, const QString& relative) {
    return QDir::cleanPath(LibraryLayout(folders).root + relative);
}

// Folders of snapshots that were being built when a crash came.
void removeUnfinishedFolders(const site::Folders& folders) {
    const LibraryLayout layout(folders);
    // Every folder under the library is searched, at any depth.
    QDirIterator it(layout.root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList unfinished;
    while (it.hasNext()) {
        it.next();
        if (site::IsTemporaryFileName(it.fileName()))
            unfinished << it.filePath();
    }
    // Paths are gathered first and removed afterwards, so the iterator never walks a folder being
    // removed. The exists check covers a nested folder that an earlier removal already took.
    for (const QString& path : unfinished)
        if (QFileInfo::exists(path))
            QDir(path).removeRecursively();
    QDir(layout.trashDir).removeRecursively();
}

site::Result recoverJournal(const site::Folders& folders, const Journal& journal) {
    const LibraryLayout layout(folders);
    switch (journal.kind) {
    case Journal::Kind::Undo: {
        const QString record = inLibrary(folders, journal.record);
        // Without the snapshot's info file there is nothing to roll back to, and only the journal
        // is removed.
        if (!journal.record.isEmpty() && QFileInfo::exists(SnapshotInfoFile(record))) {
            if (const site::Result restored = RestoreSnapshot(folders, record, false); !restored)
                return restored;
            (void)RemoveTree(record, layout.trashDir);
        }
        return RemoveJournal(folders);
    }
    case Journal::Kind::Switch:
        // A switch is carried on to its end rather than undone.
        if (const site::Result done = CarryOutSwitch(folders, journal.from, journal.to); !done)
            return done;
        return RemoveJournal(folders);
    case Journal::Kind::Create:
        AbandonCreatingSite(folders);
        // Whether the creation was abandoned is judged by whether the journal is gone.
        return JournalExists(folders) ? site::Result::failure(QStringLiteral(
                                            "The site open before a new site was begun "
                                            "could not be brought back."))
                                      : site::Result::success();
    }
    return site::Result::success();
}

} // namespace

SiteOperation::SiteOperation(site::SiteState* state, const site::Folders& folders,
                             const QString& what, KeepVersion keep)
    : folders_(folders), state_(state) {
    // A joined operation stays inactive, so finish passes its result through and the outer
    // operation commits or rolls back.
    if (JournalExists(folders_)) {
        joined_ = true;
        return;
    }
    const LibraryLayout layout(folders_);
    if (keep == KeepVersion::Yes) {
        // An open site with number 0 gets no kept version, and the undo folder is used instead.
        begun_ = EnsureOpenSiteNumber(folders_, &site_);
        if (!begun_)
            return;
        kept_ = site_ > 0;
    }
    // Example: site 3 with next version 5 records into sites/3/versions/5.
    record_ = kept_ ? layout.versionDir(site_, NextVersionNumber(folders_, site_)) : layout.undoDir;
    // The undo folder is cleared of any earlier leftovers first.
    if (!kept_)
        if (begun_ = RemoveTree(record_, layout.trashDir); !begun_)
            return;
    // The snapshot is made before the journal, so a journal always names a finished snapshot.
    begun_ = MakeSnapshot(folders_, record_, VersionInfo(what));
    if (begun_)
        begun_ =
            WriteJournal(folders_, {Journal::Kind::Undo, relativeToLibrary(folders_, record_)});
    // On any failure the snapshot goes and active_ stays false, so the destructor does nothing.
    if (!begun_) {
        (void)RemoveTree(record_, layout.trashDir);
        return;
    }
    // The caller's state is copied only once the journal is written.
    if (state_)
        before_ = *state_;
    active_ = true;
}

SiteOperation::~SiteOperation() {
    // An operation dropped without finish is rolled back here.
    if (active_)
        rollBack();
}

site::Result SiteOperation::finish(const site::Result& result) {
    if (joined_ || !active_)
        return result;
    if (!result) {
        rollBack();
        return result;
    }
    // One sync covers every deferred write, before removing the journal makes them the committed
    // result.
    site::Result committed = site::SyncFileSystemOf(folders_.WorkDir());
    if (committed)
        committed = RemoveJournal(folders_);
    if (!committed) {
        rollBack();
        return committed;
    }
    active_ = false;
    // A kept version stays and older versions are pruned; otherwise the undo snapshot is dropped.
    if (kept_)
        PruneVersions(folders_, site_);
    else
        (void)RemoveTree(record_, LibraryLayout(folders_).trashDir);
    return result;
}

void SiteOperation::rollBack() {
    // active_ is cleared first, so the destructor never rolls back twice. The caller's state is
    // put back even when the restore fails.
    active_ = false;
    if (RestoreSnapshot(folders_, record_, false)) {
        (void)RemoveJournal(folders_);
        (void)RemoveTree(record_, LibraryLayout(folders_).trashDir);
    }
    // A roll-back that could not finish leaves the journal: the next start finishes it.
    if (state_ && before_)
        *state_ = *before_;
}

bool NeedsRecovery(const site::Folders& folders) {
    return JournalExists(folders);
}

site::Result RecoverSiteLibrary(const site::Folders& folders) {
    // The journal is acted on before the sweep, since the sweep would remove folders a roll-back
    // still needs.
    if (const std::optional<Journal> journal = ReadJournal(folders))
        if (const site::Result recovered = recoverJournal(folders, *journal); !recovered)
            return recovered;
    site::RemoveTemporaryFiles(folders.WorkDir(), true);
    site::RemoveTemporaryFiles(QFileInfo(folders.settingsFile).absolutePath(), false);
    site::RemoveTemporaryFiles(LibraryLayout(folders).root, true);
    removeUnfinishedFolders(folders);
    int open = 0;
    // The result is whether the open site could be given its number.
    return EnsureOpenSiteNumber(folders, &open);
}

} // namespace library
