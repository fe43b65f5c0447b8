/*
 * Builds a scrollable list of rows on a list card. The constructor puts a resizable scroll area
 * over the card's list area, holding a vertical layout that ends in a stretch. addRow and
 * showEmpty insert before that stretch, so entries stack at the top. clearRows removes every item
 * but the stretch and resets the row count, which addRow uses to name each row.
 */
#include "library/ui/row_list_card.h"

#include "ui/accessible_controls.h"
#include "ui/component_names.h"
#include "ui/form_parts.h"
#include "ui/shell_palette.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shared look of every row button; the accent colour serves both the text and the hover border.
QString buttonStyle() {
    return QStringLiteral("QPushButton { font-size: 12px; padding: 4px 12px; color: %1; "
                          "background: white; border: 1px solid %2; border-radius: 4px; }"
                          "QPushButton:hover { border-color: %1; }"
                          "QPushButton:disabled { color: %3; border-color: %4; }")
        .arg(ShellPalette::Accent.name(), ShellPalette::CardLine.name(),
             ShellPalette::Disabled.name(), ShellPalette::Toolbar.name());
}

} // namespace

RowListCard::RowListCard(Overlay& overlay, const QString& objectName)
    : ListCard(overlay, objectName, QSize(640, 460)) {
    scroll_ = new QScrollArea(fields());
    scroll_->setObjectName(objectName + QStringLiteral("List"));
    scroll_->setGeometry(listArea());
    // The inner widget is resized to the viewport, so rows take its full width.
    scroll_->setWidgetResizable(true);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid %1; border-radius: 4px; "
                                          "background: white; }")
                               .arg(ShellPalette::CardLine.name()));
    auto* inner = new QWidget;
    inner->setStyleSheet(QStringLiteral("background: white;"));
    list_ = new QVBoxLayout(inner);
    list_->setContentsMargins(8, 6, 8, 6);
    list_->setSpacing(4);
    // The stretch stays as the last item: it keeps rows at the top and is the one item clearRows
    // leaves.
    list_->addStretch(1);
    scroll_->setWidget(inner);
}

void RowListCard::clearRows() {
    // Items are taken from the front until only the stretch remains; each other item is a row or
    // the empty text, so each holds a widget.
    while (list_->count() > 1) {
        QLayoutItem* item = list_->takeAt(0);
        item->widget()->deleteLater(); // a row's own button may be what rebuilds the list
        delete item;
    }
    rows_ = 0;
}

void RowListCard::showEmpty(const QString& text) {
    auto* empty =
        MakeFormText(nullptr, objectName() + QStringLiteral("Empty"), text, FormText::Hint);
    empty->setContentsMargins(6, 10, 6, 10);
    // Inserted before the stretch like a row but not counted, so rowCount stays 0.
    list_->insertWidget(list_->count() - 1, empty);
}

void RowListCard::addRow(const QPixmap& picture, const QString& title, const QString& detail,
                         const QList<Button>& buttons) {
    auto* row = new QWidget;
    // Named from the card's name and the row's index, which rows_ gives before this row is
    // counted.
    row->setObjectName(component::CardRow(objectName(), rows_));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(10);
    // A null picture means no thumbnail at all, so the texts start at the row's left.
    if (!picture.isNull()) {
        auto* thumb = new QLabel(row);
        thumb->setPixmap(picture);
        thumb->setFixedSize(picture.size());
        thumb->setStyleSheet(
            QStringLiteral("border: 1px solid %1;").arg(ShellPalette::CardLine.name()));
        layout->addWidget(thumb);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = MakeFormText(row, {}, title, FormText::Caption);
    auto* detailLabel = MakeFormText(row, {}, detail, FormText::Hint);
    texts->addWidget(titleLabel);
    texts->addWidget(detailLabel);
    // Stretch factor 1 gives the texts the spare width, keeping the buttons at the right.
    layout->addLayout(texts, 1);
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, row);
        button->setObjectName(row->objectName() + b.caption);
        button->setStyleSheet(buttonStyle());
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(b.hint);
        // The title is added so that the same caption on different rows gets different names, such
        // as "Open" plus the site's name.
        button->setAccessibleName(b.caption + QLatin1Char(' ') + title);
        // A button with no action is shown disabled and left unconnected.
        button->setEnabled(bool(b.pressed));
        if (b.pressed)
            connect(button, &QPushButton::clicked, this, b.pressed);
        layout->addWidget(button);
    }
    list_->insertWidget(list_->count() - 1, row);
    ++rows_;
}
