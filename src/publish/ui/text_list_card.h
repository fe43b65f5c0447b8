#pragma once

#include "ui/list_card.h"

class QPlainTextEdit;

// A dialog card that shows a heading, a sentence and a list the user can scroll and copy:
// the findings of the check before publishing, what a publish run sent and what it did not.
class TextListCard : public ListCard {
    Q_OBJECT
public:
    TextListCard(Overlay& overlay, const QString& objectName);

    void setContent(const QString& heading, const QString& sentence, const QStringList& lines);
    QStringList lines() const;

private:
    QPlainTextEdit* list_;
};
