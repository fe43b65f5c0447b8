/*
 * Shows a modal box with one OK button, blocking in exec until it is dismissed. The two public
 * functions differ only in the icon.
 */
#include "ui/message_box.h"
#include "ui/component_names.h"

#include <QMessageBox>

namespace {

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Tavo Website Builder"), text, QMessageBox::Ok, parent);
    // The fixed object name lets the box be found by its component name.
    box.setObjectName(component::MessageBox);
    box.exec();
}

} // namespace

void ShowInformationMessage(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Information, text);
}

void ShowErrorMessage(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Critical, text);
}
