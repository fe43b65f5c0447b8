/*
 * Builds and lays out the preview panel: a styled bar holding a drawn back arrow, a back link and
 * three width links, over an area that holds the preview browser. The constructor makes every
 * child and leaves the panel hidden. Open moves the panel onto a screen, sets the back caption,
 * lays it out, shows it and navigates the browser. Clicks arrive through the panel's event filter
 * on the labels: a width link calls ShowAtWidth, which restyles the links and lays out again, and
 * the arrow or the back link closes the panel. width_ is the state that Layout and the link
 * marking share.
 */
#include "ui/preview_panel.h"

#include "browser/web_browser.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int BarHeight = 25;
// Room kept right of the back link.
constexpr int BackLinkMargin = 8;
// The browser's own border lies outside the area that shows it.
constexpr int BrowserBorder = 3;
// Width links start 12 pixels from the left with 18 between them: links 40 and 45 wide sit at x
// 12, 70 and 133.
constexpr int WidthLinksLeft = 12;
constexpr int WidthLinksGap = 18;

// The arrow before the back link, in the link's blue.
QPixmap backArrowPicture() {
    // Cleared to transparent first so only the strokes show; all three lines start at (4, 9),
    // giving the shaft and the two halves of the head.
    QPixmap pixmap(22, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2F, 0x6F, 0xED), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(4, 9), QPointF(19, 9));
    p.drawLine(QPointF(4, 9), QPointF(10, 3));
    p.drawLine(QPointF(4, 9), QPointF(10, 15));
    return pixmap;
}
} // namespace

PreviewPanel::PreviewPanel(WebBrowser* browser, QWidget* parent)
    : QWidget(parent), browser_(browser) {
    setObjectName(component::Panel22);
    setAutoFillBackground(true);
    bar_ = new QWidget(this);
    bar_->setObjectName(component::PreviewBar);
    bar_->setAttribute(Qt::WA_StyledBackground);
    bar_->setStyleSheet(
        QStringLiteral("#PreviewBar { background: #F3F5F9; border-bottom: 1px solid #D8DEE8; }"));
    backArrow_ = new QLabel(bar_);
    backArrow_->setObjectName(component::PreviewBackArrow);
    backArrow_->setPixmap(backArrowPicture());
    backArrow_->adjustSize();
    backLink_ = new QLabel(bar_);
    backLink_->setObjectName(component::PreviewBackLink);
    backLink_->setStyleSheet(QStringLiteral("color: #2F6FED; font-weight: bold;"));
    // Both labels send their events through eventFilter, where a left click on either closes the
    // panel.
    for (QLabel* back : {backArrow_, backLink_}) {
        back->setCursor(Qt::PointingHandCursor);
        back->installEventFilter(this);
    }
    MakeAccessibleControl(backLink_, QAccessible::Link);
    // Each entry pairs a caption with the width it shows; Desktop's 0 means the window's own width
    // and gets the plain tooltip.
    for (const auto& [caption, shows] : {std::pair{QStringLiteral("Phone"), PhoneWidth},
                                         std::pair{QStringLiteral("Tablet"), TabletWidth},
                                         std::pair{QStringLiteral("Desktop"), 0}}) {
        auto* link = new QLabel(caption, bar_);
        // The object name is component::PreviewWidth with the caption appended, as in PreviewWidth
        // + "Phone".
        link->setObjectName(component::PreviewWidth + caption);
        link->setCursor(Qt::PointingHandCursor);
        link->setToolTip(shows ? QStringLiteral("Show the page %1 pixels wide, as a %2 would")
                                     .arg(shows)
                                     .arg(caption.toLower())
                               : QStringLiteral("Show the page as wide as the window"));
        link->installEventFilter(this);
        MakeAccessibleControl(link, QAccessible::RadioButton);
        widthLinks_.emplace_back(link, shows);
    }
    // Runs once the links exist, so the starting width_ of 0 marks Desktop as chosen.
    markChosenWidth();
    // Beside a narrow page lies the bar's grey.
    setStyleSheet(QStringLiteral("#Panel22 { background: #E4E8EF; }"));
    setAttribute(Qt::WA_StyledBackground);
    browserArea_ = new QWidget(this);
    browserArea_->setObjectName(component::PreviewBrowserArea);
    // The browser sits inside browserArea_, which Layout sizes and centres before placing the
    // browser within it.
    browser_->setParent(browserArea_);
    browser_->show();
    hide();
}

