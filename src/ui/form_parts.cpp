/*
 * Builds the parts of the settings screens: styled labels, text boxes with a refused look, text
 * links and transparent scroll areas. Each maker parents the new widget, names it and gives it a
 * style sheet built from the shell palette. SetFormEditRefused and FormEditRefused share the
 * "refused" dynamic property, which the text box's style sheet selects on. LinkLabel emits clicked
 * only for a left release inside itself.
 */
#include "ui/form_parts.h"

#include "ui/accessible_controls.h"
#include "ui/shell_palette.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>

namespace {

// Maps each kind to its own style sheet. The final empty return is reached only for a value
// outside the enum.
QString styleOf(FormText kind) {
    switch (kind) {
    case FormText::Heading:
        return QStringLiteral("color: %1; font-size: 20px; font-weight: bold;")
            .arg(ShellPalette::Text.name());
    case FormText::Subtitle:
        return QStringLiteral("color: %1; font-size: 13px;").arg(ShellPalette::TextMuted.name());
    case FormText::Caption:
        return QStringLiteral("color: %1; font-size: 13px; font-weight: bold;")
            .arg(ShellPalette::Text.name());
    case FormText::Hint:
        return QStringLiteral("color: %1; font-size: 12px;").arg(ShellPalette::TextMuted.name());
    case FormText::Error:
        return QStringLiteral("color: %1; font-size: 12px; font-weight: bold;")
            .arg(ShellPalette::Danger.name());
    case FormText::Warning:
        return QStringLiteral("color: #A15C00; font-size: 12px;");
    }
    return {};
}

} // namespace

QLabel* MakeFormText(QWidget* parent, const QString& objectName, const QString& text,
                     FormText kind) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setStyleSheet(styleOf(kind));
    // Plain text, so any markup characters in the caption show as typed instead of being read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    // Sizes the label to its text once. Later text changes do not resize it unless the caller
    // calls adjustSize again.
    label->adjustSize();
    return label;
}

QLineEdit* MakeFormEdit(QWidget* parent, const QString& objectName, int width,
                        const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->resize(width, 30);
    edit->setPlaceholderText(hint);
    // The hint is also the tool tip, because the placeholder vanishes as soon as the box holds
    // text.
    edit->setToolTip(hint);
    // The last rule matches the "refused" property that SetFormEditRefused sets, turning the text
    // and border red.
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { font-size: 13px; padding: 2px 6px; border: 1px solid %1;"
                       " border-radius: 4px; background: white; color: %2; }"
                       "QLineEdit:focus { border-color: %3; }"
                       "QLineEdit:disabled { background: %4; color: %5; }"
                       "QLineEdit[refused=\"true\"] { color: #FF0000; border-color: #FF0000; }")
            .arg(ShellPalette::CardLine.name(), ShellPalette::Text.name(),
                 ShellPalette::Accent.name(), ShellPalette::Toolbar.name(),
                 ShellPalette::TextMuted.name()));
    return edit;
}

void SetFormEditRefused(QLineEdit* edit, bool refused) {
    edit->setProperty("refused", refused);
    // The style sheet's property selector is applied again only on a new polish.
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
    edit->update();
}

// A box that was never marked has no such property, which reads as false.
bool FormEditRefused(const QLineEdit* edit) {
    return edit->property("refused").toBool();
}

LinkLabel::LinkLabel(QWidget* parent, const QString& objectName, const QString& text)
    : QLabel(text, parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: %1; text-decoration: underline; font-size: 12px;")
                      .arg(ShellPalette::Accent.name()));
    adjustSize();
    MakeAccessibleControl(this, QAccessible::Link);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Testing the release point means a press dragged off the link and released outside emits
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QScrollArea* MakeFormScrollBox(QWidget* parent, const QString& objectName) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's size. Content and viewport paint no background, so the
    // colour beneath shows through.
    area->setWidgetResizable(true);
    // The object-name selector limits the transparent background to the area itself, not its
    // descendants.
    area->setStyleSheet(QStringLiteral("#%1 { background: transparent; }").arg(objectName));
    auto* content = new QWidget;
    // For a box named "Prefs", the content is named "PrefsContent".
    content->setObjectName(objectName + QStringLiteral("Content"));
    content->setAutoFillBackground(false);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    return area;
}
