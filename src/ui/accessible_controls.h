#pragma once

#include <QAccessible>

class QWidget;

// Makes widget a control that assistive technology sees and the keyboard reaches, whatever
// widget draws it (a picture button, a text link, a gallery thumbnail): it has role, is named
// by its accessible name (or else its hint, the tool tip, or else a label's text), is
// described by its hint, and has a press action that clicks it as the pointer does. Tab
// reaches it; Space and Enter click it.
void MakeAccessibleControl(QWidget* widget, QAccessible::Role role = QAccessible::Button);

bool IsAccessibleControl(const QWidget* widget);

// The control is the selected one of its row (the highlighted tab).
void SetAccessibleSelected(QWidget* widget, bool selected);

// The control is a toggle that is on or off (a formatting button).
void SetAccessibleChecked(QWidget* widget, bool checked);

// A left click in the middle of widget, as the pointer gives it. Refused for a control that
// is hidden, disabled or lies under the overlay.
void ClickControl(QWidget* widget);

// A widget that, while shown, covers the controls beneath it (the overlay): they cannot be
// clicked through assistive technology.
void MarkAsCovering(QWidget* widget);
