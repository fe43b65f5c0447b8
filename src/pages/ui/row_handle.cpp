/*
 * A focusable, transparent grip that turns mouse presses, moves and releases into signals carrying
 * its row and the global pointer position. It turns Alt+Up and Alt+Down into a move request and
 * draws nothing but a focus ring.
 */
#include "pages/ui/row_handle.h"

#include "ui/shell_palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

RowHandle::RowHandle(QWidget* parent, int row) : QWidget(parent), row_(row) {
    setCursor(Qt::SizeAllCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void RowHandle::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // Transparent otherwise: the ring shows which row the keyboard is on.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ShellPalette::Accent, 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void RowHandle::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    // Only Alt on its own counts; with Shift or Control also held, the key goes to QWidget's
    // default handling. Up asks to move by -1 and Down by +1.
    if ((up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::AltModifier) {
        emit moveAsked(row_, up ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void RowHandle::mousePressEvent(QMouseEvent* event) {
    // held_ ignores a second press before the release, so each drag starts once.
    if (event->button() != Qt::LeftButton || held_)
        return;
    held_ = true;
    emit pressed(row_, event->globalPosition().toPoint());
}

void RowHandle::mouseMoveEvent(QMouseEvent* event) {
    // Moves are passed on only between a left press and its release.
    if (held_)
        emit dragged(event->globalPosition().toPoint());
}

void RowHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_)
        return;
    held_ = false;
    emit released(event->globalPosition().toPoint());
}
