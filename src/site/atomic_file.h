#pragma once

#include "site/result.h"

#include <QByteArray>
#include <QString>

namespace site {

// How every file of the site reaches the disk. A write never cuts a file: the new bytes go to
// a temporary file beside it, every write and the close are checked, and only then is the
// temporary file renamed over the old one. A failed write leaves the old file as it was.
//
// The new file is always a new inode. Kept versions share unchanged files with the working
// folder by hard links, so nothing may ever write into an existing file of the site in place:
// write through these functions (or another writer that renames a finished file into place).

// When a write waits for the disk.
enum class WriteSync {
    // The bytes are synced to the disk before the file is replaced: a write on its own.
    Now,
    // Not synced one by one: for the many files of one operation on the whole site, which syncs
    // the file system once when it commits (see SiteOperation). Outside one, a crash of the
    // machine (not of the program) may cost the file's new bytes.
    Deferred,
};

// Replaces path with bytes, whole or not at all. A full disk is reported as
// DiskFullMessage(path); a path that is a symbolic link or not a regular file is refused and
// left alone. mode gives the new file's permissions; -1 keeps those of the file it replaces
// (a new file gets the usual ones).
[[nodiscard]] Result WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                         WriteSync sync = WriteSync::Now, int mode = -1);

// Copies source to target the same way: target is replaced whole or not at all.
[[nodiscard]] Result CopyFileAtomically(const QString& source, const QString& target,
                                        WriteSync sync = WriteSync::Now, int mode = -1);

// "There is not enough disk space to save PATH."
QString DiskFullMessage(const QString& path);

// Temporary files carry this in their names. One left behind was cut off by a crash or a kill;
// start-up removes it (RemoveTemporaryFiles).
inline constexpr char TemporaryFileMarker[] = ".tavo-tmp";
bool IsTemporaryFileName(const QString& fileName);

// Removes the temporary files left in folder and, with recursive, in its sub-folders.
void RemoveTemporaryFiles(const QString& folder, bool recursive);

// Syncs the file system that holds path (what WriteSync::Deferred left to do).
[[nodiscard]] Result SyncFileSystemOf(const QString& path);

} // namespace site
