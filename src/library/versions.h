#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace library {

// Kept versions of a site: its files and store values as they were before an operation that
// replaced or removed content wholesale (another design, a deleted page, a login, a restored
// version, a new site, opening another site) and before each publish. They share unchanged
// files with the site and with each other by hard links, so a version costs little more than
// the files that changed. Each site keeps at most MaxKeptVersions (library/version_numbers.h);
// the oldest go first.

struct KeptVersion {
    int number = 0;
    QDateTime time; // UTC
    QString what;   // the operation it was kept before, e.g. "Delete Page about-us"
};

// The open site's versions, newest first.
std::vector<KeptVersion> ListVersions(const site::Folders& folders);

// Keeps the open site as it is now as a version listed under what. Nothing of the site changes.
[[nodiscard]] site::Result KeepSiteVersion(const site::Folders& folders, const QString& what);

// Brings back version number of the open site, its files and store values (the passwords stay
// as they are now); the state it replaces is kept as a version first. state is loaded afresh.
[[nodiscard]] site::Result RestoreVersion(site::SiteState& state, const site::Folders& folders,
                                          int number);

// "There is no version N."
QString NoSuchVersionMessage(int number);

} // namespace library
