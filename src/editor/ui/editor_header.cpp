#include "editor/ui/editor_header.h"

#include "site/site_state.h"
#include "ui/shell.h"

#include <QComboBox>
#include <QLabel>
#include <QMovie>

namespace {
constexpr int ButtonGap = 8;
constexpr int StatusGap = 2;
constexpr int SelectorLeft = 8;
constexpr QSize SelectorSize{220, 28};
// The header band above the edit view.
constexpr int HeaderHeight = 63;

int middleOfHeader(const QWidget* w) {
    return (HeaderHeight - w->height()) / 2;
}
} // namespace

EditorHeader::EditorHeader(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      pageSelector_(new QComboBox(shell.screenPanel(EditorScreen))),
      saveStatus_(new QLabel(shell.screenPanel(EditorScreen))) {
    QWidget* screen = shell.screenPanel(EditorScreen);
    pageSelector_->setObjectName(QStringLiteral("ComboBox1"));
    pageSelector_->setAccessibleName(QStringLiteral("Page"));
    pageSelector_->setToolTip(QStringLiteral("The page you are editing"));
    pageSelector_->resize(SelectorSize);
    pageSelector_->move(SelectorLeft, middleOfHeader(pageSelector_));
    connect(pageSelector_, &QComboBox::activated, this, &EditorHeader::pagePicked);

    save_ = shell.MakeButton(screen, QStringLiteral("Image35"), 7, ImageButton::ReleaseTo::Hover);
    save_->setAccessibleName(QStringLiteral("Save"));
    save_->setToolTip(QStringLiteral("Save changes made to this page"));
    save_->setGuard(shell.SaveLockGuard());
    preview_ =
        shell.MakeButton(screen, QStringLiteral("Image38"), 8, ImageButton::ReleaseTo::Hover);
    preview_->setAccessibleName(QStringLiteral("Preview"));
    preview_->setToolTip(QStringLiteral("Preview the whole site"));
    publish_ =
        shell.MakeButton(screen, QStringLiteral("Image39"), 9, ImageButton::ReleaseTo::Normal);
    publish_->setAccessibleName(QStringLiteral("Publish"));
    publish_->setToolTip(QStringLiteral("Save and Publish this site to the web"));
    connect(save_, &ImageButton::clicked, this, &EditorHeader::savePressed);
    connect(preview_, &ImageButton::clicked, this, &EditorHeader::previewPressed);
    connect(publish_, &ImageButton::clicked, this, &EditorHeader::publishPressed);

    saveStatus_->setObjectName(QStringLiteral("SaveStatus"));
    saveStatus_->setAccessibleName(QStringLiteral("Saving"));
    auto* busy =
        new QMovie(shell.folders().appDataDir + QStringLiteral("loading_red.gif"), {}, saveStatus_);
    saveStatus_->setMovie(busy);
    busy->jumpToFrame(0);
    saveStatus_->resize(busy->currentImage().size().expandedTo(QSize(16, 16)));
    saveStatus_->hide();
    QWidget::setTabOrder(pageSelector_, save_);
    QWidget::setTabOrder(save_, preview_);
    QWidget::setTabOrder(preview_, publish_);
}

void EditorHeader::FillPageSelector(const SiteState& state) {
    const QSignalBlocker quiet(pageSelector_);
    pageSelector_->clear();
    pageSelector_->addItems(state.PageSelector);
    pageSelector_->setCurrentIndex(state.SelectedPageIndex);
}

void EditorHeader::Layout(const QRect& host) {
    const int right = host.x() + host.width();
    publish_->move(right - publish_->width(), middleOfHeader(publish_));
    preview_->move(publish_->x() - ButtonGap - preview_->width(), middleOfHeader(preview_));
    save_->move(preview_->x() - ButtonGap - save_->width(), middleOfHeader(save_));
    saveStatus_->move(save_->x() - StatusGap - saveStatus_->width(), middleOfHeader(saveStatus_));
}

void EditorHeader::ShowSaveLock() {
    save_->showPressed();
    saveStatus_->show();
    saveStatus_->movie()->start();
    const QPixmap locked(shell_.folders().appDataDir + QStringLiteral("locked_save.png"));
    if (!locked.isNull())
        save_->setPixmap(locked);
}

void EditorHeader::ShowSaveLockEnded() {
    save_->showNormal();
    saveStatus_->movie()->stop();
    saveStatus_->hide();
}
