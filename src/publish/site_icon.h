#pragma once

#include "publish/site_file.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace publish {

// The site's icon, as the files a published site carries for browsers and phones and the links
// every published page's head gets to them.
struct SiteIcon {
    // "favicon.ico" (16, 32 and 48 pixels), "favicon-32x32.png", "apple-touch-icon.png" (180
    // pixels) and, drawn from the initials, "favicon.svg".
    QList<SiteFile> files;
    QString headLinks; // <link> tags, each on a line of its own
};

// Made from the picture the person chose or, when none was chosen, from the site's initials in
// the design's colour. The same site gives the same bytes every time, so a publish that
// changed nothing sends no icon again.
SiteIcon MakeSiteIcon(const site::SiteState& state, const site::Folders& folders);

// Where the chosen picture is kept with the site's files.
QString SiteIconPicturePath(const site::Folders& folders);
// Whether the person chose a picture for the icon of the site in this working folder.
bool HasChosenSiteIcon(const site::Folders& folders);
// Whether path (inside the published folder) is one of the icon's files.
bool IsSiteIconFile(const QString& path);
// Takes the picture at picturePath as the site's icon: its middle square, at most 512 pixels,
// kept as PNG. A file that is not a picture is refused.
site::Result ChooseSiteIcon(const site::Folders& folders, const QString& picturePath);
// The icon is drawn from the initials again.
site::Result UseInitialsForSiteIcon(const site::Folders& folders);

// Up to two letters or digits: the first of each of the first two words of the site's short
// name ("My-Site" gives "MS"), or of the home page's label when there is no name yet.
QString SiteInitials(const site::SiteState& state);
// The colour of the design's links (its style sheet's rule for "a"), the colour a visitor
// knows the site by; a calm blue when the design names none.
QColor DesignColour(const site::Folders& folders);
// The icon at size pixels square: the chosen picture when there is one, else the initials.
QImage DrawSiteIcon(const site::SiteState& state, const site::Folders& folders, int size);

} // namespace publish
