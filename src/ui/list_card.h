#pragma once

#include <QLabel>
#include <QSize>

// A dialog card of the overlay with a heading in its top 80 pixels and, on its fields (which the
// shell places 30 right of and 80 below its top left corner), a sentence above whatever list
// the card shows below it.
class ListCard : public QLabel {
    Q_OBJECT
public:
    // fields receives the card's fields widget.
    ListCard(const QString& objectName, QSize size, QWidget*& fields);

    void setHeading(const QString& heading, const QString& sentence);
    QString heading() const;

protected:
    // Where the list goes on the fields: below the sentence, to the bottom.
    QRect listArea() const;
    QWidget* fields() const { return fields_; }

private:
    QWidget* fields_;
    QLabel* heading_;
    QLabel* sentence_;
};
