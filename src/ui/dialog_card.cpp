/*
 * Builds a card shown on the overlay with a title, a fields area for callers to fill, an optional
 * wrapped message, a picture-button OK, a Cancel link, any added links and an optional close box.
 * Open pushes the card onto the overlay and focuses its first usable field. Close removes the
 * card, and isOpen asks the overlay whether it still holds it. OK, Cancel and the close box do
 * nothing unless the card is open. The card reports outcomes through signals and closes itself
 * only for Cancel and for a Stay close box. Link clicks arrive through this card's event filter,
 * which is installed on each link label.
 */
#include "ui/dialog_card.h"

#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/image_button.h"
#include "ui/overlay.h"
#include "ui/shell_palette.h"

#include <QLabel>

namespace {
// The picture sets of OK and of the close box, as on every card.
constexpr int OkSet = 10;
constexpr int CloseSet = 4;
constexpr int FieldsInset = 30;
constexpr int FieldsTop = 80;
constexpr int MessageTop = 100;
// Room kept under the fields for OK and Cancel.
constexpr int ButtonsBand = 70;
// OK sits ButtonMargin from the card's bottom-right corner, and the close box sits CloseMargin
// from its top-right corner. LinkGap separates OK from the first link and each link from the next.
constexpr int ButtonMargin = 20;
constexpr int CloseMargin = 10;
constexpr int LinkGap = 20;
} // namespace

DialogCard::DialogCard(Overlay& overlay, const QString& objectName, QSize size,
                       CloseMeaning meaning, const QString& title, const DialogCardNames& names)
    : QWidget(&overlay), overlay_(overlay), meaning_(meaning), title_(new QLabel(this)),
      fields_(new QWidget(this)), message_(new QLabel(this)),
      ok_(new ImageButton(this, names.ok, overlay.pictures(), OkSet,
                          ImageButton::ReleaseTo::Normal)),
      cancel_(makeLink(QStringLiteral("Cancel"), names.cancel)) {
    setObjectName(objectName);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 6px; }")
            .arg(objectName, ShellPalette::Card.name(), ShellPalette::CardLine.name()));
    resize(size);
    hide();

    title_->setObjectName(objectName + QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                              .arg(ShellPalette::Text.name()));
    title_->setGeometry(0, 24, size.width(), 30);
    setTitle(title);
    fields_->setObjectName(objectName + QStringLiteral("Fields"));
    // For a 400x300 card the fields area is 340x150 at (30, 80). That leaves 30 pixels on each
    // side and the ButtonsBand of 70 free at the bottom.
    fields_->setGeometry(FieldsInset, FieldsTop, size.width() - 2 * FieldsInset,
                         size.height() - FieldsTop - ButtonsBand);
    message_->setObjectName(names.message);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: %1;").arg(ShellPalette::Text.name()));
    message_->hide();

    ok_->setAccessibleName(QStringLiteral("OK"));
    connect(ok_, &ImageButton::clicked, this, &DialogCard::Confirm);
    // The close box exists only when a name is given for it. Otherwise close_ stays null, and each
    // use of it here checks for that.
    if (!names.close.isEmpty()) {
        close_ = new ImageButton(this, names.close, overlay.pictures(), CloseSet,
                                 ImageButton::ReleaseTo::Normal);
        close_->setToolTip(QStringLiteral("Close"));
        connect(close_, &ImageButton::clicked, this, &DialogCard::CloseBoxClicked);
    }
    placeButtons();
}

QLabel* DialogCard::makeLink(const QString& caption, const QString& objectName) {
    auto* link = new QLabel(caption, this);
    link->setObjectName(objectName);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(
        QStringLiteral("color: %1; text-decoration: underline;").arg(ShellPalette::Accent.name()));
    link->adjustSize();
    // A plain-text QLabel emits no click signal, so clicks are caught by this card's eventFilter
    // instead.
    link->installEventFilter(this);
    MakeAccessibleControl(link);
    return link;
}

