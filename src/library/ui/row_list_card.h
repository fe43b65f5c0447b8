#pragma once

#include "ui/list_card.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <functional>

class QScrollArea;
class QVBoxLayout;

// A dialog card with a heading, a sentence and a list of rows the user can scroll; each row a
// picture, a title, a line under it and a few buttons on its right. The sites of the library
// and the kept versions of a site are shown on it.
class RowListCard : public ListCard {
    Q_OBJECT
public:
    struct Button {
        QString caption;
        std::function<void()> pressed; // none: the button is shown disabled
        QString hint = {};
    };

    RowListCard(Overlay& overlay, const QString& objectName);

    void clearRows();
    void addRow(const QPixmap& picture, const QString& title, const QString& detail,
                const QList<Button>& buttons);
    // Shown in place of the rows when there are none.
    void showEmpty(const QString& text);
    int rowCount() const { return rows_; }

private:
    QScrollArea* scroll_;
    QVBoxLayout* list_;
    int rows_ = 0;
};
