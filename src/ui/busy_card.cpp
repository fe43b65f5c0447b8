/*
 * Shows the busy card on the overlay: a card picture, a running animation, a bold caption, and on
 * request a progress line and a Cancel link. All five parts are children of the overlay, not of
 * this object. Show resets the card for new work. Update and ShowCancel do nothing unless the card
 * picture is visible. Layout places every part from the overlay's current size. A cancel action
 * runs at most once.
 */
#include "ui/busy_card.h"

#include "ui/component_names.h"
#include "ui/shell_palette.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <utility>

BusyCard::BusyCard(QWidget* overlay, const QString& appDataDir)
    : QObject(overlay), overlay_(overlay), appDataDir_(appDataDir), card_(new QLabel(overlay)),
      animation_(new QLabel(overlay)), caption_(new QLabel(overlay)),
      progress_(new QLabel(overlay)), cancel_(new QPushButton(QStringLiteral("Cancel"), overlay)) {
    card_->setObjectName(component::BusyCard);
    card_->setPixmap(QPixmap(appDataDir + QStringLiteral("busy_card.png")));
    card_->adjustSize();
    animation_->setObjectName(component::BusyAnimation);
    animation_->resize(48, 48);
    caption_->setObjectName(component::BusyCaption);
    QFont captionFont = caption_->font();
    captionFont.setPixelSize(17);
    captionFont.setBold(true);
    caption_->setFont(captionFont);
    caption_->setStyleSheet(QStringLiteral("color: %1;").arg(ShellPalette::Text.name()));
    progress_->setObjectName(component::BusyProgress);
    progress_->setAlignment(Qt::AlignCenter);
    progress_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(ShellPalette::TextMuted.name()));
    cancel_->setObjectName(component::BusyCancel);
    cancel_->setFlat(true);
    cancel_->setCursor(Qt::PointingHandCursor);
    cancel_->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: "
                                          "underline; border: none; font-size: 12px;"
                                          " padding: 2px 4px; }")
                               .arg(ShellPalette::Accent.name()));
    cancel_->adjustSize();
    connect(cancel_, &QPushButton::clicked, this, &BusyCard::CancelWork);
    // Every part starts hidden, so shown() is false until the first Show.
    Hide();
}

void BusyCard::Layout() {
    const int W = overlay_->width();
    const int H = overlay_->height();
    // For an 800x600 overlay and a 400x200 card picture, the card sits at (200, 200). A 48x48
    // animation sits 25 pixels left of centre at (351, 276). The caption starts 10 pixels to its
    // right, at (409, 291).
    card_->move(W / 2 - card_->width() / 2, H / 2 - card_->height() / 2);
    animation_->move(W / 2 - animation_->width() / 2 - 25, H / 2 - animation_->height() / 2);
    caption_->move(animation_->x() + animation_->width() + 10, animation_->y() + 15);
    // The card's picture has a 12-pixel shadow margin around the card itself.
    const QRect card = card_->geometry().adjusted(12, 12, -12, -12);
    // With that card the inner rect is 376x176 at (212, 212), so the progress line is at (224,
    // 288) and 352 wide. QRect::right() is the last pixel column, 587, so a 50-wide Cancel goes to
    // (531, 216).
    progress_->setGeometry(card.left() + 12, card.top() + 76, card.width() - 24, 18);
    cancel_->resize(cancel_->sizeHint());
    cancel_->move(card.right() - 6 - cancel_->width(), card.top() + 4);
}

void BusyCard::Show(const QString& caption) {
    // The old movie is deleted through the event loop, so it still exists when setMovie below
    // replaces it.
    if (QMovie* old = animation_->movie())
        old->deleteLater();
    auto* movie = new QMovie(appDataDir_ + QStringLiteral("large_loading.gif"), {}, animation_);
    animation_->setMovie(movie);
    movie->start();
    caption_->setText(caption);
    caption_->adjustSize();
    progress_->clear();
    progress_->hide();
    cancel_->hide();
    // Clearing the line, the button and the action keeps an earlier job's progress and cancel from
    // carrying over.
    cancelAction_ = {};
    Layout();
    // Raised in this order, the caption ends on top of the animation, which is on top of the card
    // picture.
    for (QLabel* part : {card_, animation_, caption_}) {
        part->show();
        part->raise();
    }
}

void BusyCard::Hide() {
    for (QWidget* part : {static_cast<QWidget*>(card_), static_cast<QWidget*>(animation_),
                          static_cast<QWidget*>(caption_), static_cast<QWidget*>(progress_),
                          static_cast<QWidget*>(cancel_)})
        part->hide();
    // With the action cleared, a later CancelWork returns false. The movie is only stopped; the
    // next Show replaces it.
    cancelAction_ = {};
    if (QMovie* movie = animation_->movie())
        movie->stop();
}

bool BusyCard::shown() const {
    return card_->isVisible();
}

void BusyCard::Update(const QString& text) {
    if (!shown())
        return;
    Layout();
    // A long file name is cut in its middle; the counts before it and its ending stay readable.
    const QFontMetrics metrics(progress_->font());
    // For "3 of 10: holiday.jpg" the colon is at 7, so nameAt is 9 and "3 of 10: " stays whole.
    // Only the rest is elided, into the width left after the lead. With no ": " in the text,
    // indexOf gives -1, nameAt is 1 and the whole text is elided.
    const qsizetype nameAt = text.indexOf(QLatin1String(": ")) + 2;
    const QString lead = nameAt > 1 ? text.left(nameAt) : QString();
    progress_->setText(lead +
                       metrics.elidedText(text.mid(lead.size()), Qt::ElideMiddle,
                                          progress_->width() - metrics.horizontalAdvance(lead)));
    // The uncut text stays readable as the tool tip and the accessible name.
    progress_->setToolTip(text);
    progress_->setAccessibleName(text);
    progress_->show();
    progress_->raise();
}

void BusyCard::ShowCancel(std::function<void()> cancel) {
    if (!shown())
        return;
    cancelAction_ = std::move(cancel);
    if (!cancelAction_) {
        cancel_->hide();
        return;
    }
    Layout();
    // An earlier CancelWork leaves the button reading "Stopping" and disabled, so both are reset
    // here.
    cancel_->setText(QStringLiteral("Cancel"));
    cancel_->setEnabled(true);
    cancel_->adjustSize();
    cancel_->show();
    cancel_->raise();
}

bool BusyCard::CancelWork() {
    // The action is taken out before it runs, so a second click or Escape during it returns false.
    const std::function<void()> cancel = std::exchange(cancelAction_, {});
    if (!cancel)
        return false;
    cancel_->setText(QStringLiteral("Stopping"));
    cancel_->adjustSize();
    cancel_->setEnabled(false);
    // Layout runs after the resize, so the new text keeps its right edge 6 pixels inside the card.
    Layout();
    cancel();
    return true;
}
