/*
 * Loads the frame's pictures, works out where the frame goes inside the visible box, and paints
 * the frame into a transparent image of exactly that size.
 */
#include "editor/ui/region_overlay_picture.h"

#include <QPainter>

namespace {
constexpr int ExtraHeight = 6;
constexpr int MinimumHeight = 28;
constexpr int MaximumWidth = 1000;
constexpr int SmallBadgeBelow = 58;
constexpr int Edge = 4;
} // namespace

OverlayPictures LoadOverlayPictures(const QString& appDataDir) {
    auto load = [&](const char* name) {
        // Premultiplied alpha matches the canvas they are drawn onto.
        return QImage(appDataDir + QLatin1String(name))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    return {load("i1.png"), load("i2.png"), load("i3.png"), load("i4.png"), load("i5.png")};
}

QRect RegionOverlayGeometry(const QRect& region, const QRect& box) {
    int top = region.y();
    int height = std::max(region.height() + ExtraHeight, MinimumHeight);
    const int boxBottom = box.y() + box.height();
    // Example: a box from 0 to 400 and a region at top 380, height 50: the height of 56 is cut to
    // 20; at top -10 instead it loses 10 pixels and starts at 0.
    if (top + height > boxBottom)
        height = boxBottom - top;
    if (top < box.y()) {
        height -= box.y() - top;
        top = box.y();
    }
    return QRect(region.x(), top, std::min(region.width(), MaximumWidth), height);
}

QImage ComposeRegionOverlay(const QSize& size, const OverlayPictures& p) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const int W = size.width();
    const int H = size.height();
    // Only the W by H corner of the base is copied; a frame larger than the base leaves the rest
    // transparent.
    painter.drawImage(0, 0, p.i4, 0, 0, W, H);
    painter.drawImage(0, 0, p.i1);
    painter.drawImage(W - Edge, Edge, p.i1);
    painter.drawImage(Edge, 0, p.i2);
    painter.drawImage(Edge, H - Edge, p.i2);
    // Example: a frame 40 high takes the small badge, one 58 or higher the large.
    const QImage& badge = H < SmallBadgeBelow ? p.i5 : p.i3;
    painter.drawImage(W / 2 - badge.width() / 2, H / 2 - badge.height() / 2, badge);
    return canvas;
}
