#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/store_file.h"

#include <QString>

namespace library {

// Where the site library keeps everything, beside the working folder in the per-user data
// folder (one file system, so moving a site in or out is a rename):
//
//   library/library.ini           Open (the open site's number, 0 for none), NextNumber
//   library/journal.ini           the operation under way, if any (site_operation.h)
//   library/undo/                 what an operation without a kept version rolls back to
//   library/trash/                what is being removed
//   library/sites/N/site.ini      Name, Created, LastUsed, LastChanged of site N
//   library/sites/N/work/         a stored site's working folder (the open one's is WorkDir)
//   library/sites/N/store.ini     a stored site's settings store (the open one's is the store)
//   library/sites/N/versions/V/   kept version V of site N: version.ini (Time, What), work/
//                                 and store.ini, as the site was
//
// Everything the settings store holds belongs to the open site: a stored site takes the whole
// file along, and a new site starts from an empty store.
struct LibraryLayout {
    explicit LibraryLayout(const site::Folders& folders);

    QString root;        // library/
    QString libraryFile; // library/library.ini
    QString journalFile;
    QString undoDir;
    QString trashDir;

    QString siteDir(int n) const;
    QString siteInfo(int n) const;
    QString siteWork(int n) const;
    QString siteStore(int n) const;
    QString versionsDir(int n) const;
    QString versionDir(int n, int v) const;
};

// The small INI files of the library: one value, and the whole file written anew.
QString ReadInfo(const QString& path, std::string_view name);
int ReadInfoNumber(const QString& path, std::string_view name);
[[nodiscard]] site::Result WriteInfo(const QString& path, const site::StoreFile::NewValues& values);
// Changes the given values and keeps the others.
[[nodiscard]] site::Result UpdateInfo(const QString& path,
                                      const site::StoreFile::NewValues& values);

// The store's values that are secrets: left out of a backup, kept as they are when a version
// is restored.
bool IsSecretStoreValue(std::string_view name);

} // namespace library
