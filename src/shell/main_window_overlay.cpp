// The modal overlay: a dimmed rendering of the window behind one dialog card or the busy
// card; the save lock.
#include "shell/main_window.h"

#include "shell/pixel_operations.h"

#include "ui/shell_palette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMovie>
#include <QPushButton>
#include <utility>

// Does nothing while the save lock holds. Otherwise it takes a snapshot of the whole window,
// passed through HalveChannels, and covers the window with it. It then centres each registered
// card and the busy parts: a 400-wide card in a 1200-wide window sits at x 400, with its fields 30
// to the right and 80 below its corner.
void TForm1::ShowOverlay() {
    if (SaveLock)
        return;
    const int W = width();
    const int H = height();
    overlay_->setPixmap(QPixmap::fromImage(HalveChannels(grab().toImage())));
    overlay_->setGeometry(0, 0, W, H);
    overlay_->raise();

    for (const auto& [card, fields] : dialogCards_) {
        card->move(W / 2 - card->width() / 2, H / 2 - card->height() / 2);
        if (fields)
            fields->move(card->x() + 30, card->y() + 80);
    }
    busyCard_->move(W / 2 - busyCard_->width() / 2, H / 2 - busyCard_->height() / 2);
    busyAnimation_->move(W / 2 - busyAnimation_->width() / 2 - 25,
                         H / 2 - busyAnimation_->height() / 2);
    busyCaption_->move(busyAnimation_->x() + busyAnimation_->width() + 10,
                       busyAnimation_->y() + 15);
    layoutBusyExtras();
    messageLabel_->hide();
    // The keyboard stays on the overlay while it is up (OverlayKeys) and comes back after.
    if (!overlay_->isVisible())
        focusBeforeOverlay_ = QApplication::focusWidget();
}

// Replaces any running animation with a fresh one from the app data folder, then hides every
// dialog part. It clears shownCard_ and cardActions_, so confirmDialog and cancelDialog do nothing
// while busy. Progress and Cancel start hidden; UpdateBusy and ShowBusyCancel add them and need
// the busy card shown first.
void TForm1::ShowBusy(const QString& caption) {
    if (QMovie* old = busyAnimation_->movie())
        old->deleteLater();
    auto* movie =
        new QMovie(folders_.appDataDir + QStringLiteral("large_loading.gif"), {}, busyAnimation_);
    busyAnimation_->setMovie(movie);
    movie->start();
    ShowOverlay();
    okButton_->hide();
    cancelLink_->hide();
    overlayClose_->hide();
    for (const auto& card : dialogCards_) {
        card.first->hide();
        if (card.second)
            card.second->hide();
    }
    shownCard_ = nullptr;
    cardActions_ = {};
    busyCaption_->setText(caption);
    busyCaption_->adjustSize();
    busyProgress_->clear();
    busyProgress_->hide();
    busyCancel_->hide();
    busyCancelAction_ = {};
    busyCard_->show();
    busyAnimation_->show();
    busyAnimation_->raise();
    busyCaption_->show();
    busyCaption_->raise();
    overlay_->show();
    overlay_->raise();
    overlay_->setFocus();
    // Paints at once instead of at the event loop's next pass.
    overlay_->repaint();
}

// Focus goes back to the widget that had it before ShowOverlay if that widget is still visible;
// either way the saved pointer is cleared for the next showing.
void TForm1::HideOverlay() {
    overlay_->hide();
    busyCard_->hide();
    busyAnimation_->hide();
    busyCaption_->hide();
    busyProgress_->hide();
    busyCancel_->hide();
    busyCancelAction_ = {};
    if (QMovie* movie = busyAnimation_->movie())
        movie->stop();
    shownCard_ = nullptr;
    cardActions_ = {};
    if (focusBeforeOverlay_ && focusBeforeOverlay_->isVisible())
        focusBeforeOverlay_->setFocus();
    focusBeforeOverlay_ = nullptr;
}

bool TForm1::overlayShown() const {
    return overlay_->isVisible();
}

