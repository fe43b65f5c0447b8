#include "ui/list_card.h"

#include "ui/form_parts.h"
#include "ui/shell_palette.h"

#include <QPainter>

namespace {

QPixmap cardPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ShellPalette::CardLine);
    p.setBrush(ShellPalette::Card);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    return picture;
}

} // namespace

ListCard::ListCard(const QString& objectName, QSize size, QWidget*& fields) {
    setObjectName(objectName);
    setPixmap(cardPicture(size));
    resize(size);
    fields_ = fields = new QWidget;
    fields->setObjectName(objectName + QStringLiteral("Fields"));
    fields->resize(size.width() - 60, size.height() - 80 - 70);
    heading_ = MakeFormText(this, objectName + QStringLiteral("Heading"), {}, FormText::Heading);
    heading_->move(30, 28);
    sentence_ = MakeFormText(fields, objectName + QStringLiteral("Sentence"), {}, FormText::Hint);
    sentence_->setWordWrap(true);
    sentence_->setGeometry(0, 0, fields->width(), 34);
}

void ListCard::setHeading(const QString& heading, const QString& sentence) {
    heading_->setText(heading);
    heading_->adjustSize();
    sentence_->setText(sentence);
}

QString ListCard::heading() const {
    return heading_->text();
}

QRect ListCard::listArea() const {
    return QRect(0, 40, fields_->width(), fields_->height() - 40);
}
