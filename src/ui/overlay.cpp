#include "ui/overlay.h"

#include "ui/accessible_controls.h"
#include "ui/busy_card.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/dimmed_picture.h"
#include "ui/overlay_keys.h"

#include <QApplication>
#include <QEvent>

Overlay::Overlay(QWidget* window, const QString& appDataDir, const PictureSets& pictures)
    : QLabel(window), window_(window), pictures_(pictures), busy_(new BusyCard(this, appDataDir)),
      keys_(new OverlayKeys(*this)) {
    setObjectName(component::Panel7);
    // It holds the keyboard while nothing on it does; a click on a card's picture button never
    // takes the keyboard from the field that has it.
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // What a larger window shows beyond the picture is as dark as the picture.
    setStyleSheet(QStringLiteral("#Panel7 { background: #101318; }"));
    MarkAsCovering(this);
    hide();
    window->installEventFilter(this);
}

void Overlay::dropBackdrop(const Layer& layer) {
    // Gone from sight at once: the overlay may come back before the deletion is done.
    if (!layer.backdrop)
        return;
    layer.backdrop->hide();
    layer.backdrop->deleteLater();
}

void Overlay::come() {
    if (isVisible())
        return;
    // Always the window as it is now, whole: a card never shows on a stale or partial picture.
    setPixmap(QPixmap::fromImage(DimmedPictureOf(window_)));
    setGeometry(window_->rect());
    focusBeforeOverlay_ = QApplication::focusWidget();
    show();
    raise();
    setFocus();
}

void Overlay::centre(QWidget* card) const {
    card->move(width() / 2 - card->width() / 2, height() / 2 - card->height() / 2);
}

void Overlay::Push(DialogCard* card) {
    if (holds(card)) {
        if (topCard() == card)
            return;
        Remove(card);
    }
    busy_->Hide();
    come();
    Layer layer{card, nullptr, QApplication::focusWidget()};
    if (!stack_.isEmpty()) {
        // The cards beneath lie dimmed under this one.
        layer.backdrop = new QLabel(this);
        layer.backdrop->setObjectName(component::OverlayLayer);
        MarkAsCovering(layer.backdrop);
        layer.backdrop->setPixmap(QPixmap::fromImage(DimmedPictureOf(window_)));
        layer.backdrop->setGeometry(rect());
        layer.backdrop->show();
        layer.backdrop->raise();
    }
    stack_.append(layer);
    centre(card);
    card->show();
    card->raise();
}

void Overlay::Remove(DialogCard* card) {
    for (qsizetype i = 0; i < stack_.size(); ++i) {
        if (stack_[i].card != card)
            continue;
        const Layer layer = stack_.takeAt(i);
        card->hide();
        dropBackdrop(layer);
        if (stack_.isEmpty() && !busy_->shown()) {
            HideAll();
            return;
        }
        if (layer.focusBefore && layer.focusBefore->isVisible())
            layer.focusBefore->setFocus();
        return;
    }
}

bool Overlay::holds(const DialogCard* card) const {
    for (const Layer& layer : stack_)
        if (layer.card == card)
            return true;
    return false;
}

DialogCard* Overlay::topCard() const {
    return stack_.isEmpty() ? nullptr : stack_.last().card;
}

void Overlay::ShowBusy(const QString& caption) {
    come();
    for (const Layer& layer : std::as_const(stack_)) {
        layer.card->hide();
        dropBackdrop(layer);
    }
    stack_.clear();
    busy_->Show(caption);
    setFocus();
    repaint();
}

void Overlay::HideAll() {
    const QList<Layer> layers = std::exchange(stack_, {});
    for (const Layer& layer : layers) {
        layer.card->hide();
        dropBackdrop(layer);
    }
    busy_->Hide();
    hide();
    if (focusBeforeOverlay_ && focusBeforeOverlay_->isVisible())
        focusBeforeOverlay_->setFocus();
    focusBeforeOverlay_ = nullptr;
}

void Overlay::ConfirmTop() {
    if (DialogCard* top = topCard())
        top->Confirm();
}

void Overlay::EscapeTop() {
    if (DialogCard* top = topCard())
        top->CloseBoxClicked();
    else
        busy_->CancelWork();
}

void Overlay::layOut() {
    setGeometry(window_->rect());
    for (const Layer& layer : std::as_const(stack_)) {
        if (layer.backdrop)
            layer.backdrop->setGeometry(rect());
        centre(layer.card);
    }
    busy_->Layout();
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && isVisible())
        layOut();
    return QLabel::eventFilter(watched, event);
}
