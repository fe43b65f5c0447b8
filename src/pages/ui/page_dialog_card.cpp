/*
 * Builds a dialog card whose fields sit in a vertical column ending in a stretch, so added fields
 * stay packed at the top.
 */
#include "pages/ui/page_dialog_card.h"

#include "ui/shell_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PageDialogCard::PageDialogCard(Overlay& overlay, const QString& objectName, const QString& title,
                               QSize size)
    : DialogCard(overlay, objectName, size, CloseMeaning::Cancel, title),
      layout_(new QVBoxLayout(fields())) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    layout_->addStretch();
}

void PageDialogCard::AddField(const QString& caption, QWidget* field, const QString& help,
                              const QString& suffix) {
    // Each field goes just above the stretch as caption, field, help and a 10-pixel gap. With an
    // empty column (count 1, at 0), the stretch ends up at index 4.
    const int at = layout_->count() - 1; // before the stretch
    auto* captionLabel = new QLabel(caption);
    captionLabel->setStyleSheet(
        QStringLiteral("font-weight: bold; color: %1;").arg(ShellPalette::Text.name()));
    captionLabel->setBuddy(field);
    field->setAccessibleName(caption);
    field->setAccessibleDescription(help);
    layout_->insertWidget(at, captionLabel);
    if (suffix.isEmpty()) {
        layout_->insertWidget(at + 1, field);
    } else {
        // The suffix label sits right of the field, which takes all extra width.
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(field, 1);
        row->addWidget(new QLabel(suffix));
        layout_->insertLayout(at + 1, row);
    }
    auto* helpLabel = new QLabel(help);
    helpLabel->setWordWrap(true);
    helpLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(ShellPalette::TextMuted.name()));
    layout_->insertWidget(at + 2, helpLabel);
    layout_->insertSpacing(at + 3, 10);
}
