#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The frame laid over the region under the pointer: where it goes and what it looks like.

// The five pictures of the frame, with alpha: vertical edge, horizontal edge, large badge,
// base (cut, never stretched) and small badge.
struct OverlayPictures {
    QImage i1, i2, i3, i4, i5;
};
OverlayPictures LoadOverlayPictures(const QString& appDataDir);

// The frame for a region shown at region (4 pixels more on the left and top than the region,
// as hover tracking passes it), inside the visible box: 6 pixels taller, at least 28 tall,
// clipped to the box's top and bottom and cut at 1000 wide.
QRect RegionOverlayGeometry(const QRect& region, const QRect& box);

// The frame's picture of size: the base cut from its top-left corner, the two vertical and two
// horizontal edges, and the badge centred (the small one below 58 pixels of height).
QImage ComposeRegionOverlay(const QSize& size, const OverlayPictures& pictures);
