/*
 * Lays out the gallery screen: a header band with the heading and either Next and Back or Save,
 * over the template grid, with a preview panel opened on request. enterMode switches between the
 * new-site and template-change layouts, resetting the hover, the preview and the shown choice,
 * then runs Layout. Layout places the grid first and derives the buttons' positions from the
 * grid's right edge. Next and Save are forwarded as nextClicked and saveClicked; Back returns
 * straight to the start screen through the shell.
 */
#include "generator/ui/template_gallery_screen.h"

#include "browser/web_browser.h"
#include "generator/ui/template_gallery.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"
#include "ui/preview_panel.h"

#include <QLabel>
#include <QScrollArea>

namespace {

// The buttons and the heading sit in the band above the grid.
constexpr int HeaderHeight = 72;
constexpr int HeadingLeft = 24;
constexpr int BackGap = 12;
// As tall as the Next picture.
constexpr QSize BackSize{96, 40};

// Centres a widget vertically in the header: a 40 px tall button sits at y = (72 - 40) / 2 = 16.
int middleOfHeader(const QWidget* w) {
    return (HeaderHeight - w->height()) / 2;
}

} // namespace

TemplateGalleryScreen::TemplateGalleryScreen(Shell& shell)
    : QObject(shell.screenPanel(GalleryScreen)), shell_(shell),
      screen_(shell.screenPanel(GalleryScreen)) {
    heading_ = new QLabel(screen_);
    heading_->setObjectName(component::GalleryHeading);
    heading_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: #1F2937;"));

    // Made without a parent: TemplateGallery reparents it into its scrolled content.
    auto* previewBadge =
        shell.MakeButton(nullptr, component::Image29, 5, ImageButton::ReleaseTo::Nothing);
    previewBadge->setEnterLeaveOnly(true);
    previewBadge->setAccessibleName(QStringLiteral("Preview"));
    gallery_ = new TemplateGallery(screen_, shell.state(), shell.folders(), previewBadge);

    auto* browser = new WebBrowser;
    browser->setObjectName(component::WebBrowser1);
    preview_ = new PreviewPanel(browser, screen_);
    // The hover is cleared before opening, so no tick or Preview button is left over the grid
    // behind the panel.
    connect(gallery_, &TemplateGallery::previewRequested, this, [this](const QString& file) {
        gallery_->HideHover();
        preview_->Open(screen_, QStringLiteral("Back to Templates"), file);
    });
    // The hover tick and the Preview button belong to the pointer's last visit, not to the
    // entry that was previewed: a stray tick would select it.
    connect(preview_, &PreviewPanel::closed, gallery_, &TemplateGallery::HideHover);

    next_ = shell.MakeButton(screen_, component::Image31, 6, ImageButton::ReleaseTo::Hover);
    next_->setAccessibleName(QStringLiteral("Next"));
    save_ = shell.MakeButton(screen_, component::Image54, 7, ImageButton::ReleaseTo::Hover);
    save_->setAccessibleName(QStringLiteral("Save"));
    // The Save button is given the shell's save-lock guard; SaveLockEnded calls its showNormal
    // when the lock ends.
    save_->setGuard(shell.SaveLockGuard());
    save_->setToolTip(QStringLiteral("Use this template for your site"));
    connect(next_, &ImageButton::clicked, this, &TemplateGalleryScreen::nextClicked);
    connect(save_, &ImageButton::clicked, this, &TemplateGalleryScreen::saveClicked);

    back_ = new QLabel(QStringLiteral("Back"), screen_);
    back_->setObjectName(component::Image122);
    back_->setAlignment(Qt::AlignCenter);
    back_->setCursor(Qt::PointingHandCursor);
    back_->setStyleSheet(
        QStringLiteral("#Image122 { font-size: 14px; color: #1F2937; background: white;"
                       " border: 1px solid #D8DEE8; border-radius: 4px; }"
                       "#Image122:hover { background: #F3F5F9; }"
                       "#Image122:focus { border: 2px solid #4A84F5; }"));
    back_->resize(BackSize);
    // Back is a plain label, so its click is caught by this object's event filter.
    back_->installEventFilter(this);
    MakeAccessibleControl(back_);
    // Reading order: the heading's buttons, then the designs.
    QWidget::setTabOrder(back_, next_);
    QWidget::setTabOrder(next_, save_);
    // The screen starts in new-site mode, so its controls are consistent before it is first
    // entered.
    enterMode(Mode::NewSite);
    shell.AddScreen(GalleryScreen, this);
}

void TemplateGalleryScreen::StartUp() {
    gallery_->BuildTemplateGallery();
    // The preview browser is given the first installed template's index page at start-up, under
    // the application data folder.
    preview_->browser()->Navigate(shell_.folders().appDataDir +
                                  QStringLiteral("templates/1/index.html"));
}

void TemplateGalleryScreen::Entered() {
    EnterForTemplateChange();
}

void TemplateGalleryScreen::SaveLockEnded() {
    save_->showNormal();
}

void TemplateGalleryScreen::EnterForNewSite() {
    enterMode(Mode::NewSite);
}

void TemplateGalleryScreen::EnterForTemplateChange() {
    enterMode(Mode::TemplateChange);
}

void TemplateGalleryScreen::enterMode(Mode mode) {
    mode_ = mode;
    const bool newSite = mode == Mode::NewSite;
    // Next with Back and Save are never visible together, which lets Layout give Save the same
    // position as Next.
    next_->setVisible(newSite);
    back_->setVisible(newSite);
    save_->setVisible(!newSite);
    heading_->setText(newSite ? QStringLiteral("Choose a design for your new site")
                              : QStringLiteral("Choose another design for your site"));
    heading_->adjustSize();
    preview_->hide();
    gallery_->HideHover();
    // Any choice left from an earlier visit is dropped; the tick returns to the site's own
    // template.
    gallery_->ShowSiteChoice();
    Layout();
}

void TemplateGalleryScreen::Layout() {
    gallery_->LayoutGallery();
    const QRect area = gallery_->scrollArea()->geometry();
    // Next is right-aligned with the grid's right edge; with the area at x 8 and 984 wide and Next
    // 120 wide, Next sits at x 872.
    next_->move(area.x() + area.width() - next_->width(), middleOfHeader(next_));
    save_->move(next_->x(), middleOfHeader(save_));
    // Back sits 12 px left of Next: with Next at 872 and Back 96 wide, at x 764.
    back_->move(next_->x() - BackGap - back_->width(), middleOfHeader(back_));
    heading_->move(HeadingLeft, middleOfHeader(heading_));
    if (preview_->isVisible())
        preview_->Layout();
}

bool TemplateGalleryScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only Back has this filter installed; the event is still passed on unconsumed.
    if (watched == back_ && IsLeftClickInside(watched, event))
        shell_.ReturnToStartScreen();
    return QObject::eventFilter(watched, event);
}
