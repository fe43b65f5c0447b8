/*
 * Builds a read-only, click-focus-only text list inside a ListCard's fields area and fills it.
 * setContent sets the heading and sentence and joins the lines with newlines, and lines splits the
 * shown text back apart.
 */
#include "publish/ui/text_list_card.h"

#include "ui/shell_palette.h"

#include <QPlainTextEdit>

TextListCard::TextListCard(Overlay& overlay, const QString& objectName)
    : ListCard(overlay, objectName, QSize(600, 420)) {
    list_ = new QPlainTextEdit(fields());
    list_->setObjectName(objectName + QStringLiteral("List"));
    list_->setReadOnly(true);
    // The keyboard stays on the card's OK, so Enter confirms it.
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list_->setGeometry(listArea());
    list_->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: "
                                        "4px; font-size: 12px; color: %2; background: %3; }")
                             .arg(ShellPalette::CardLine.name(), ShellPalette::Text.name(),
                                  ShellPalette::Toolbar.name()));
}

void TextListCard::setContent(const QString& heading, const QString& sentence,
                              const QStringList& lines) {
    setHeading(heading, sentence);
    list_->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TextListCard::lines() const {
    // SkipEmptyParts drops blank lines, so a list set with empty entries reads back shorter: {"a",
    // "", "b"} comes back as {"a", "b"}.
    return list_->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
