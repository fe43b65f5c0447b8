#pragma once

#include <QString>

namespace editor {

// A web address as a person types it: often without its scheme ("www.example.com"), which a
// page would take for a file of the site.

// "http://" in front of an address that does not start with a scheme and "://".
QString WithWebScheme(const QString& address);

// An external link's target: the address trimmed, with "http://" in front unless it starts with
// a scheme ("https://", "mailto:", "tel:") or points into the site ("/", "#", "?").
QString ExternalLinkTarget(const QString& address);

} // namespace editor
