/*
 * Shows a notice at the bottom of the window that the site went up, with an address line, a
 * details link, an upgrade invitation and a close button. ShowPublished and Close start a 10 ms
 * timer, and each step moves the panel's top edge while placeAtFrameBottom keeps its bottom edge
 * just below the screens' panel. An event filter on the window and on the start screen re-places
 * the panel on resize and hides it when the start screen appears.
 */
#include "publish/ui/published_panel.h"

#include "ui/component_names.h"
#include "ui/form_parts.h"
#include "ui/image_button.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QEvent>

namespace {

constexpr int PanelWidth = 620;
constexpr int Steps = 10;
// The screens' panels end this far above the frame's bottom edge (the bottom bar).
constexpr int BottomBarHeight = 10;

} // namespace

// The parent is the window holding the screen panels, so the panel can lie over whichever screen
// is shown. It starts zero pixels tall and hidden.
PublishedPanel::PublishedPanel(Shell& shell)
    : QLabel(shell.screenPanel(PublishScreen)->parentWidget()), shell_(shell),
      window_(parentWidget()) {
    setObjectName(component::PublishedPanel);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PublishedPanel { background: %1; border: 1px solid %2;"
                                 " border-bottom: none; border-top-left-radius: 8px;"
                                 " border-top-right-radius: 8px; }")
                      .arg(ShellPalette::Card.name(), ShellPalette::Success.name()));
    resize(PanelWidth, 0);
    QLabel* title =
        MakeFormText(this, component::PublishedTitle,
                     QStringLiteral("Your site has been published!"), FormText::Heading);
    title->setStyleSheet(title->styleSheet() +
                         QStringLiteral("color: %1;").arg(ShellPalette::SuccessDark.name()));
    title->adjustSize();
    title->move(24, 12);
    MakeFormText(this, {}, QStringLiteral("Your site has been uploaded"), FormText::Hint)
        ->move(24, 44);
    MakeFormText(this, {}, QStringLiteral("and is up to date."), FormText::Hint)->move(24, 60);
    address_ = MakeFormText(this, component::PublishedAddress, {}, FormText::Caption);
    address_->move(24, 80);
    addressIcon_ = MakeFormText(this, component::PublishedAddressIcon, QString(QChar(0x2197)),
                                FormText::Caption);
    addressIcon_->hide();
    auto* details =
        new LinkLabel(this, component::PublishedDetails, QStringLiteral("What was uploaded"));
    details->move(PanelWidth - 24 - details->width(), 46);
    connect(details, &LinkLabel::clicked, this, &PublishedPanel::detailsClicked);
    MakeFormText(this, component::UpgradeInvitation, QStringLiteral("Want a personalized domain?"),
                 FormText::Hint)
        ->move(24, 110);
    auto* upgrade = new LinkLabel(this, component::UpgradeLink, QStringLiteral("Upgrade"));
    const QLabel* invitation = findChild<QLabel*>(component::UpgradeInvitation);
    // The Upgrade link starts 5 pixels right of the invitation's last pixel.
    upgrade->move(invitation->geometry().right() + 5, 110);
    connect(upgrade, &LinkLabel::clicked, this, &PublishedPanel::upgradeClicked);
    close_ = shell.MakeButton(this, component::PublishedClose, 4, ImageButton::ReleaseTo::Normal);
    close_->setToolTip(QStringLiteral("Close"));
    close_->move(PanelWidth - 10 - close_->width(), 8);
    connect(close_, &ImageButton::clicked, this, &PublishedPanel::Close);

    steps_.setInterval(10);
    connect(&steps_, &QTimer::timeout, this, &PublishedPanel::step);
    window_->installEventFilter(this);
    shell.screenPanel(StartScreen)->installEventFilter(this);
    hide();
}

QString PublishedPanel::addressLine() const {
    return address_->text();
}

void PublishedPanel::SetAddressLine(const QString& line) {
    address_->setText(line);
    address_->adjustSize();
    addressIcon_->move(address_->geometry().right() + 6, address_->y());
}

void PublishedPanel::ShowPublished(int fullHeight, const std::optional<QString>& addressLine,
                                   bool iconShown) {
    if (addressLine) {
        SetAddressLine(*addressLine);
        addressIcon_->setVisible(iconShown);
    }
    // When the panel is fully shown (visible, with no animation running), only the address line
    // changes. When it is visible mid-animation, even while shrinking, growing restarts from
    // height 0.
    if (isVisible() && !steps_.isActive())
        return;
    fullHeight_ = fullHeight;
    growing_ = true;
    stepsDone_ = 0;
    placeAtFrameBottom(0);
    show();
    raise();
    steps_.start();
}

void PublishedPanel::Close() {
    if (!isVisible())
        return;
    // Shrinks from the current height, which may be partway if Close comes while the panel is
    // still growing.
    fullHeight_ = height();
    growing_ = false;
    stepsDone_ = 0;
    steps_.start();
}

void PublishedPanel::step() {
    ++stepsDone_;
    // With 105 pixels, stepHeight is 10. Growing gives 10, 20 … 90, and step 10 jumps to the full
    // 105, so the integer division loses nothing. Shrinking gives 95 … 15, then 5 at step 10, when
    // the panel hides.
    const int stepHeight = fullHeight_ / Steps;
    if (growing_) {
        placeAtFrameBottom(stepsDone_ < Steps ? stepsDone_ * stepHeight : fullHeight_);
    } else {
        placeAtFrameBottom(fullHeight_ - stepsDone_ * stepHeight);
        if (stepsDone_ >= Steps)
            hide();
    }
    if (stepsDone_ >= Steps)
        steps_.stop();
}

void PublishedPanel::placeAtFrameBottom(int height) {
    const QRect screens = shell_.screenPanel(PublishScreen)->geometry();
    // The bottom edge sits one pixel past the screens' panel plus the bottom bar's 10 pixels. The
    // panel's top is that edge minus its height, and it is centred across the window's width.
    const int bottom = screens.bottom() + 1 + BottomBarHeight;
    setGeometry(window_->width() / 2 - PanelWidth / 2, bottom - height, PanelWidth, height);
}

bool PublishedPanel::eventFilter(QObject* watched, QEvent* event) {
    // The New Site tab leaves the site: its panel goes with it.
    if (watched == shell_.screenPanel(StartScreen) && event->type() == QEvent::Show) {
        steps_.stop();
        hide();
    }
    if (watched == window_ && event->type() == QEvent::Resize && isVisible())
        QMetaObject::invokeMethod(
            this, [this] { placeAtFrameBottom(height()); }, Qt::QueuedConnection);
    return QLabel::eventFilter(watched, event);
}
