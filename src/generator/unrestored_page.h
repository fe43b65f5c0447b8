#pragma once

#include <QString>

namespace generator {

// A page the login could not bring back from the hosting service (its text is not kept there,
// or could not be fetched): its file holds the design's own page with this mark, and no publish
// sends it, so its published version stays as it is, until the page is edited and saved.

// The mark as written into the page file, after everything else.
QString UnrestoredPageMark();
bool IsUnrestoredPage(const QString& pageText);
QString WithUnrestoredMark(const QString& pageText);
QString WithoutUnrestoredMark(QString pageText);

} // namespace generator