void DialogCard::setTitle(const QString& title) {
    title_->setText(title);
    // An empty title hides the label but still becomes the card's accessible name.
    title_->setVisible(!title.isEmpty());
    setAccessibleName(title);
}

QString DialogCard::title() const {
    return title_->text();
}

void DialogCard::setMessage(const QString& message) {
    message_->setText(message);
    const int width = this->width() - 2 * FieldsInset;
    // The label gets the height its wrapped text needs at the inner width, which is 340 for a
    // 400-wide card.
    message_->setGeometry(FieldsInset, MessageTop, width, message_->heightForWidth(width));
    message_->setVisible(!message.isEmpty());
}

void DialogCard::setCancelCaption(const QString& caption) {
    cancel_->setText(caption.isEmpty() ? QStringLiteral("Cancel") : caption);
    cancel_->adjustSize();
    placeButtons();
}

QLabel* DialogCard::addLink(const QString& caption, const QString& objectName) {
    QLabel* link = makeLink(caption, objectName);
    links_ << link;
    placeButtons();
    return link;
}

void DialogCard::placeButtons() {
    ok_->move(width() - ButtonMargin - ok_->width(), height() - ButtonMargin - ok_->height());
    if (close_)
        close_->move(width() - CloseMargin - close_->width(), CloseMargin);
    const int middle = ok_->y() + ok_->height() / 2;
    int right = ok_->x() - LinkGap;
    // Links are laid out right to left from OK. For a 400x300 card with an 80x30 OK, OK is at
    // (300, 250), the row's middle is at 265, and a 50-wide Cancel spans 230 to 280. The next link
    // ends at 210. Cancel always takes the first slot, while hidden added links are skipped.
    for (QLabel* link : QList<QLabel*>{cancel_} + links_) {
        if (link != cancel_ && link->isHidden())
            continue;
        link->move(right - link->width(), middle - link->height() / 2);
        right = link->x() - LinkGap;
    }
    ok_->raise();
    cancel_->raise();
    if (close_)
        close_->raise();
}

void DialogCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void DialogCard::Open() {
    placeButtons();
    overlay_.Push(this);
    // The card's first field takes the keyboard; a card without fields gives it to OK.
    QWidget* first = ok_;
    // findChildren walks every descendant of the fields area, so a nested field can win. The first
    // one in that order that takes Tab focus and is visible and enabled gets the focus.
    for (QWidget* w : fields_->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            first = w;
            break;
        }
    first->setFocus();
}

void DialogCard::Close() {
    overlay_.Remove(this);
}

bool DialogCard::isOpen() const {
    return overlay_.holds(this);
}

void DialogCard::Confirm() {
    // OK does not close the card; the handler of confirmed decides whether to.
    if (isOpen())
        emit confirmed();
}

void DialogCard::CancelLinkClicked() {
    if (!isOpen())
        return;
    // The card is off the overlay before cancelled is emitted, so handlers already see isOpen as
    // false.
    Close();
    emit cancelled();
}

void DialogCard::CloseBoxClicked() {
    if (!isOpen())
        return;
    switch (meaning_) {
    case CloseMeaning::Cancel:
        CancelLinkClicked();
        break;
    // Ask leaves the card open and only reports the request.
    case CloseMeaning::Ask:
        emit closeAsked();
        break;
    case CloseMeaning::Stay:
        Close();
        emit stayed();
        break;
    }
}

bool DialogCard::eventFilter(QObject* watched, QEvent* event) {
    if (IsLeftClickInside(watched, event)) {
        if (watched == cancel_)
            CancelLinkClicked();
        else if (auto* link = qobject_cast<QLabel*>(watched); links_.contains(link))
            emit linkClicked(link);
    }
    // The event is passed on and never consumed, so the labels still receive it.
    return QWidget::eventFilter(watched, event);
}
