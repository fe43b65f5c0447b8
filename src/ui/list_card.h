#pragma once

#include "ui/dialog_card.h"

// A dialog card with a heading in its top 80 pixels and, on its fields, a sentence above
// whatever list the card shows below it. Escape and the close box cancel.
class ListCard : public DialogCard {
    Q_OBJECT
public:
    ListCard(Overlay& overlay, const QString& objectName, QSize size);

    void setHeading(const QString& heading, const QString& sentence);
    QString heading() const;

protected:
    // Where the list goes on the fields: below the sentence, to the bottom.
    QRect listArea() const;

private:
    QLabel* heading_;
    QLabel* sentence_;
};
