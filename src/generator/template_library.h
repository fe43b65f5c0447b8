#pragma once

#include "site/design_folders.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <vector>

namespace generator {

// The folder of gallery entry SelectedTemplateIndex, or empty when no template has that index
// or the site's design is missing from the installation.
QString SelectedTemplateFolder(const site::SiteState& state, const site::Folders& folders);

// SelectedTemplateFolder, or, when there is none, a failure naming the missing design. Every
// operation that reads the design asks this before it changes anything.
site::Result FindSelectedTemplateFolder(const site::SiteState& state, const site::Folders& folders,
                                        QString* folder);
// The same when the folder itself is not wanted.
site::Result CheckSiteDesign(const site::SiteState& state, const site::Folders& folders);

// Makes gallery entry k the chosen template (a missing design is then forgotten); refused when
// there is no such entry. Nothing is saved: creating a site or applying the template does that.
site::Result SelectGalleryEntry(site::SiteState& state, const site::Folders& folders, int k);

// Said when the gallery shows no choice and the person presses Next or Save.
QString NoDesignChosenMessage();

// One thumbnail of the gallery grid: three columns, pitch of the screenshot size + 75.
struct GalleryEntry {
    int FolderNumber = 0;
    int ThumbLeft = 0;
    int ThumbTop = 0;
};

GalleryEntry MakeGalleryEntry(int folderNumber, int galleryIndex, QSize screenshotSize);

// The screenshot flipped top to bottom, its first 51 rows faded towards white.
QImage MakeThumbnailReflection(const QImage& screenshot);

// What the gallery shows per template: its entry, its screenshot and the reflection.
struct GalleryItem {
    GalleryEntry entry;
    QImage screenshot;
    QImage reflection;
};

// The gallery's items, built from each template's "ss.png". A screenshot that cannot be
// loaded ends the build there: the items before it stay.
std::vector<GalleryItem> BuildGalleryItems(const site::Folders& folders);

} // namespace generator
