/*
 * Keeps the keyboard on the overlay while it is visible. An application-wide event filter catches
 * key events for the overlay's window and swallows those aimed at widgets beneath the overlay,
 * pulling focus back onto it. Tab and Shift+Tab cycle over the overlay's visible, enabled
 * tab-focus children, and Enter and Escape become the confirm and cancel functions given at
 * construction. Nothing is filtered while the overlay is hidden.
 */
#include "shell/overlay_keys.h"

#include "ui/accessible_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

OverlayKeys::OverlayKeys(QWidget* overlay, std::function<void()> confirm,
                         std::function<void()> cancel)
    : QObject(overlay), overlay_(overlay), confirm_(std::move(confirm)),
      cancel_(std::move(cancel)) {
    // As a child of the overlay it is deleted with it; the application-wide filter sees each key
    // before the widget it is sent to.
    qApp->installEventFilter(this);
}

bool OverlayKeys::onOverlay(const QWidget* w) const {
    return w == overlay_ || overlay_->isAncestorOf(w);
}

void OverlayKeys::moveFocus(bool forward) {
    QList<QWidget*> chain;
    for (QWidget* w : overlay_->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            chain << w;
    if (chain.isEmpty()) {
        overlay_->setFocus();
        return;
    }
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    // Wraps round: with 4 controls, forward from index 3 gives 0 and backward from 0 gives (0 + 3)
    // % 4 = 3; with no focused control in the chain, forward starts at the first and backward at
    // the last.
    const qsizetype next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    chain[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool OverlayKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!overlay_->isVisible() || (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
                                   type != QEvent::ShortcutOverride))
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != overlay_->window())
        return false;
    if (!onOverlay(target)) {
        // A key a field on the overlay left unused travels up to the window: the field keeps
        // the keyboard.
        if (!onOverlay(QApplication::focusWidget()))
            overlay_->setFocus();
        return true;
    }
    // Releases and shortcut overrides on the overlay pass through untouched.
    if (type != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button or link clicks itself; a multi-line field takes its new line.
        if (IsAccessibleControl(target) || qobject_cast<QTextEdit*>(target) ||
            qobject_cast<QPlainTextEdit*>(target))
            return false;
        confirm_();
        return true;
    case Qt::Key_Escape:
        cancel_();
        return true;
    default:
        return false;
    }
}
