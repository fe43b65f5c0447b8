/*
 * Shows the Save Page card and routes its three answers, depending on what prompted it: a page
 * change or the window closing, which closing_ records. Ask opens the card when the user leaves a
 * page, and the event filter on the window turns a close with unsaved changes into the same card.
 * Both paths answer through pages::AnswerSavePageQuestion. Once a close has been answered,
 * closeAnswered_ lets the repeated close pass the filter.
 */
#include "editor/ui/save_page_question.h"

#include "pages/page_switch.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/shell.h"
#include "ui/worker_runner.h"

#include <QCloseEvent>

const QString SavePageQuestion::Question =
    QStringLiteral("Changes have been made to this page. Would you like save it?");

SavePageQuestion::SavePageQuestion(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      card_(new DialogCard(shell.overlay(), component::SavePageCard, QuestionCardSize,
                           CloseMeaning::Stay, QStringLiteral("Save Page"))),
      window_(shell.screenPanel(EditorScreen)->window()) {
    card_->setMessage(Question);
    card_->setCancelCaption(QStringLiteral("Don't Save"));
    connect(card_, &DialogCard::confirmed, this, [this] { answered(true); });
    connect(card_, &DialogCard::cancelled, this, [this] { answered(false); });
    connect(card_, &DialogCard::stayed, this, &SavePageQuestion::stay);
    window_->installEventFilter(this);
}

void SavePageQuestion::Ask() {
    // An unchanged page, or a hidden window, is never asked about.
    if (!shell_.state().PageModified || !window_->isVisible())
        return;
    closing_ = false;
    card_->Open();
}

void SavePageQuestion::answered(bool save) {
    if (closing_)
        closeWindow(save);
    else
        Answer(save);
}

void SavePageQuestion::Answer(bool save) {
    // Read before the answer is applied, so the signal follows the state in which the question was
    // asked.
    const bool switching = shell_.state().PendingPageSwitch;
    const site::Result answered =
        pages::AnswerSavePageQuestion(shell_.state(), shell_.folders(), save);
    card_->Close();
    // An error still closes the card, and still opens a pending page.
    if (!answered)
        shell_.ShowError(answered.message);
    if (switching)
        emit pageOpened();
}

void SavePageQuestion::stay() {
    if (closing_)
        return; // the window stays open with its changes
    pages::StayOnPage(shell_.state());
    emit stayed();
}

void SavePageQuestion::closeWindow(bool save) {
    // Through the core's answer, so "Don't Save" also drops what a crash would have offered.
    const site::Result answered =
        pages::AnswerSavePageQuestion(shell_.state(), shell_.folders(), save);
    card_->Close();
    if (!answered) {
        shell_.ShowError(answered.message);
        return;
    }
    // Set before the close, so that the filter lets this close through.
    closeAnswered_ = true;
    window_->close();
}

bool SavePageQuestion::eventFilter(QObject* watched, QEvent* event) {
    // Closing with unsaved changes asks first, unless a long operation is finishing: the
    // window then waits for it and asks on the next close.
    if (watched != window_ || event->type() != QEvent::Close || closeAnswered_ ||
        shell_.Worker().running())
        return QObject::eventFilter(watched, event);
    // A receiver that could not take the edits clears taken. The window then stays open without
    // asking. An unchanged page closes at once.
    bool taken = true;
    emit closing(&taken);
    if (!taken || shell_.state().PageModified) {
        event->ignore();
        if (taken) {
            closing_ = true;
            card_->Open();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
