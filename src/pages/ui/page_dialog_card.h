#pragma once

#include "ui/dialog_card.h"

class QBoxLayout;

// The look of the page dialogs: a dialog card whose fields each have their caption above them
// and their help text below them. Escape and the close box cancel.
class PageDialogCard : public DialogCard {
    Q_OBJECT
public:
    PageDialogCard(Overlay& overlay, const QString& objectName, const QString& title, QSize size);

    // Adds a field, named for assistive technology by its caption; suffix is fixed text shown
    // right after it (".html").
    void AddField(const QString& caption, QWidget* field, const QString& help,
                  const QString& suffix = {});

private:
    QBoxLayout* layout_;
};
