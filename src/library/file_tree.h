#pragma once

#include "site/result.h"

#include <QDateTime>
#include <QString>

namespace library {

// Whole folders of the site, kept and brought back cheaply: a kept copy shares every file with
// the folder by a hard link (a copy where the file system cannot link), which is safe because
// nothing writes into an existing file of the site in place (site/atomic_file.h). Temporary
// files of cut-off writes are never taken along.

// Makes target a link to source (a copy where no link can be made), replacing it whole.
[[nodiscard]] site::Result LinkOrCopyFile(const QString& source, const QString& target);

// Makes target (which must not exist) a tree of links to the files of source.
[[nodiscard]] site::Result LinkTree(const QString& source, const QString& target);

// Makes target hold exactly what source holds: files that differ are replaced by links to the
// source's, files and folders source lacks are removed. Safe to run again after a crash.
[[nodiscard]] site::Result MirrorTree(const QString& source, const QString& target);

// Removes path, a folder or a file, out of sight at once: it is first renamed into trash (a
// folder on the same file system) and then deleted, so a crash never leaves half of it where
// it was. Removing what does not exist succeeds.
[[nodiscard]] site::Result RemoveTree(const QString& path, const QString& trash);

// The newest modification time of the files in folder, its sub-folders included.
QDateTime NewestFileTime(const QString& folder);

} // namespace library