QString PreviewPanel::backCaption() const {
    return backLink_->text();
}

void PreviewPanel::Open(QWidget* screen, const QString& backCaption, const QString& file) {
    // setParent hides a widget, so the show() below must come after it.
    if (parentWidget() != screen)
        setParent(screen);
    backLink_->setText(backCaption);
    // Sized to the new text before Layout, which uses the link's width to place the arrow.
    backLink_->adjustSize();
    Layout();
    show();
    // Puts the panel above the screen's other children so it covers them.
    raise();
    browser_->Navigate(file);
}

void PreviewPanel::Layout() {
    if (QWidget* parent = parentWidget())
        setGeometry(0, 0, parent->width(), parent->height());
    bar_->setGeometry(0, 0, width(), BarHeight);
    // 130 from the right edge, further left when the link's text would not fit.
    const int arrowLeft = qMin(width() - 130, width() - BackLinkMargin - backLink_->width() - 30);
    backArrow_->move(arrowLeft, (BarHeight - backArrow_->height()) / 2);
    backLink_->move(backArrow_->x() + 30, (BarHeight - backLink_->height()) / 2);
    int left = WidthLinksLeft;
    for (const auto& [link, shows] : widthLinks_) {
        link->move(left, (BarHeight - link->height()) / 2);
        left += link->width() + WidthLinksGap;
    }
    // With width_ 360 and a panel 1000 wide, the area is 360 wide at x 320; with width_ 0, or
    // wider than the panel, it spans the panel.
    const int shownWidth = width_ > 0 ? qMin(width_, width()) : width();
    browserArea_->setGeometry((width() - shownWidth) / 2, BarHeight, shownWidth,
                              height() - BarHeight);
    // At a chosen width the page is laid out exactly that wide, its left edge in sight.
    const int cut = width_ > 0 ? 0 : BrowserBorder;
    browser_->setGeometry(-cut, -BrowserBorder, browserArea_->width() + cut,
                          browserArea_->height() + BrowserBorder);
}

void PreviewPanel::ShowAtWidth(int width) {
    width_ = width;
    markChosenWidth();
    Layout();
}

void PreviewPanel::markChosenWidth() {
    for (const auto& [link, shows] : widthLinks_) {
        // Chosen only on an exact match, so a width other than 0, 360 or 768 marks no link.
        const bool chosen = shows == width_;
        link->setStyleSheet(chosen ? QStringLiteral("color: #1F2937; font-weight: bold;")
                                   : QStringLiteral("color: #2F6FED;"));
        SetAccessibleChecked(link, chosen);
        // Resized after the restyle because bold text is wider, and Layout places the links by
        // these sizes.
        link->adjustSize();
    }
}

void PreviewPanel::Close() {
    hide();
    // Emitted after hide, so receivers find the panel already hidden.
    emit closed();
}

bool PreviewPanel::eventFilter(QObject* watched, QEvent* event) {
    // Width links are checked first; any other object this filter watches, which among those the
    // constructor sets up means the arrow or the back link, closes the panel on a left click.
    for (const auto& [link, shows] : widthLinks_) {
        if (watched == link && IsLeftClickInside(watched, event)) {
            ShowAtWidth(shows);
            // Returning true consumes the click so the label does nothing more with it.
            return true;
        }
    }
    if (IsLeftClickInside(watched, event)) {
        Close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