// Cards live on the overlay, hidden until ShowDialogCard picks one; each call appends, with no
// check for a card added before.
void TForm1::AddDialogCard(QWidget* card, QWidget* fields) {
    card->setParent(overlay_);
    card->hide();
    if (fields) {
        fields->setParent(overlay_);
        fields->hide();
    }
    dialogCards_.append(qMakePair(card, fields));
}

void TForm1::ShowDialogCard(QWidget* card, DialogActions actions) {
    ShowOverlay();
    busyCard_->hide();
    busyAnimation_->hide();
    busyCaption_->hide();
    QWidget* cardFields = nullptr;
    for (const auto& [c, fields] : dialogCards_) {
        // Only the chosen card and its fields show; every other registered one hides.
        c->setVisible(c == card);
        if (fields)
            fields->setVisible(c == card);
        if (c == card)
            cardFields = fields;
    }
    shownCard_ = card;
    cancelLink_->setText(actions.cancelCaption.isEmpty() ? QStringLiteral("Cancel")
                                                         : actions.cancelCaption);
    cancelLink_->adjustSize();
    const QRect r = card->geometry();
    // Buttons are placed from the card's rectangle. For a card at (400, 200) of 400 x 300 and an
    // 80 x 30 OK, right() is 799 and bottom() is 499, so OK lands at (699, 449), with Cancel 20 to
    // its left and vertically centred on it.
    okButton_->move(r.right() - 20 - okButton_->width(), r.bottom() - 20 - okButton_->height());
    overlayClose_->move(r.right() - 10 - overlayClose_->width(), r.top() + 10);
    cancelLink_->move(okButton_->x() - 20 - cancelLink_->width(),
                      okButton_->y() + (okButton_->height() - cancelLink_->height()) / 2);
    // ShowOverlay hid the message label; it returns only when the actions carry a message, wrapped
    // to the card's width less 60.
    if (!actions.message.isEmpty()) {
        messageLabel_->setText(actions.message);
        messageLabel_->setGeometry(r.left() + 30, r.top() + 100, r.width() - 60,
                                   messageLabel_->heightForWidth(r.width() - 60));
        messageLabel_->show();
    }
    cardActions_ = std::move(actions);
    // The message label is left out here so an empty message keeps it hidden, yet it is still
    // raised above the card.
    for (QWidget* part : {static_cast<QWidget*>(card), cardFields,
                          static_cast<QWidget*>(messageLabel_), static_cast<QWidget*>(cancelLink_),
                          static_cast<QWidget*>(okButton_), static_cast<QWidget*>(overlayClose_)})
        if (part && part != messageLabel_) {
            part->show();
            part->raise();
        }
    messageLabel_->raise();
    overlay_->show();
    overlay_->raise();
    // The card's first field takes the keyboard; a card without fields gives it to OK.
    QWidget* first = okButton_;
    if (cardFields)
        for (QWidget* w : cardFields->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(overlay_)) {
                first = w;
                break;
            }
    first->setFocus();
}

// Without a confirm action, OK just closes the overlay.
void TForm1::confirmDialog() {
    if (!shownCard_)
        return;
    // Run from a copy: the action usually hides the overlay, which clears the actions.
    const std::function<void()> confirmed = cardActions_.confirmed;
    if (confirmed)
        confirmed();
    else
        HideOverlay();
}

// The action is copied before HideOverlay clears cardActions_, and it runs with the overlay
// already down.
void TForm1::cancelDialog() {
    if (!shownCard_)
        return;
    const std::function<void()> cancelled = cardActions_.cancelled;
    HideOverlay();
    if (cancelled)
        cancelled();
}

// While busy with a cancel action, the close button stops the work. Without a closed action it
// behaves as Cancel; otherwise the overlay hides before the closed action runs.
void TForm1::closeDialog() {
    if (!shownCard_ && busyCancelAction_) {
        cancelBusy();
        return;
    }
    if (!shownCard_ || !cardActions_.closed) {
        cancelDialog();
        return;
    }
    const std::function<void()> closed = cardActions_.closed;
    HideOverlay();
    closed();
}

// While SaveLock holds, ShowOverlay does nothing; Timer2 ends the lock.
void TForm1::StartSaveLock() {
    SaveLock = true;
    Timer2->start();
}

