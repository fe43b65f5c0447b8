/*
 * Watches the editor window for its first Show, then on the next event-loop turn asks the
 * generator whether kept changes exist and, if so, opens a question card naming the page. The
 * card's confirmed signal restores the changes, shows any error, enters the editor screen and
 * emits restored. Its cancelled signal discards the kept changes.
 */
#include "editor/ui/kept_changes_offer.h"

#include "generator/kept_changes.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/shell.h"

#include <QEvent>
#include <QTimer>

KeptChangesOffer::KeptChangesOffer(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      card_(new DialogCard(shell.overlay(), component::KeptChangesCard, QuestionCardSize,
                           CloseMeaning::Stay, QStringLiteral("Unsaved Changes"))) {
    card_->setCancelCaption(QStringLiteral("No"));
    connect(card_, &DialogCard::confirmed, this, &KeptChangesOffer::Restore);
    connect(card_, &DialogCard::cancelled, this,
            [this] { generator::DiscardKeptChanges(shell_.folders()); });
    // The stored site is loaded while the window is made; the question waits for the window.
    shell.screenPanel(EditorScreen)->window()->installEventFilter(this);
}

QString KeptChangesOffer::Question(const QString& fileName) {
    return QStringLiteral("Your unsaved changes to the page '%1' were kept. Restore them?")
        .arg(fileName);
}

bool KeptChangesOffer::eventFilter(QObject* watched, QEvent* event) {
    // offered_ and removing the filter make the question come up only once, even if the window is
    // shown again.
    if (event->type() == QEvent::Show && !offered_) {
        offered_ = true;
        watched->removeEventFilter(this);
        // The zero timer lets the window finish showing before the card opens over it.
        QTimer::singleShot(0, this, &KeptChangesOffer::Offer);
    }
    return QObject::eventFilter(watched, event);
}

void KeptChangesOffer::Offer() {
    const QString page = generator::KeptChangesPage(shell_.state(), shell_.folders());
    // An empty page name means nothing was kept, so no card opens.
    if (page.isEmpty())
        return;
    card_->setMessage(Question(page));
    card_->Open();
}

void KeptChangesOffer::Restore() {
    const site::Result back = generator::RestoreKeptChanges(shell_.state(), shell_.folders());
    card_->Close();
    // The card is already closed. On failure only the error shows, and the editor screen is not
    // entered.
    if (!back) {
        shell_.ShowError(back.message);
        return;
    }
    shell_.EnterScreen(EditorScreen);
    emit restored();
}
