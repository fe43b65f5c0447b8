#pragma once

#include "site/folders.h"
#include "site/result.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace library {

// The library's records of its sites: which one is open, the numbers given so far (a site's
// number is kept for its life and never given again), and each site's name and dates.

// The open site's number, 0 when no site is open.
int OpenSiteNumber(const site::Folders& folders);

// Whether the store or the working folder holds a site, known to the library or not.
bool HasOpenSiteContent(const site::Folders& folders);

// The open site's number. A site the library does not know yet (made before the library
// existed) is given one now, named after its short name; 0 when there is no site at all.
[[nodiscard]] site::Result EnsureOpenSiteNumber(const site::Folders& folders, int* number);

// A number for a new site, never given before.
[[nodiscard]] site::Result NewSiteNumber(const site::Folders& folders, int* number);

[[nodiscard]] site::Result SetOpenSiteNumber(const site::Folders& folders, int number);

// Writes site n's record: its name and when it was made; the dates are now.
[[nodiscard]] site::Result WriteSiteRecord(const site::Folders& folders, int n,
                                           const QString& name);

// One site of the library as the start screen and "tavo sites" show it.
struct SiteSummary {
    int number = 0;
    QString name;
    int pages = 0;
    bool open = false;
    QDateTime lastChanged;
    QDateTime lastUsed;
    int templateFolder = 0; // the design's folder number; 0 when not known
};

// The open site first, then the stored ones from the most recently used.
std::vector<SiteSummary> ListSites(const site::Folders& folders);

// When the open site last changed: its newest page, picture or stored value.
QDateTime OpenSiteLastChanged(const site::Folders& folders);

// "There is no site N."
QString NoSuchSiteMessage(int n);

} // namespace library
