// The window's own frame: dragging by the title area, the resize grip, filling the work
// area and back, minimise and close.
#include "shell/main_window.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

// Mouse events on the grip resize the window; those on any other watched widget drag it. A grip
// press records the pointer and window size and starts Timer1, which polls the pointer. The
// release clears resizing_, so the next tick stops the timer, and lays the window out once more.
// Non-mouse events go to the base filter.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return QWidget::eventFilter(watched, event);
    if (watched == grip_) {
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            resizeStartCursor_ = QCursor::pos();
            resizeStartSize_ = size();
            resizing_ = true;
            Timer1->start();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            resizing_ = false;
            FormResize();
            return true;
        }
        return false;
    }
    // The title area and the pictures on it move the window.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            startTitleDrag(static_cast<QWidget*>(watched), mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (dragging_)
            move(mouse->globalPosition().toPoint() - dragOffset_);
        // Moves are eaten only while a drag of our own runs.
        return dragging_;
    case QEvent::MouseButtonRelease:
        if (dragging_ && mouse->button() == Qt::LeftButton) {
            dragging_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TForm1::startTitleDrag(QWidget* source, const QPoint& globalPos) {
    // While the window fills the work area it stays put.
    if (FillsWorkArea)
        return;
    // The window manager moves the window where it can; elsewhere we follow the pointer.
    QWindow* handle = windowHandle();
    // When startSystemMove succeeds the window manager does the moving and dragging_ stays false.
    if (handle && handle->startSystemMove())
        return;
    source->grabMouse();
    source->releaseMouse();
    dragging_ = true;
    // Offset of the press from the window's corner: a press at (300, 60) on a window at (100, 50)
    // gives (200, 10), so the pointer at (350, 80) moves the window to (150, 70).
    dragOffset_ = globalPos - pos();
}

void TForm1::Timer1Timer() {
    if (!resizing_) {
        Timer1->stop();
        return;
    }
    const QPoint moved = QCursor::pos() - resizeStartCursor_;
    // Size from the press plus the pointer's travel: 1200 x 700 and a move of (+30, -20) gives
    // 1230 x 680; FormResize keeps it at least 1156 x 640.
    resize(resizeStartSize_.width() + moved.x(), resizeStartSize_.height() + moved.y());
}

void TForm1::Image16Click() {
    FillsWorkArea = !FillsWorkArea;
    const bool frameShown = !FillsWorkArea;
    if (FillsWorkArea) {
        // Bounds are kept so the second click restores them; with no screen at all a fixed
        // rectangle is used as the work area.
        savedBounds_ = geometry();
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect work = s ? s->availableGeometry() : QRect(0, 0, 1202, 617);
        setGeometry(work.left(), work.top(), work.width() + 1, work.height() + 1);
    } else {
        setGeometry(savedBounds_);
    }
    // The grip, border lines and corners show only in the framed state; applyWindowShape then
    // drops or restores the rounded mask.
    grip_->setVisible(frameShown);
    for (QWidget* line : borderLines_)
        line->setVisible(frameShown);
    for (QLabel* corner : corners_)
        corner->setVisible(frameShown);
    applyWindowShape();
    FormResize();
}

void TForm1::Image15Click() {
    showMinimized();
}
void TForm1::Image17Click() {
    close();
}
