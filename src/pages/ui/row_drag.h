#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class PageRows;
class QLabel;
class QScrollArea;

// Dragging a page list row to another place. While the button is held, a translucent image of
// the row follows the pointer up and down within the visible part of the list, a grey
// placeholder marks the row it would be dropped on, and the rows between move 71 pixels to
// make room; held at the list's top or bottom edge, the list scrolls. The release reports
// the dragged row and the drop row; the caller moves the page.
class RowDrag : public QObject {
    Q_OBJECT
public:
    explicit RowDrag(QScrollArea* area);

    bool active() const { return active_; }
    int draggedRow() const { return DraggedRow; }
    int dropRow() const { return DropRow; }
    QLabel* dragImage() const { return image_; }
    QLabel* placeholder() const { return placeholder_; }

    // The handle of row d has been pressed at globalPos.
    void Start(PageRows* rows, int d, QPoint globalPos);
    void Step(QPoint globalPos);
    void Drop(QPoint globalPos);
    // The rows are going away: the drag ends without a drop.
    void Cancel();

signals:
    void dropped(int draggedRow, int dropRow);

private:
    void scrollStep();
    int visibleTop() const;
    int imageTopFor(QPoint globalPos) const;

    QScrollArea* area_;
    QPointer<PageRows> rows_;
    QPointer<QLabel> image_;
    QPointer<QLabel> placeholder_;
    bool active_ = false;
    int DraggedRow = -1;
    int DropRow = -1;
    // The pointer's height above the handle's top when pressed.
    int GrabOffset = 0;
    QPoint pointer_;
    // Scrolls the list while the pointer is held past its top or bottom edge.
    QTimer Timer3;
};
