#include "pages/ui/page_dialog_card.h"

#include "ui/shell_palette.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int FieldsInset = 30;
constexpr int FieldsTop = 80;
// Room kept under the fields for OK and Cancel.
constexpr int ButtonsBand = 70;
} // namespace

PageDialogCard::PageDialogCard(const QString& objectName, const QString& title, QSize size)
    : fields_(new QWidget), layout_(new QVBoxLayout(fields_)) {
    setObjectName(objectName);
    setText(title);
    setAccessibleName(title);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setContentsMargins(0, 24, 0, 0);
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 6px;"
                                 " font-size: 18px; font-weight: bold; color: %4; }")
                      .arg(objectName, ShellPalette::Card.name(), ShellPalette::CardLine.name(),
                           ShellPalette::Text.name()));
    resize(size);
    fields_->setObjectName(objectName + QStringLiteral("Fields"));
    fields_->resize(size.width() - 2 * FieldsInset, size.height() - FieldsTop - ButtonsBand);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    layout_->addStretch();
}

void PageDialogCard::AddField(const QString& caption, QWidget* field, const QString& help,
                              const QString& suffix) {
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
