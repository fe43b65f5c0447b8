/*
 * Loads every button set's normal, hover and pressed pictures from numbered PNG files, dropping
 * alpha by converting to RGB32 before making each QPixmap.
 */
#include "ui/picture_sets.h"

#include <QImage>

namespace {

bool loadOpaque(QPixmap& into, const QString& path) {
    const QImage picture(path);
    if (picture.isNull())
        return false;
    into = QPixmap::fromImage(picture.convertToFormat(QImage::Format_RGB32));
    return true;
}

} // namespace

bool LoadPictureSets(PictureSets& sets, const QString& appDataDir) {
    for (int n = 1; n <= PictureSetCount; ++n) {
        // No separator is added: set 3 reads appDataDir + "3a.png", "3b.png" and "3c.png".
        const QString stem = appDataDir + QString::number(n);
        if (!loadOpaque(sets.NormalPictures[n], stem + QStringLiteral("a.png")) ||
            !loadOpaque(sets.HoverPictures[n], stem + QStringLiteral("b.png")) ||
            !loadOpaque(sets.PressedPictures[n], stem + QStringLiteral("c.png")))
            return false;
    }
    return true;
}