// One shot: the timer stops itself, and every registered screen hears that the lock has ended;
// empty slots are skipped.
void TForm1::Timer2Timer() {
    Timer2->stop();
    SaveLock = false;
    for (ShellScreen* screen : screens_)
        if (screen)
            screen->SaveLockEnded();
}

// The busy card's progress line and Cancel, for a work that reports what it does and can be
// stopped (the publish run).
void TForm1::buildBusyExtras() {
    busyProgress_ = new QLabel(overlay_);
    busyProgress_->setObjectName(QStringLiteral("BusyProgress"));
    busyProgress_->setAlignment(Qt::AlignCenter);
    busyProgress_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(ShellPalette::TextMuted.name()));
    busyProgress_->hide();
    busyCancel_ = new QPushButton(QStringLiteral("Cancel"), overlay_);
    busyCancel_->setObjectName(QStringLiteral("BusyCancel"));
    busyCancel_->setFlat(true);
    busyCancel_->setCursor(Qt::PointingHandCursor);
    busyCancel_->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: "
                                              "underline; border: none; font-size: 12px;"
                                              " padding: 2px 4px; }")
                                   .arg(ShellPalette::Accent.name()));
    busyCancel_->adjustSize();
    busyCancel_->hide();
    // The button and closeDialog both end in cancelBusy.
    connect(busyCancel_, &QPushButton::clicked, this, &TForm1::cancelBusy);
}

void TForm1::layoutBusyExtras() {
    // The card's picture has a 12-pixel shadow margin around the card itself.
    const QRect card = busyCard_->geometry().adjusted(12, 12, -12, -12);
    busyProgress_->setGeometry(card.left() + 12, card.top() + 76, card.width() - 24, 18);
    busyCancel_->resize(busyCancel_->sizeHint());
    busyCancel_->move(card.right() - 6 - busyCancel_->width(), card.top() + 4);
}

void TForm1::UpdateBusy(const QString& text) {
    if (!busyCard_->isVisible())
        return;
    layoutBusyExtras();
    // A long file name is cut in its middle; the counts before it and its ending stay readable.
    const QFontMetrics metrics(busyProgress_->font());
    // indexOf gives -1 when there is no ": ", so nameAt is 1 and the lead stays empty. "Uploading
    // 3 of 12: img/a.png" keeps "Uploading 3 of 12: " whole and elides only the rest, in the width
    // left after it.
    const qsizetype nameAt = text.indexOf(QLatin1String(": ")) + 2;
    const QString lead = nameAt > 1 ? text.left(nameAt) : QString();
    busyProgress_->setText(
        lead + metrics.elidedText(text.mid(lead.size()), Qt::ElideMiddle,
                                  busyProgress_->width() - metrics.horizontalAdvance(lead)));
    // The tooltip and accessible name keep the full text.
    busyProgress_->setToolTip(text);
    busyProgress_->setAccessibleName(text);
    busyProgress_->show();
    busyProgress_->raise();
}

void TForm1::ShowBusyCancel(std::function<void()> cancel) {
    if (!busyCard_->isVisible())
        return;
    busyCancelAction_ = std::move(cancel);
    // An empty action removes the Cancel button.
    if (!busyCancelAction_) {
        busyCancel_->hide();
        return;
    }
    layoutBusyExtras();
    busyCancel_->setText(QStringLiteral("Cancel"));
    busyCancel_->setEnabled(true);
    busyCancel_->adjustSize();
    busyCancel_->show();
    busyCancel_->raise();
}

void TForm1::cancelBusy() {
    // Taking the action out first makes a second click or close a no-op. The button then reads
    // Stopping and stays disabled until ShowBusyCancel or ShowBusy resets it, and it is laid out
    // again for its new width.
    const std::function<void()> cancel = std::exchange(busyCancelAction_, {});
    if (!cancel)
        return;
    busyCancel_->setText(QStringLiteral("Stopping"));
    busyCancel_->adjustSize();
    busyCancel_->setEnabled(false);
    layoutBusyExtras();
    cancel();
}
