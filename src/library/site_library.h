#pragma once

#include "library/site_records.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QString>
#include <functional>

namespace library {

// The library of sites, as the start screen and "tavo sites", "site open", "site delete" use
// it. Every site the person made or brought back is kept: the open one where the program works
// on it (the working folder and the settings store), the others in the library, each whole.

// Opens stored site n: the open site is kept as a version, put into the library whole, and n
// brought out; state is loaded afresh. Opening the open site changes nothing.
[[nodiscard]] site::Result OpenSite(site::SiteState& state, const site::Folders& folders, int n);

// Removes stored site n with its versions. Refused for the open site.
[[nodiscard]] site::Result DeleteSite(const site::Folders& folders, int n);

// Makes a new site in the library and opens it (New Site, login, restoring a backup): the open
// site is kept as a version under what and put into the library whole, then make builds the
// new site in the emptied working folder and store from a fresh state that keeps only the
// account of the site before. On success the new site is open under name and state is it; on a
// failure (or a crash) the new site goes and the earlier site is open again, state unchanged.
[[nodiscard]] site::Result
CreateSiteInLibrary(site::SiteState& state, const site::Folders& folders, const QString& name,
                    const QString& what, const std::function<site::Result(site::SiteState&)>& make);

QString OpenSiteCannotBeDeletedMessage();

} // namespace library
