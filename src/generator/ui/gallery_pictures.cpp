/*
 * Draws the gallery's tick picture at run time: a white-ringed green disc with a white check mark
 * painted over it with rounded caps, on a transparent 50 by 50 pixmap.
 */
#include "generator/ui/gallery_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor TickGreen{0x1F, 0x9D, 0x6B};

QPixmap Transparent(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap GalleryTickPicture() {
    QPixmap pixmap = Transparent(50, 50);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(TickGreen);
    // The 3 px pen straddles the circle's edge, so insetting by 2.5 keeps the ring inside the
    // pixmap: it spans 1 to 49 on each axis.
    p.drawEllipse(QRectF(2.5, 2.5, 45, 45));
    QPainterPath tick;
    tick.moveTo(14, 26);
    tick.lineTo(22, 34);
    tick.lineTo(37, 17);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pixmap;
}
