#pragma once

#include <QLabel>
#include <QSize>

class QBoxLayout;

// The look of the page dialogs: a white card with the dialog's title at its top, and the
// panel of fields that lies on it (30 right of and 80 below its top left corner), each field
// with its caption above it and its help text below it.
class PageDialogCard : public QLabel {
    Q_OBJECT
public:
    PageDialogCard(const QString& objectName, const QString& title, QSize size);

    // The panel of fields, as wide as the card's inside; empty for a question.
    QWidget* fields() const { return fields_; }
    // Adds a field, named for assistive technology by its caption; suffix is fixed text shown
    // right after it (".html").
    void AddField(const QString& caption, QWidget* field, const QString& help,
                  const QString& suffix = {});

private:
    QWidget* fields_;
    QBoxLayout* layout_;
};
