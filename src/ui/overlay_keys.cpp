#include "ui/overlay_keys.h"

#include "ui/accessible_controls.h"
#include "ui/dialog_card.h"
#include "ui/overlay.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// An editable box of values (the font size), or its text field.
bool takesTypedValues(const QWidget* w) {
    for (const QWidget* at : {w, static_cast<const QWidget*>(w->parentWidget())})
        if (const auto* box = qobject_cast<const QComboBox*>(at); box && box->isEditable())
            return true;
    return false;
}
// A focused button or link clicks itself; a multi-line field takes its new line; a box of
// typed values takes what was typed.
bool keepsEnter(const QWidget* w) {
    return w && (IsAccessibleControl(w) || qobject_cast<const QTextEdit*>(w) ||
                 qobject_cast<const QPlainTextEdit*>(w) || takesTypedValues(w));
}

} // namespace

OverlayKeys::OverlayKeys(Overlay& overlay) : QObject(&overlay), overlay_(overlay) {
    qApp->installEventFilter(this);
}

QWidget* OverlayKeys::focusArea() const {
    if (DialogCard* top = overlay_.topCard())
        return top;
    return &overlay_;
}

void OverlayKeys::moveFocus(bool forward) {
    QWidget* area = focusArea();
    QList<QWidget*> chain;
    for (QWidget* w : area->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            chain << w;
    if (chain.isEmpty()) {
        area->setFocus();
        return;
    }
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    const qsizetype next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    chain[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool OverlayKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!overlay_.isVisible() || (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
                                  type != QEvent::ShortcutOverride))
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != overlay_.window())
        return false;
    QWidget* area = focusArea();
    if (!(target == area || area->isAncestorOf(target))) {
        // A key a field of the top card left unused travels up to the window: the field keeps
        // the keyboard. Anything else beneath the top card never sees a key.
        QWidget* focused = QApplication::focusWidget();
        if (!(focused == area || area->isAncestorOf(focused)))
            area->setFocus();
        return true;
    }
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
        // The key travels up from the focused field when the field leaves it unused: the field
        // decides.
        if (keepsEnter(target) || keepsEnter(QApplication::focusWidget()))
            return false;
        overlay_.ConfirmTop();
        return true;
    case Qt::Key_Escape:
        overlay_.EscapeTop();
        return true;
    default:
        return false;
    }
}
