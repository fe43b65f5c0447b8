#include "library/site_switch.h"

#include "library/file_tree.h"
#include "library/journal.h"
#include "library/library_layout.h"
#include "library/site_records.h"
#include "site/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace library {

namespace {

QString withoutSlash(QString path) {
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

site::Result cannotMove(const QString& from, const QString& to) {
    return site::Result::failure(
        QStringLiteral("The folder %1 could not be moved to %2.").arg(from, to));
}

site::Result writeStore(const site::Folders& folders, const QByteArray& bytes) {
    const site::StoreLock lock(folders.settingsFile);
    QDir().mkpath(QFileInfo(folders.settingsFile).absolutePath());
    return site::WriteFileAtomically(folders.settingsFile, bytes, site::WriteSync::Now, 0600);
}

// Site n goes into the library: its store copied, then its working folder moved.
site::Result putAway(const site::Folders& folders, int n) {
    const LibraryLayout layout(folders);
    const QString workDir = withoutSlash(folders.WorkDir());
    // The store is this site's until its working folder has moved (the store is replaced only
    // after that), so a missing copy is made from it.
    if (!QFileInfo::exists(layout.siteStore(n))) {
        if (!QDir().mkpath(layout.siteDir(n)))
            return site::Result::failure(
                QStringLiteral("The folder %1 could not be made.").arg(layout.siteDir(n)));
        const site::Result copied =
            QFileInfo::exists(folders.settingsFile)
                ? site::CopyFileAtomically(folders.settingsFile, layout.siteStore(n),
                                           site::WriteSync::Now, 0600)
                : site::WriteFileAtomically(layout.siteStore(n), "[General]\n",
                                            site::WriteSync::Now, 0600);
        if (!copied)
            return copied;
    }
    if (!QFileInfo::exists(layout.siteWork(n))) {
        const QDateTime changed = OpenSiteLastChanged(folders);
        const bool moved = QFileInfo(workDir).isDir() ? QDir().rename(workDir, layout.siteWork(n))
                                                      : QDir().mkpath(layout.siteWork(n));
        if (!moved)
            return cannotMove(workDir, layout.siteWork(n));
        const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        (void)UpdateInfo(
            layout.siteInfo(n),
            {{"LastUsed", stamp}, {"LastChanged", changed.toUTC().toString(Qt::ISODateWithMs)}});
    }
    return site::Result::success();
}

// Site n comes out of the library: its working folder moved, then its store written.
site::Result bringOut(const site::Folders& folders, int n) {
    const LibraryLayout layout(folders);
    const QString workDir = withoutSlash(folders.WorkDir());
    if (QFileInfo(layout.siteWork(n)).isDir()) {
        // Whatever lies in the open place now belongs to no site (the one open before has
        // been put away): it must not mix into this one.
        if (const site::Result cleared = RemoveTree(workDir, layout.trashDir); !cleared)
            return cleared;
        if (!QDir().rename(layout.siteWork(n), workDir))
            return cannotMove(layout.siteWork(n), workDir);
    }
    if (QFileInfo::exists(layout.siteStore(n))) {
        QFile file(layout.siteStore(n));
        if (!file.open(QIODevice::ReadOnly))
            return site::Result::failure(
                QStringLiteral("The file %1 could not be read.").arg(layout.siteStore(n)));
        if (const site::Result written = writeStore(folders, file.readAll()); !written)
            return written;
        file.close();
        QFile::remove(layout.siteStore(n));
    }
    return UpdateInfo(layout.siteInfo(n),
                      {{"LastUsed", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
}

// The open place emptied: no working folder, an empty store. What stands there and is no
// folder belongs to no site and is left alone (making the working folder then fails).
site::Result clearOpenPlace(const site::Folders& folders) {
    const LibraryLayout layout(folders);
    if (QFileInfo(folders.WorkDir()).isDir())
        if (const site::Result cleared =
                RemoveTree(withoutSlash(folders.WorkDir()), layout.trashDir);
            !cleared)
            return cleared;
    return writeStore(folders, "[General]\n");
}

} // namespace

site::Result CarryOutSwitch(const site::Folders& folders, int from, int to) {
    if (from > 0)
        if (const site::Result done = putAway(folders, from); !done)
            return done;
    const site::Result out = to > 0 ? bringOut(folders, to) : clearOpenPlace(folders);
    if (!out)
        return out;
    return SetOpenSiteNumber(folders, to);
}

site::Result SwitchToSite(const site::Folders& folders, int n) {
    const LibraryLayout layout(folders);
    int from = 0;
    if (const site::Result known = EnsureOpenSiteNumber(folders, &from); !known)
        return known;
    if (n == from)
        return site::Result::success();
    if (n <= 0 || !QFileInfo::exists(layout.siteInfo(n)) || !QFileInfo(layout.siteWork(n)).isDir())
        return site::Result::failure(NoSuchSiteMessage(n));
    if (const site::Result journaled = WriteJournal(folders, {Journal::Kind::Switch, {}, from, n});
        !journaled)
        return journaled;
    // From here on the switch is carried to its end, now or at the next start.
    if (const site::Result done = CarryOutSwitch(folders, from, n); !done)
        return done;
    return RemoveJournal(folders);
}

site::Result BeginCreatingSite(const site::Folders& folders, int* number) {
    int from = 0;
    if (const site::Result known = EnsureOpenSiteNumber(folders, &from); !known)
        return known;
    if (const site::Result numbered = NewSiteNumber(folders, number); !numbered)
        return numbered;
    if (const site::Result journaled =
            WriteJournal(folders, {Journal::Kind::Create, {}, from, *number});
        !journaled)
        return journaled;
    site::Result done = CarryOutSwitch(folders, from, 0);
    if (done && !QDir().mkpath(folders.WorkDir()))
        done = site::Result::failure(
            QStringLiteral("The working folder %1 could not be made.").arg(folders.WorkDir()));
    if (!done)
        AbandonCreatingSite(folders);
    return done;
}

site::Result FinishCreatingSite(const site::Folders& folders, int number, const QString& name) {
    site::Result done = WriteSiteRecord(folders, number, name);
    if (done)
        done = site::SyncFileSystemOf(folders.WorkDir());
    if (done)
        done = SetOpenSiteNumber(folders, number);
    if (done)
        done = RemoveJournal(folders);
    if (!done)
        AbandonCreatingSite(folders);
    return done;
}

void AbandonCreatingSite(const site::Folders& folders) {
    const std::optional<Journal> journal = ReadJournal(folders);
    if (!journal || journal->kind != Journal::Kind::Create)
        return;
    const LibraryLayout layout(folders);
    if (journal->to > 0)
        (void)RemoveTree(withoutSlash(layout.siteDir(journal->to)), layout.trashDir);
    if (CarryOutSwitch(folders, 0, journal->from))
        (void)RemoveJournal(folders);
}

} // namespace library
