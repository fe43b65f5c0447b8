/*
 * Turns plain widgets into accessible controls whose role, selection and checked state are held in
 * dynamic properties on the widget. A custom accessible interface reads those properties back, and
 * names a control by its accessible name, then its tooltip, then a label's text. Space and Enter
 * go through one shared event filter, and both they and the interface's press action end in
 * ClickControl. ClickControl sends a left-button press and release to the widget's centre, unless
 * the widget is hidden, disabled or covered. MakeAccessibleControl must run before a widget is
 * treated as a control, since it sets the role and installs the factory and filter.
 */
#include "ui/accessible_controls.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The role property's presence alone marks a widget as a control, for both the factory and
// IsAccessibleControl.
const char* const RoleProperty = "tavoControlRole";
const char* const SelectedProperty = "tavoControlSelected";
const char* const CheckedProperty = "tavoControlChecked";
const char* const CoversProperty = "tavoCoversControls";

class AccessibleControl : public QAccessibleWidget {
public:
    // The role is stored as an int by MakeAccessibleControl and cast back here.
    explicit AccessibleControl(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Role(w->property(RoleProperty).toInt())) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (!widget()->toolTip().isEmpty())
                return widget()->toolTip();
            // A text link is named by its text.
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
            return {};
        // Falls back to the tooltip only when no description is set.
        case QAccessible::Description:
            return widget()->accessibleDescription().isEmpty() ? widget()->toolTip()
                                                               : widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Only page tabs report selection; the checked state is reported only once
        // SetAccessibleChecked has set the property.
        if (role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = widget()->property(SelectedProperty).toBool();
        }
        if (const QVariant checked = widget()->property(CheckedProperty); checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    QStringList actionNames() const override {
        // The press action comes first, ahead of the base class's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            ClickControl(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Returning null for other widgets leaves them to Qt's usual interfaces.
    if (w && w->property(RoleProperty).isValid())
        return new AccessibleControl(w);
    return nullptr;
}

// Space and Enter click the control that has the keyboard.
class ControlKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool clicks = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                            key->key() == Qt::Key_Enter;
        // Keys with any modifier except the keypad one pass through, so keypad Enter still clicks.
        if (!clicks || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // An auto-repeated key is swallowed without clicking, so holding the key gives one click.
        if (!key->isAutoRepeat())
            ClickControl(static_cast<QWidget*>(watched));
        return true;
    }
};

ControlKeys* controlKeys() {
    // Runs once: installs the factory, and parents the filter to the application so it lives as
    // long as the application. An application object must exist by the first call.
    static ControlKeys* keys = [] {
        QAccessible::installFactory(controlFactory);
        return new ControlKeys(QCoreApplication::instance());
    }();
    return keys;
}

// Later siblings are drawn above earlier ones.
bool covered(const QWidget* w) {
    // Walks from w up to the top-level widget, checking at each level the siblings after the
    // current widget.
    for (const QWidget* child = w; const QWidget* parent = child->parentWidget(); child = parent) {
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && above->isVisible() && above->property(CoversProperty).toBool() &&
                above->geometry().intersects(child->geometry()))
                return true;
        }
    }
    return false;
}

} // namespace

void MakeAccessibleControl(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(RoleProperty, int(role));
    controlKeys();
    // A label's text change may have made and kept its plain interface already, or the
    // control had another role before.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // A cached interface that is not ours, or has an older role, is deleted so the next query goes
    // through the factory with the current role.
    if (made && (!dynamic_cast<AccessibleControl*>(made) || made->role() != role))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    widget->setFocusPolicy(Qt::TabFocus);
    widget->installEventFilter(controlKeys());
}

bool IsAccessibleControl(const QWidget* widget) {
    return widget->property(RoleProperty).isValid();
}

void SetAccessibleSelected(QWidget* widget, bool selected) {
    widget->setProperty(SelectedProperty, selected);
}

void SetAccessibleChecked(QWidget* widget, bool checked) {
    // Skips unchanged values so no state-change event is sent; the first call always sets the
    // property.
    if (widget->property(CheckedProperty) == QVariant(checked))
        return;
    widget->setProperty(CheckedProperty, checked);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void MarkAsCovering(QWidget* widget) {
    widget->setProperty(CoversProperty, true);
}

void ClickControl(QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled() || covered(widget))
        return;
    // A press handler may delete the widget; the guard then skips the release.
    QPointer<QWidget> target(widget);
    // An 80x24 widget is clicked at (40, 12).
    const QPointF at(widget->width() / 2, widget->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}
