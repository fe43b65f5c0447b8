#pragma once

#include "editor/ui/region_overlay_picture.h"
#include "editor/ui/region_table.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QScrollArea;
class Shell;
class WebBrowser;

// The frame over the region under the pointer (Form3): a child widget of the scroll box's
// visible part, stacked over the edit view and clipped to the box, so the page shows through it
// without a compositing window manager. Hover tracking (Timer9) follows the pointer; a click on
// the frame asks for the region to be opened.
class RegionOverlay : public QWidget {
    Q_OBJECT
public:
    // view lies in box (ScrollBox5), which scrolls it.
    RegionOverlay(Shell& shell, WebBrowser* view, QScrollArea* box, QComboBox* pageSelector);

    // Rebuilds the table from the shown document.
    void ComputeRegionRects();
    // After every load and layout: the table is rebuilt when the pointer next moves (the
    // page answers no questions in the moments right after its load).
    void InvalidateRegionRects();
    // Places and shows the frame; x, y are coordinates of the box's visible part.
    void ShowRegionOverlay(int x, int y, int w, int h);
    // One hover-tracking tick.
    void Timer9Timer();
    // While the window is being dragged: once the mouse button is up, the frame is placed
    // afresh. (A resize or filling the work area lays the screen out, which does the same.)
    void Timer12Timer();
    void HideOverlay();

    // Tracking runs only while this holds (the editor screen without its preview).
    void setTrackingAllowed(std::function<bool()> allowed) { allowed_ = std::move(allowed); }

    const RegionTable& regionTable() const { return table_; }
    int hoveredRegion() const { return HoveredRegion; }
    // The region number the frame covers, 0 for none.
    int hoveredRegionNumber() const;

signals:
    void regionClicked(int regionNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Shell& shell_;
    WebBrowser* view_;
    QScrollArea* box_;
    QComboBox* pageSelector_;
    OverlayPictures pictures_;
    QImage picture_;
    RegionTable table_;
    int HoveredRegion = -1;
    bool stale_ = true;
    QPoint lastCursor_{-1, -1};
    QPoint lastOrigin_;
    // Where the frame of the hovered region was put, in the box's visible part.
    QPoint shownAt_;
    QTimer Timer9{this};
    QTimer Timer12{this};
    std::function<bool()> allowed_;
};
