#include "editor/ui/kept_changes_offer.h"

#include "editor/ui/question_card.h"
#include "generator/kept_changes.h"
#include "ui/shell.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

KeptChangesOffer::KeptChangesOffer(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      card_(
          MakeQuestionCard(QStringLiteral("KeptChangesCard"), QStringLiteral("Unsaved Changes"))) {
    shell.AddDialogCard(card_);
    // The stored site is loaded while the window is made; the question waits for the window.
    shell.screenPanel(EditorScreen)->window()->installEventFilter(this);
}

QString KeptChangesOffer::Question(const QString& fileName) {
    return QStringLiteral("Your unsaved changes to the page '%1' were kept. Restore them?")
        .arg(fileName);
}

bool KeptChangesOffer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !offered_) {
        offered_ = true;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &KeptChangesOffer::Offer);
    }
    return QObject::eventFilter(watched, event);
}

void KeptChangesOffer::Offer() {
    const QString page = KeptChangesPage(shell_.state(), shell_.folders());
    if (page.isEmpty())
        return;
    DialogActions actions;
    actions.confirmed = [this] { Restore(); };
    actions.cancelled = [this] { DiscardKeptChanges(shell_.folders()); };
    actions.closed = [] {};
    actions.message = Question(page);
    actions.cancelCaption = QStringLiteral("No");
    shell_.ShowDialogCard(card_, std::move(actions));
}

void KeptChangesOffer::Restore() {
    const Result back = RestoreKeptChanges(shell_.state(), shell_.folders());
    shell_.HideOverlay();
    if (!back) {
        shell_.ShowError(back.message);
        return;
    }
    shell_.EnterScreen(EditorScreen);
    emit restored();
}
