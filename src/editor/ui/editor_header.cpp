/*
 * Builds the editor screen's header band: the page selector and the "This Page" link with its menu
 * at the left, and Save, Preview and Publish with a saving animation at the right. It passes
 * clicks and picks on as signals for the edit view to act on. FillPageSelector refills the
 * selector from the site state. Layout lines up the right-hand controls against the host
 * rectangle, so it must run after resizes. ShowSaveLock and ShowSaveLockEnded switch the save
 * button and animation on and off.
 */
#include "editor/ui/editor_header.h"

#include "site/page_table.h"
#include "site/site_state.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMovie>

namespace {
// Space between neighbouring header buttons.
constexpr int ButtonGap = 8;
// Space between the saving animation and the Save button.
constexpr int StatusGap = 2;
constexpr int SelectorLeft = 8;
constexpr QSize SelectorSize{220, 28};
// Space between the page selector and the "This Page" link.
constexpr int LinkGap = 14;
// The header band above the edit view.
constexpr int HeaderHeight = 63;

// The y that centres a widget in the header band; the selector's 28 gives (63 - 28) / 2 = 17 after
// integer division.
int middleOfHeader(const QWidget* w) {
    return (HeaderHeight - w->height()) / 2;
}
} // namespace

EditorHeader::EditorHeader(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      pageSelector_(new QComboBox(shell.screenPanel(EditorScreen))),
      saveStatus_(new QLabel(shell.screenPanel(EditorScreen))),
      thisPage_(new QLabel(QStringLiteral("This Page \u25BE"), shell.screenPanel(EditorScreen))),
      pageMenu_(new QMenu(shell.screenPanel(EditorScreen))) {
    QWidget* screen = shell.screenPanel(EditorScreen);
    pageSelector_->setObjectName(component::ComboBox1);
    pageSelector_->setAccessibleName(QStringLiteral("Page"));
    pageSelector_->setToolTip(QStringLiteral("The page you are editing"));
    pageSelector_->resize(SelectorSize);
    pageSelector_->move(SelectorLeft, middleOfHeader(pageSelector_));
    // activated fires on every user pick, the page already open included, and never for
    // setCurrentIndex, so a refill is not taken as a pick.
    connect(pageSelector_, &QComboBox::activated, this, &EditorHeader::pagePicked);

    save_ = shell.MakeButton(screen, component::Image35, 7, ImageButton::ReleaseTo::Hover);
    save_->setAccessibleName(QStringLiteral("Save"));
    save_->setToolTip(QStringLiteral("Save changes made to this page"));
    save_->setGuard(shell.SaveLockGuard());
    preview_ = shell.MakeButton(screen, component::Image38, 8, ImageButton::ReleaseTo::Hover);
    preview_->setAccessibleName(QStringLiteral("Preview"));
    preview_->setToolTip(QStringLiteral("Preview the whole site"));
    publish_ = shell.MakeButton(screen, component::Image39, 9, ImageButton::ReleaseTo::Normal);
    publish_->setAccessibleName(QStringLiteral("Publish"));
    publish_->setToolTip(QStringLiteral("Save and Publish this site to the web"));
    connect(save_, &ImageButton::clicked, this, &EditorHeader::savePressed);
    connect(preview_, &ImageButton::clicked, this, &EditorHeader::previewPressed);
    connect(publish_, &ImageButton::clicked, this, &EditorHeader::publishPressed);

    saveStatus_->setObjectName(component::SaveStatus);
    saveStatus_->setAccessibleName(QStringLiteral("Saving"));
    auto* busy =
        new QMovie(shell.folders().appDataDir + QStringLiteral("loading_red.gif"), {}, saveStatus_);
    saveStatus_->setMovie(busy);
    // Loading the first frame gives currentImage a size to fit the label to before the movie runs.
    busy->jumpToFrame(0);
    // At least 16x16, so a missing or tiny animation still leaves a label of some size.
    saveStatus_->resize(busy->currentImage().size().expandedTo(QSize(16, 16)));
    saveStatus_->hide();
    thisPage_->setObjectName(component::ThisPageLink);
    thisPage_->setAccessibleName(QStringLiteral("This Page"));
    thisPage_->setToolTip(QStringLiteral("Copy, rename or delete this page, or set its title"));
    thisPage_->setCursor(Qt::PointingHandCursor);
    thisPage_->setStyleSheet(
        QStringLiteral("color: %1; text-decoration: underline;").arg(ShellPalette::Accent.name()));
    thisPage_->adjustSize();
    // Sits LinkGap right of the selector: 8 + 220 + 14 = 242.
    thisPage_->move(pageSelector_->x() + pageSelector_->width() + LinkGap,
                    middleOfHeader(thisPage_));
    MakeAccessibleControl(thisPage_);
    thisPage_->installEventFilter(this);
    pageMenu_->setObjectName(component::ThisPageMenu);
    pageMenu_->addAction(QStringLiteral("Save Page As..."), this, &EditorHeader::savePageAsPicked);
    pageMenu_->addAction(QStringLiteral("Page Properties"), this,
                         &EditorHeader::pagePropertiesPicked);
    pageMenu_->addAction(QStringLiteral("Rename Page"), this, &EditorHeader::renamePagePicked);
    QAction* deletePage =
        pageMenu_->addAction(QStringLiteral("Delete Page"), this, &EditorHeader::deletePagePicked);
    // The home page cannot be deleted.
    connect(pageMenu_, &QMenu::aboutToShow, this, [this, deletePage] {
        const site::SiteState& state = shell_.state();
        const int open = site::FindPage(state, state.CurrentPageFileName);
        deletePage->setEnabled(open >= 0 && !state.Pages[size_t(open)].IsHomePage);
    });
    // Tab goes left to right: selector, link, Save, Preview, Publish.
    QWidget::setTabOrder(pageSelector_, thisPage_);
    QWidget::setTabOrder(thisPage_, save_);
    QWidget::setTabOrder(save_, preview_);
    QWidget::setTabOrder(preview_, publish_);
}

void EditorHeader::FillPageSelector(const site::SiteState& state) {
    // Blocks the selector's signals while it is cleared, filled and set; they are restored when
    // this scope ends.
    const QSignalBlocker quiet(pageSelector_);
    pageSelector_->clear();
    pageSelector_->addItems(state.PageSelector);
    pageSelector_->setCurrentIndex(state.SelectedPageIndex);
}

void EditorHeader::Layout(const QRect& host) {
    // Each control is placed from the one to its right, so all depend on the widths. Example: host
    // x 8, width 984 gives right 992, and a 100-wide Publish at x 892.
    const int right = host.x() + host.width();
    publish_->move(right - publish_->width(), middleOfHeader(publish_));
    preview_->move(publish_->x() - ButtonGap - preview_->width(), middleOfHeader(preview_));
    save_->move(preview_->x() - ButtonGap - save_->width(), middleOfHeader(save_));
    saveStatus_->move(save_->x() - StatusGap - saveStatus_->width(), middleOfHeader(saveStatus_));
}

void EditorHeader::ShowSaveLock() {
    // Save looks pressed and the animation runs while the lock lasts.
    save_->showPressed();
    saveStatus_->show();
    saveStatus_->movie()->start();
    const QPixmap locked(shell_.folders().appDataDir + QStringLiteral("locked_save.png"));
    // A missing or unreadable picture gives a null pixmap, and the pressed look stays.
    if (!locked.isNull())
        save_->setPixmap(locked);
}

void EditorHeader::ShowSaveLockEnded() {
    // Undoes ShowSaveLock: normal Save, animation stopped and hidden.
    save_->showNormal();
    saveStatus_->movie()->stop();
    saveStatus_->hide();
}

void EditorHeader::ShowPageMenu() {
    // Opens just under the link's bottom left corner, in screen coordinates.
    pageMenu_->popup(thisPage_->mapToGlobal(QPoint(0, thisPage_->height())));
}

bool EditorHeader::eventFilter(QObject* watched, QEvent* event) {
    // Only the link's clicks are filtered here; other events pass on unchanged.
    if (watched == thisPage_ && IsLeftClickInside(watched, event))
        ShowPageMenu();
    return QObject::eventFilter(watched, event);
}
