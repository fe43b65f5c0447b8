#include "editor/ui/region_overlay.h"

#include "browser/web_browser.h"
#include "ui/component_names.h"
#include "ui/shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWebEnginePage>

namespace {
constexpr int HoverTickMs = 10;
constexpr int DragEndTickMs = 100;
constexpr int FrameOutside = 4;
} // namespace

RegionOverlay::RegionOverlay(Shell& shell, WebBrowser* view, QScrollArea* box,
                             QComboBox* pageSelector)
    : QWidget(box->viewport()), shell_(shell), view_(view), box_(box), pageSelector_(pageSelector),
      pictures_(LoadOverlayPictures(shell.folders().appDataDir)) {
    setObjectName(component::Form3);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    Timer9.setObjectName(component::Timer9);
    Timer9.setInterval(HoverTickMs);
    connect(&Timer9, &QTimer::timeout, this, &RegionOverlay::Timer9Timer);
    Timer9.start();
    Timer12.setObjectName(component::Timer12);
    Timer12.setInterval(DragEndTickMs);
    connect(&Timer12, &QTimer::timeout, this, &RegionOverlay::Timer12Timer);
    // The window tells of every move, whoever moves it (the title drag, the window manager).
    window()->installEventFilter(this);
    // The page lays itself out again after the view's size changes, and whenever a picture or
    // a font arrives: the regions measured before no longer hold.
    connect(view_->page(), &QWebEnginePage::contentsSizeChanged, this,
            &RegionOverlay::InvalidateRegionRects);
}

bool RegionOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Move && !Timer12.isActive())
        Timer12.start();
    return QWidget::eventFilter(watched, event);
}

void RegionOverlay::Timer12Timer() {
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    Timer12.stop();
    InvalidateRegionRects();
}

void RegionOverlay::ComputeRegionRects() {
    // Cleared first: a change of layout told while the page answers keeps the table stale.
    stale_ = false;
    table_ = ::ComputeRegionRects(*view_);
    // A page not yet laid out at the view's width (just after a resize) gives the regions of
    // its former width; they are asked again at the next tick. The margin allows for a
    // scroll bar of the page's own.
    constexpr int ScrollBarAllowance = 24;
    if (view_->page()->contentsSize().width() + ScrollBarAllowance < view_->width()) {
        stale_ = true;
        lastCursor_ = {-1, -1};
    }
}

void RegionOverlay::InvalidateRegionRects() {
    // The frame may no longer fit what it covered: the next tick places it afresh.
    HideOverlay();
    stale_ = true;
    lastCursor_ = {-1, -1};
}

int RegionOverlay::hoveredRegionNumber() const {
    return HoveredRegion >= 0 && HoveredRegion < int(table_.size())
               ? table_[size_t(HoveredRegion)].RegionNumber
               : 0;
}

void RegionOverlay::Timer9Timer() {
    if (shell_.overlayShown() || (allowed_ && !allowed_()))
        return;
    // Positions in the box's visible part; the table's are the document's, which lies where the
    // box has scrolled the view (and a page too tall for the view scrolls within it).
    QWidget* port = box_->viewport();
    const QPoint cursor = QCursor::pos();
    const QPoint documentOrigin =
        view_->mapTo(port, QPoint(0, 0)) - view_->page()->scrollPosition().toPoint();
    // The point of the page under the pointer changes when either moves: a wheel turned with a
    // still pointer brings another region under it.
    if (cursor == lastCursor_ && documentOrigin == lastOrigin_)
        return;
    if (QApplication::activeWindow() != window() ||
        (pageSelector_ && pageSelector_->view()->isVisible()))
        return;
    lastCursor_ = cursor;
    lastOrigin_ = documentOrigin;
    if (stale_)
        ComputeRegionRects();
    const QPoint at = port->mapFromGlobal(cursor);
    const QRect box = port->rect();
    const bool inBox =
        box.left() < at.x() && at.x() < box.right() && box.top() < at.y() && at.y() < box.bottom();
    const QPoint p = at - documentOrigin;
    for (int i = 0; inBox && i < int(table_.size()); ++i) {
        const RegionRect& r = table_[size_t(i)];
        if (r.Left < p.x() && p.x() < r.Right && r.Top < p.y() && p.y() < r.Bottom) {
            const QPoint frameAt(r.Left + documentOrigin.x() - FrameOutside,
                                 r.Top + documentOrigin.y() - FrameOutside);
            if (i == HoveredRegion && frameAt == shownAt_)
                return;
            HoveredRegion = i;
            shownAt_ = frameAt;
            ShowRegionOverlay(frameAt.x(), frameAt.y(), r.Right - r.Left + FrameOutside,
                              r.Bottom - r.Top + FrameOutside);
            return;
        }
    }
    if (isVisible())
        view_->setFocus();
    HideOverlay();
}

void RegionOverlay::HideOverlay() {
    hide();
    HoveredRegion = -1;
}

void RegionOverlay::ShowRegionOverlay(int x, int y, int w, int h) {
    const QRect frame = RegionOverlayGeometry(QRect(x, y, w, h), box_->viewport()->rect());
    if (frame.width() <= 0 || frame.height() <= 0) {
        hide();
        return;
    }
    picture_ = ComposeRegionOverlay(frame.size(), pictures_);
    setGeometry(frame);
    show();
    raise();
    update();
}

void RegionOverlay::paintEvent(QPaintEvent*) {
    // Drawn over the page the view has already painted beneath: its alpha lets the page through.
    QPainter(this).drawImage(0, 0, picture_);
}

void RegionOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit regionClicked(hoveredRegionNumber());
}
