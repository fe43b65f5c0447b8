/*
 * Lays a heading on the card itself and a word-wrapped sentence at the top of its fields, leaving
 * the fields below 40 pixels for a subclass's list.
 */
#include "ui/list_card.h"

#include "ui/component_names.h"
#include "ui/form_parts.h"

#include <QLabel>

ListCard::ListCard(Overlay& overlay, const QString& objectName, QSize size)
    : DialogCard(overlay, objectName, size, CloseMeaning::Cancel) {
    heading_ = MakeFormText(this, objectName + QStringLiteral("Heading"), {}, FormText::Heading);
    heading_->move(30, 28);
    sentence_ = MakeFormText(fields(), component::CardSentence(objectName), {}, FormText::Hint);
    sentence_->setWordWrap(true);
    sentence_->setGeometry(0, 0, fields()->width(), 34);
}

void ListCard::setHeading(const QString& heading, const QString& sentence) {
    heading_->setText(heading);
    heading_->adjustSize();
    // Assistive technology names the card by its heading.
    setAccessibleName(heading);
    sentence_->setText(sentence);
}

QString ListCard::heading() const {
    return heading_->text();
}

QRect ListCard::listArea() const {
    // With fields 380 by 200, the list area starts at 0,40 and is 380 wide and 160 high.
    return QRect(0, 40, fields()->width(), fields()->height() - 40);
}
