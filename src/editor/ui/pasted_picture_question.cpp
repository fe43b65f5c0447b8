/*
 * Listens for the editor's picturesPasted signal. Each paste first reports how many pictures were
 * left out, then appends the names of its undescribed pictures to the waiting_ queue. The card
 * asks about the queue's first name. OK, with its simplified text, and Skip, with an empty one,
 * both go to answered. answered takes that name off the queue, sets its alt text when a
 * description was given, and asks about the next name until the queue is empty.
 */
#include "editor/ui/pasted_picture_question.h"

#include "editor/ui/editor_dialog_card.h"
#include "editor/ui/rich_text_edit.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/shell.h"

#include <QLabel>
#include <QLineEdit>

using namespace DialogCardLayout;

namespace {
constexpr QSize CardSize{460, 240};
constexpr int FieldWidth = 400;
} // namespace

PastedPictureQuestion::PastedPictureQuestion(Shell& shell, RichTextEdit& edit)
    : QObject(&edit), shell_(shell), edit_(edit),
      card_(MakeEditorDialogCard(shell.overlay(), component::AltTextCard,
                                 QStringLiteral("Describe the Picture"), CardSize,
                                 component::AltTextOk, component::AltTextSkip)),
      description_(new QLineEdit(card_->fields())) {
    card_->setCancelCaption(QStringLiteral("Skip"));
    auto* hint = new QLabel(QStringLiteral("A few words on what the picture shows, for visitors "
                                           "who cannot see it and for search engines:"),
                            card_->fields());
    hint->setWordWrap(true);
    hint->setGeometry(OptionLeft, 58, FieldWidth, 40);
    description_->setObjectName(component::AltTextEdit);
    description_->setAccessibleName(QStringLiteral("Description of the picture"));
    description_->setPlaceholderText(QStringLiteral("Fresh loaves on the shop counter"));
    description_->setGeometry(OptionLeft, 106, FieldWidth, FieldHeight);
    connect(card_, &DialogCard::confirmed, this,
            [this] { answered(description_->text().simplified()); });
    connect(card_, &DialogCard::cancelled, this, [this] { answered({}); });
    connect(&edit, &RichTextEdit::picturesPasted, this, &PastedPictureQuestion::Ask);
}

void PastedPictureQuestion::Ask(const editor::PastedPictures& pictures) {
    // One left-out picture gets the singular sentence; two or more get the count, e.g. "3 pictures
    // of what you pasted...".
    if (pictures.leftOut > 0)
        shell_.ShowError(pictures.leftOut == 1
                             ? QStringLiteral("One picture of what you pasted could not be read "
                                              "and was left out.")
                             : QStringLiteral("%1 pictures of what you pasted could not be read "
                                              "and were left out.")
                                   .arg(pictures.leftOut));
    // Names are appended, so a paste made while the card is open queues behind the current
    // question.
    waiting_ << pictures.undescribed;
    // An open card means a question chain is already running and will reach the new names.
    if (!card_->isOpen())
        askNext();
}

void PastedPictureQuestion::askNext() {
    if (waiting_.isEmpty())
        return;
    // Each question starts with an empty field, so one picture's answer is not offered for the
    // next.
    description_->clear();
    card_->Open();
}

void PastedPictureQuestion::answered(const QString& description) {
    // With nothing waiting there is no name to describe, so the answer is ignored.
    if (waiting_.isEmpty())
        return;
    const QString name = waiting_.takeFirst();
    // A description of only spaces is empty after simplified(), so it is treated like Skip.
    if (!description.isEmpty())
        editor::SetPictureAltText(*edit_.document(), name, description);
    if (card_->isOpen())
        card_->Close();
    // askNext reopens the card when names remain, and does nothing once the queue is empty.
    askNext();
}
