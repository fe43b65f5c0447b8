#include "editor/ui/save_page_question.h"

#include "editor/ui/question_card.h"
#include "pages/page_switch.h"
#include "ui/shell.h"
#include "ui/worker_runner.h"

#include <QCloseEvent>
#include <QLabel>

const QString SavePageQuestion::Question =
    QStringLiteral("Changes have been made to this page. Would you like save it?");

namespace {
// Save on OK, "Don't Save" on the Cancel link.
DialogActions answers(std::function<void()> save, std::function<void()> dontSave) {
    DialogActions actions;
    actions.confirmed = std::move(save);
    actions.cancelled = std::move(dontSave);
    actions.message = SavePageQuestion::Question;
    actions.cancelCaption = QStringLiteral("Don't Save");
    return actions;
}
} // namespace

SavePageQuestion::SavePageQuestion(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      card_(MakeQuestionCard(QStringLiteral("SavePageCard"), QStringLiteral("Save Page"))),
      window_(shell.screenPanel(EditorScreen)->window()) {
    shell.AddDialogCard(card_);
    window_->installEventFilter(this);
}

void SavePageQuestion::Ask() {
    const SiteState& state = shell_.state();
    if (!state.PageModified || !card_->window()->isVisible())
        return;
    shell_.ShowDialogCard(card_, answers([this] { Answer(true); }, [this] { Answer(false); }));
}

void SavePageQuestion::Answer(bool save) {
    const bool switching = shell_.state().PendingPageSwitch;
    const Result answered = AnswerSavePageQuestion(shell_.state(), shell_.folders(), save);
    if (shell_.overlayShown())
        shell_.HideOverlay();
    if (!answered)
        shell_.ShowError(answered.message);
    if (switching)
        emit pageOpened();
}

void SavePageQuestion::askBeforeClosing() {
    DialogActions actions = answers([this] { closeWindow(true); }, [this] { closeWindow(false); });
    // The close button and Escape: the window stays open with its changes.
    actions.closed = [] {};
    shell_.ShowDialogCard(card_, std::move(actions));
}

void SavePageQuestion::closeWindow(bool save) {
    // Through the core's answer, so "Don't Save" also drops what a crash would have offered.
    if (const Result answered = AnswerSavePageQuestion(shell_.state(), shell_.folders(), save);
        !answered) {
        shell_.HideOverlay();
        shell_.ShowError(answered.message);
        return;
    }
    shell_.HideOverlay();
    closeAnswered_ = true;
    window_->close();
}

bool SavePageQuestion::eventFilter(QObject* watched, QEvent* event) {
    // Closing with unsaved changes asks first, unless a long operation is finishing: the
    // window then waits for it and asks on the next close.
    if (watched == window_ && event->type() == QEvent::Close && !closeAnswered_ &&
        shell_.state().PageModified && !shell_.Worker().running()) {
        event->ignore();
        askBeforeClosing();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
