/*
 * Builds a question card as a plain label: a white rounded box with its bold title centred at the
 * top, 24 pixels down.
 */
#include "editor/ui/question_card.h"

#include <QLabel>

QLabel* MakeQuestionCard(const QString& objectName, const QString& title, QSize size) {
    auto* card = new QLabel;
    card->setObjectName(objectName);
    card->setText(title);
    card->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    card->setContentsMargins(0, 24, 0, 0);
    // The selector names the card's own object name, so the style reaches this card and not the
    // labels laid over it.
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid #C9D1DE;"
                                       " border-radius: 6px; font-size: 18px; font-weight: bold;"
                                       " color: #1F2937; }")
                            .arg(objectName));
    card->resize(size);
    return card;
}
