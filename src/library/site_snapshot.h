#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/store_file.h"

#include <QString>

namespace library {

// The open site as it is at one moment: its working folder (every file shared by a hard link,
// library/file_tree.h) and a copy of its settings store. Kept versions and the records an
// operation rolls back to are snapshots.
//
// A snapshot folder holds version.ini (what the caller gives, and whether the site had a working
// folder and a store), work/ and store.ini.

// Makes a snapshot of the open site in dir, which must not exist; it is built beside dir and
// renamed into place, so a crash leaves no half snapshot under that name.
[[nodiscard]] site::Result MakeSnapshot(const site::Folders& folders, const QString& dir,
                                        const site::StoreFile::NewValues& info);

// Brings the open site back to the snapshot in dir: the working folder holds exactly its files
// and the store its values. With keepSecrets the store's passwords stay as they are now. Safe
// to run again after a crash.
[[nodiscard]] site::Result RestoreSnapshot(const site::Folders& folders, const QString& dir,
                                           bool keepSecrets);

// The snapshot's version.ini.
QString SnapshotInfoFile(const QString& dir);

} // namespace library
