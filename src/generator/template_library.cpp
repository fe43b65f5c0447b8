/*
 * Maps the site's chosen gallery index to a template folder, reports a missing design, and builds
 * the gallery's thumbnails. Each screenshot is placed on a three-column grid and given a faded
 * mirrored copy. Gallery indexes are positions in TemplateFolderNumbers, not folder numbers.
 */
#include "generator/template_library.h"

#include <QDir>

namespace generator {

namespace {

site::Result missingDesign(const QString& which) {
    return site::Result::failure(
        QStringLiteral("The design this site was made with is missing: %1 is not in the "
                       "installation. Nothing has been changed. Install the program again to "
                       "bring the design back, or choose another design for the site.")
            .arg(which));
}

} // namespace

QString SelectedTemplateFolder(const site::SiteState& state, const site::Folders& folders) {
    // A recorded missing folder wins over any index, so no folder is returned until
    // SelectGalleryEntry clears it.
    if (state.MissingTemplateFolder > 0)
        return {};
    const QList<int> numbers = site::TemplateFolderNumbers(folders);
    const int k = state.SelectedTemplateIndex;
    if (k < 0 || k >= numbers.size())
        return {};
    // k is a position in the list, not a folder number: with numbers {1, 3, 4} and k = 1, the
    // folder is number 3's.
    return site::TemplateFolder(folders, numbers.at(k));
}

site::Result FindSelectedTemplateFolder(const site::SiteState& state, const site::Folders& folders,
                                        QString* folder) {
    *folder = SelectedTemplateFolder(state, folders);
    if (!folder->isEmpty())
        return site::Result::success();
    if (state.MissingTemplateFolder > 0)
        return missingDesign(QStringLiteral("the folder %1")
                                 .arg(QDir::toNativeSeparators(
                                     site::TemplateFolder(folders, state.MissingTemplateFolder))));
    return missingDesign(
        QStringLiteral("design number %1 of the gallery").arg(state.SelectedTemplateIndex + 1));
}

site::Result CheckSiteDesign(const site::SiteState& state, const site::Folders& folders) {
    QString folder;
    return FindSelectedTemplateFolder(state, folders, &folder);
}

QString NoDesignChosenMessage() {
    return QStringLiteral("Please choose a design: click its picture.");
}

site::Result SelectGalleryEntry(site::SiteState& state, const site::Folders& folders, int k) {
    if (k < 0 || k >= site::TemplateFolderNumbers(folders).size())
        return site::Result::failure(
            QStringLiteral("There is no design template number %1 in the gallery.").arg(k));
    state.SelectedTemplateIndex = k;
    state.MissingTemplateFolder = 0;
    return site::Result::success();
}

GalleryEntry MakeGalleryEntry(int folderNumber, int galleryIndex, QSize screenshotSize) {
    const int column = galleryIndex % 3;
    const int row = galleryIndex / 3;
    // Example: a 200 x 150 screenshot at index 4 sits in column 1, row 1, so left = 275 + 20 = 295
    // and top = 225 + 20 = 245.
    return {folderNumber, (screenshotSize.width() + 75) * column + 20,
            (screenshotSize.height() + 75) * row + 20};
}

QImage MakeThumbnailReflection(const QImage& screenshot) {
    QImage reflection = screenshot.convertToFormat(QImage::Format_RGB888).mirrored(false, true);
    const int fadedRows = std::min(51, reflection.height());
    // RGB888 has three bytes per pixel; only those bytes are changed, not any padding at the end
    // of the row.
    const int bytesPerRow = reflection.width() * 3;
    for (int y = 0; y < fadedRows; ++y) {
        uchar* bytes = reflection.scanLine(y);
        for (int i = 0; i < bytesPerRow; ++i) {
            const int v = bytes[i] * (50 - y) / 50 + 255 * y / 50;
            // Row y blends towards white by y/50 and is then averaged with 255, so even row 0 is
            // half-way there: a byte of 0 becomes 127, and row 50 is all 255.
            bytes[i] = uchar((v + 255) / 2);
        }
    }
    return reflection;
}

std::vector<GalleryItem> BuildGalleryItems(const site::Folders& folders) {
    std::vector<GalleryItem> items;
    const QList<int> numbers = site::TemplateFolderNumbers(folders);
    for (const int n : numbers) {
        QImage screenshot(site::TemplateFolder(folders, n) + QStringLiteral("ss.png"));
        // Templates after an unreadable screenshot get no item, even when their own screenshots
        // would load.
        if (screenshot.isNull())
            break;
        screenshot = screenshot.convertToFormat(QImage::Format_RGB888);
        const GalleryEntry entry = MakeGalleryEntry(n, int(items.size()), screenshot.size());
        items.push_back({entry, screenshot, MakeThumbnailReflection(screenshot)});
    }
    return items;
}

} // namespace generator
