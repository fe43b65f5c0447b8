#pragma once

#include "site/folders.h"
#include "site/store_file.h"

#include <QString>
#include <vector>

// The numbering of a site's kept versions, beneath both the versions list and the operations
// that keep a version.

namespace library {

inline constexpr int MaxKeptVersions = 50;

// Site's version numbers, oldest first.
std::vector<int> VersionNumbers(const site::Folders& folders, int site);
// The values of a new version's version.ini.
site::StoreFile::NewValues VersionInfo(const QString& what);
int NextVersionNumber(const site::Folders& folders, int site);
// Drops site's oldest versions beyond MaxKeptVersions.
void PruneVersions(const site::Folders& folders, int site);

} // namespace library
