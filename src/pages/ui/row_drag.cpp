/*
 * Moves a page list row by dragging. Start captures the row as a translucent picture and lays a
 * dashed placeholder and that picture over the PageRows widget. Step makes the picture follow the
 * pointer, moves the placeholder to the row under the picture's top and shifts the rows in between
 * through PageRows::PlaceRows. A 10 ms timer scrolls the list while the pointer is held past an
 * edge, then steps again. Drop takes a last step, removes the overlay and emits dropped, while
 * Cancel only removes the overlay. Start must come first, because Step, Drop and the timer do
 * nothing while no drag is active.
 */
#include "pages/ui/row_drag.h"

#include "pages/ui/page_rows.h"
#include "ui/component_names.h"
#include "ui/shell_palette.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr qreal ImageOpacity = 180.0 / 255.0;
constexpr qreal CornerRadius = 10; // an ellipse of 20 x 20 in each corner
// Pixels scrolled per step (10 ms) while the pointer is held past an edge of the list.
constexpr int ScrollStep = 12;

// Used to clip the drag picture, with the same radius as the placeholder's outline so that both
// have matching corners.
QPainterPath roundedRow(QSize size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), CornerRadius, CornerRadius);
    return path;
}

// The row as it looks now, translucent, with rounded corners.
QPixmap dragPicture(PageRows* rows, int row) {
    // Grabs only the row's rectangle at its built top, so the picture shows the row's controls as
    // they are drawn at that moment.
    const QPixmap captured = rows->grab(QRect(QPoint(0, rows->rowTop(row)), rows->rowSize()));
    QPixmap picture(captured.size());
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(roundedRow(picture.size()));
    p.setOpacity(ImageOpacity);
    p.drawPixmap(0, 0, captured);
    return picture;
}

QPixmap placeholderPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ShellPalette::Disabled, 1, Qt::DashLine));
    p.setBrush(QColor(0xE4, 0xE8, 0xEF));
    // Offset by half a pixel and made one pixel smaller so the one-pixel dashed pen falls on pixel
    // centres inside the pixmap instead of half outside it.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), CornerRadius,
                      CornerRadius);
    return picture;
}

QLabel* pictureOn(PageRows* rows, const QString& name, const QPixmap& picture) {
    auto* label = new QLabel(rows);
    label->setObjectName(name);
    // Mouse events pass through the label to the widgets beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

} // namespace

RowDrag::RowDrag(QScrollArea* area) : QObject(area), area_(area) {
    Timer3.setObjectName(component::Timer3);
    Timer3.setInterval(10);
    connect(&Timer3, &QTimer::timeout, this, &RowDrag::scrollStep);
}

int RowDrag::visibleTop() const {
    return area_->verticalScrollBar()->value();
}

int RowDrag::imageTopFor(QPoint globalPos) const {
    const int y = rows_->mapFromGlobal(globalPos).y() - GrabOffset;
    const int top = visibleTop();
    // std::max keeps bottom from falling below top when the viewport is shorter than a row,
    // because std::clamp needs its low bound not above its high one. For example, scrolled to 300
    // with a 400-pixel viewport, the image top stays within 300 to 649.
    const int bottom = std::max(top, top + area_->viewport()->height() - PageRows::RowHeight);
    return std::clamp(y, top, bottom);
}

void RowDrag::Start(PageRows* rows, int d, QPoint globalPos) {
    if (active_ || !rows || d < 0 || d >= rows->rowCount())
        return;
    rows_ = rows;
    active_ = true;
    DraggedRow = d;
    DropRow = d;
    // Keeps the pointer's offset into the row, so the image does not jump to put its top under the
    // pointer.
    GrabOffset = rows->mapFromGlobal(globalPos).y() - rows->rowTop(d);
    pointer_ = globalPos;

    // The row is captured before the placeholder covers it.
    const QPixmap picture = dragPicture(rows, d);
    placeholder_ = pictureOn(rows, component::DropPlaceholder, placeholderPicture(rows->rowSize()));
    placeholder_->move(0, rows->rowTop(d));
    placeholder_->show();
    placeholder_->raise();
    image_ = pictureOn(rows, component::DragImage, picture);
    image_->setCursor(Qt::SizeAllCursor);
    image_->move(0, rows->rowTop(d));
    image_->show();
    // Raised after the placeholder, so the image is drawn above it.
    image_->raise();
    Timer3.start();
}

void RowDrag::Step(QPoint globalPos) {
    if (!active_ || !rows_)
        return;
    pointer_ = globalPos;
    const int top = imageTopFor(globalPos);
    image_->move(0, top);
    // The drop row is the row whose picture the image's top lies on; between rows the last
    // drop row holds.
    const int t = top / PageRows::RowPitch;
    // For example, a top of 150 gives t = 2; row 2 starts at 142, and 150 - 142 = 8 lies within
    // the 51-pixel picture, so row 2 becomes the drop row. A top of 200 gives 58, which is inside
    // the gap, so nothing changes.
    if (t >= rows_->rowCount() || top - rows_->rowTop(t) > PageRows::RowHeight)
        return;
    placeholder_->move(0, rows_->rowTop(t));
    if (t == DropRow)
        return;
    const int d = DraggedRow;
    rows_->HideRow(d);
    DropRow = t;
    // PlaceRows first puts every row back, so only the range between the dragged row and the drop
    // row ends up shifted. That range moves up when dragging down and down when dragging up, and
    // returning to d restores the built layout.
    if (d < t)
        rows_->PlaceRows(d + 1, t, -PageRows::RowPitch);
    else if (t < d)
        rows_->PlaceRows(t, d - 1, PageRows::RowPitch);
    else
        rows_->PlaceRows(0, -1, 0);
}

void RowDrag::scrollStep() {
    if (!active_ || !rows_)
        return;
    QScrollBar* bar = area_->verticalScrollBar();
    const int y = rows_->mapFromGlobal(pointer_).y() - GrabOffset;
    const int top = visibleTop();
    const int bottom = top + area_->viewport()->height() - PageRows::RowHeight;
    // Scrolls only while the bar can still move that way; otherwise the tick does nothing.
    if (y < top && bar->value() > bar->minimum())
        bar->setValue(bar->value() - ScrollStep);
    else if (y > bottom && bar->value() < bar->maximum())
        bar->setValue(bar->value() + ScrollStep);
    else
        return;
    // Steps again with the unchanged pointer so the image and the drop row follow the rows that
    // scrolled beneath it.
    Step(pointer_);
}

void RowDrag::Drop(QPoint globalPos) {
    if (!active_)
        return;
    // A last step at the release position settles the drop row.
    Step(globalPos);
    const int d = DraggedRow;
    const int t = DropRow;
    Cancel();
    // Emitted after Cancel, so the handler finds active() false and the image and placeholder
    // already deleted.
    emit dropped(d, t);
}

void RowDrag::Cancel() {
    Timer3.stop();
    active_ = false;
    // Both labels are children of the rows widget, so if that widget was destroyed first, their
    // QPointers are null and these deletes do nothing.
    delete image_;
    delete placeholder_;
}
