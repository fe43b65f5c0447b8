#include "publish/ui/text_list_card.h"

#include "ui/form_parts.h"
#include "ui/shell_palette.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace {

constexpr int CardWidth = 600;
constexpr int CardHeight = 420;
constexpr int FieldsWidth = CardWidth - 60;

QPixmap cardPicture() {
    QPixmap picture(CardWidth, CardHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ShellPalette::CardLine);
    p.setBrush(ShellPalette::Card);
    p.drawRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 8, 8);
    return picture;
}

} // namespace

TextListCard::TextListCard(const QString& objectName, QWidget*& fields) {
    setObjectName(objectName);
    setPixmap(cardPicture());
    resize(CardWidth, CardHeight);
    fields = new QWidget;
    fields->setObjectName(objectName + QStringLiteral("Fields"));
    fields->resize(FieldsWidth, CardHeight - 80 - 70);
    // The heading sits above the fields, in the card's top 80 pixels.
    heading_ = MakeFormText(this, objectName + QStringLiteral("Heading"), {}, FormText::Heading);
    heading_->move(30, 28);
    sentence_ = MakeFormText(fields, objectName + QStringLiteral("Sentence"), {}, FormText::Hint);
    sentence_->setWordWrap(true);
    sentence_->setGeometry(0, 0, FieldsWidth, 34);
    list_ = new QPlainTextEdit(fields);
    list_->setObjectName(objectName + QStringLiteral("List"));
    list_->setReadOnly(true);
    // The keyboard stays on the card's OK, so Enter confirms it.
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list_->setGeometry(0, 40, FieldsWidth, fields->height() - 40);
    list_->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: "
                                        "4px; font-size: 12px; color: %2; background: %3; }")
                             .arg(ShellPalette::CardLine.name(), ShellPalette::Text.name(),
                                  ShellPalette::Toolbar.name()));
}

void TextListCard::setContent(const QString& heading, const QString& sentence,
                              const QStringList& lines) {
    heading_->setText(heading);
    heading_->adjustSize();
    sentence_->setText(sentence);
    list_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TextListCard::heading() const {
    return heading_->text();
}

QStringList TextListCard::lines() const {
    return list_->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
