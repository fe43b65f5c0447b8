#pragma once

#include "ui/picture_sets.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <functional>

class BusyCard;
class DialogCard;
class OverlayKeys;

// The modal overlay (Panel7): a dimmed picture of the window as it is now, over the whole
// window, and on it either a stack of dialog cards or the busy card. Each card opened over
// another lies on a dimmed picture of the window with the cards beneath, so only the top card
// can be reached. While the overlay is up the keyboard stays on it: Tab goes round the top
// card's controls, Enter is its OK, and Escape means what the card says (CloseMeaning), or
// stops the busy card's work where it can be stopped.
class Overlay : public QLabel {
    Q_OBJECT
public:
    Overlay(QWidget* window, const QString& appDataDir, const PictureSets& pictures);

    const PictureSets& pictures() const { return pictures_; }

    // A card on top (the overlay comes up first if it is not up); a card already open comes to
    // the top.
    void Push(DialogCard* card);
    // A card goes; the card beneath is on top again. The overlay goes with the last card.
    void Remove(DialogCard* card);
    bool holds(const DialogCard* card) const;
    DialogCard* topCard() const;

    // The busy card alone, every card gone; the overlay comes up first if it is not up.
    void ShowBusy(const QString& caption);
    BusyCard& busyCard() const { return *busy_; }

    // Everything goes: every card, the busy card, the overlay. The keyboard goes back where it
    // was before the overlay came.
    void HideAll();
    bool shown() const { return isVisible(); }

    // What the keys do while the overlay is up.
    void ConfirmTop();
    void EscapeTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Layer {
        DialogCard* card;
        QLabel* backdrop; // null for the first card, which lies on the overlay's own picture
        QPointer<QWidget> focusBefore;
    };

    // Up, over a dimmed picture of the window as it is now.
    void come();
    void centre(QWidget* card) const;
    void dropBackdrop(const Layer& layer);
    void layOut();

    QWidget* window_;
    const PictureSets& pictures_;
    BusyCard* busy_;
    OverlayKeys* keys_;
    QList<Layer> stack_;
    QPointer<QWidget> focusBeforeOverlay_;
};
