/*
 * A dialog over the editor, built as a label that fills the overlay and shows a dimmed snapshot of
 * the window, with a centred card holding the caller's fields, an OK image button and text links.
 * Open takes the snapshot and then calls Reopen, which sizes and centres everything, lays out the
 * button row, shows the panel and installs the key filter application-wide. OK clicks and the
 * filter's Enter and Escape emit confirmed or cancelled. Left clicks on links pass through
 * eventFilter and become cancelled or linkClicked.
 */
#include "editor/ui/editor_dialog_panel.h"

#include "shell/overlay_keys.h"
#include "shell/pixel_operations.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/image_button.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QApplication>

namespace {
// The OK button's picture set, as on every dialog card.
constexpr int OkSet = 10;
// Distance of OK from the card's right and bottom edges; also the heading's left edge.
constexpr int ButtonMargin = 20;
// Space between OK and the first link, and between neighbouring links.
constexpr int LinkGap = 20;
} // namespace

// cancel_ is built with makeLink, which parents it to card_, so card_ must be declared before
// cancel_ in the class for it to be set up first.
EditorDialogPanel::EditorDialogPanel(Shell& shell, QWidget* overlay, const QString& panelName,
                                     const QString& title, QSize cardSize, const QString& okName,
                                     const QString& cancelName)
    : QLabel(overlay), card_(new QWidget(this)), fields_(new QWidget(card_)),
      ok_(shell.MakeButton(card_, okName, OkSet, ImageButton::ReleaseTo::Normal)),
      cancel_(makeLink(QStringLiteral("Cancel"), cancelName)) {
    setObjectName(panelName);
    setFocusPolicy(Qt::StrongFocus);
    MarkAsCovering(this);
    card_->setObjectName(panelName + QStringLiteral("Card"));
    card_->setAttribute(Qt::WA_StyledBackground);
    card_->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; "
                                        "border-radius: 8px; }")
                             .arg(card_->objectName(), ShellPalette::CardLine.name()));
    card_->resize(cardSize);
    fields_->resize(cardSize);
    auto* heading = new QLabel(title, card_);
    heading->setObjectName(panelName + QStringLiteral("Title"));
    QFont font = heading->font();
    font.setPixelSize(17);
    font.setBold(true);
    heading->setFont(font);
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(ShellPalette::Text.name()));
    heading->move(ButtonMargin, 16);
    heading->adjustSize();
    // Puts the heading beneath fields_, which covers the whole card, so controls placed in fields_
    // lie on top of it and get the clicks.
    heading->lower();
    ok_->setAccessibleName(QStringLiteral("OK"));
    connect(ok_, &ImageButton::clicked, this, &EditorDialogPanel::confirmed);
    // The key handler does nothing until Reopen installs it as an application event filter.
    keys_ = new OverlayKeys(
        this, [this] { emit confirmed(); }, [this] { emit cancelled(); });
    hide();
}

QLabel* EditorDialogPanel::makeLink(const QString& caption, const QString& objectName) {
    auto* link = new QLabel(caption, card_);
    link->setObjectName(objectName);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(
        QStringLiteral("color: %1; text-decoration: underline;").arg(ShellPalette::Accent.name()));
    link->adjustSize();
    // Clicks on the link reach this panel's eventFilter, which turns them into signals.
    link->installEventFilter(this);
    MakeAccessibleControl(link);
    return link;
}

QLabel* EditorDialogPanel::addLink(const QString& caption, const QString& objectName) {
    QLabel* link = makeLink(caption, objectName);
    links_ << link;
    return link;
}

// OK goes to the bottom right corner, then links run leftwards from it, centred on OK's middle.
// Example: a 400x200 card with an 80x30 OK puts OK at (300, 150); a 50-wide Cancel then starts at
// x 230. Hidden added links are skipped and leave no gap; Cancel is always placed.
void EditorDialogPanel::placeButtons() {
    ok_->move(card_->width() - ButtonMargin - ok_->width(),
              card_->height() - ButtonMargin - ok_->height());
    const int middle = ok_->y() + ok_->height() / 2;
    int right = ok_->x() - LinkGap;
    for (QLabel* link : QList<QLabel*>{cancel_} + links_) {
        if (!link->isVisibleTo(card_) && link != cancel_)
            continue;
        link->move(right - link->width(), middle - link->height() / 2);
        right = link->x() - LinkGap;
    }
}

void EditorDialogPanel::Open() {
    // The backdrop: the window as it is now (the editor on its own dimmed backdrop), dimmed.
    setPixmap(QPixmap::fromImage(HalveChannels(window()->grab().toImage())));
    // Open differs from Reopen only in taking a fresh picture.
    Reopen();
}

// Reinstalling the filter moves it to the front of the application's filters, so this panel's
// Enter and Escape come before those of a dialog beneath it.
void EditorDialogPanel::Reopen() {
    setGeometry(parentWidget()->rect());
    card_->move(width() / 2 - card_->width() / 2, height() / 2 - card_->height() / 2);
    placeButtons();
    show();
    raise();
    // Its keys come before those of the dialog beneath it.
    qApp->installEventFilter(keys_);
    setFocus();
}

void EditorDialogPanel::Close() {
    // Only hides; the picture stays for a later Reopen.
    hide();
}

bool EditorDialogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (IsLeftClickInside(watched, event)) {
        // Cancel is not in links_, so it is checked on its own; any other label counts only if
        // addLink added it.
        if (watched == cancel_)
            emit cancelled();
        else if (auto* link = qobject_cast<QLabel*>(watched); links_.contains(link))
            emit linkClicked(link);
    }
    return QLabel::eventFilter(watched, event);
}
