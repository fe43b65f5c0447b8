/*
 * Darkens a grab of the whole window into the overlay's backdrop by halving each colour channel of
 * every pixel.
 */
#include "ui/dimmed_picture.h"

#include <QPixmap>
#include <QWidget>

QImage HalveChannels(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The mask drops the bit each channel would shift into its neighbour, and the top byte is
        // set opaque, so 0xFF80C0FF becomes 0xFF40607F.
        for (int x = 0; x < out.width(); ++x)
            line[x] = 0xFF000000u | ((line[x] >> 1) & 0x007F7F7Fu);
    }
    return out;
}

QImage DimmedPictureOf(QWidget* window) {
    return HalveChannels(window->grab().toImage());
}
