#pragma once

#include <QString>
#include <optional>

namespace publish {

// "Your site's address" as typed, in the form every page's address starts with: an http or
// https address ending in "/" ("www.example.com" becomes "https://www.example.com/"). Blank
// stays empty (no address); anything that is not a web address gives nothing.
std::optional<QString> NormaliseSiteAddress(const QString& typed);

QString InvalidSiteAddressMessage();

// The address a visitor reaches a page at: the site's own address for the home page "index",
// otherwise the page's file below it.
QString PageAddress(const QString& siteAddress, const QString& fileName);

} // namespace publish
