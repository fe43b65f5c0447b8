#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QString>

namespace library {

// A site in one file: a zip (any zip tool opens it) holding "tavo-backup.ini" (what it is and
// the site's name), "store.ini" (the settings store of the site without its passwords) and
// "work/" (every page, picture and design file of the working folder, byte for byte).
// Restored on any machine it gives the same pages, page table and settings; the passwords are
// asked for again when they are needed.

// Writes the open site into file, replacing file whole or not at all.
[[nodiscard]] site::Result BackUpSite(const site::Folders& folders, const QString& file);

// Adds the site in file to the library as a new site and opens it; the open site is kept in
// the library, as with New Site. Everything in the file is checked before it is used: a file
// that is no backup, a name that would lead out of the new site's folder or is a link, and
// sizes beyond the limits are refused with a message, and nothing is written outside the new
// site's folder.
[[nodiscard]] site::Result RestoreSiteFromFile(site::SiteState& state, const site::Folders& folders,
                                               const QString& file);

// Whether the open site was restored from a backup, which left its passwords out: only such a
// site is asked for them (another may have its address on the service and no account password).
bool RestoredWithoutPasswords(const site::Folders& folders);

// The limits of a backup: no site made here comes near them.
inline constexpr qint64 MaxBackupFileBytes = 64LL << 20;
inline constexpr qint64 MaxBackupTotalBytes = 1LL << 30;
inline constexpr qint64 MaxBackupEntries = 100000;

} // namespace library
