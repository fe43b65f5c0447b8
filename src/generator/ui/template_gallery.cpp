/*
 * Builds and runs the template grid inside a scroll area. Thumbnails, frames, reflections, the two
 * ticks and the Preview button are all children of one content widget, so they share its
 * coordinates and scroll together. One event filter on the thumbnails, reflections, hover tick and
 * Preview button turns pointer, focus and click events into hover, selection and preview. The
 * hovered_ and chosen_ indexes into entries_ tie those events to the tick positions.
 * BuildTemplateGallery must run before any entry can be hovered, selected or previewed, since the
 * bounds checks refuse every index while entries_ is empty.
 */
#include "generator/ui/template_gallery.h"

#include "generator/ui/gallery_pictures.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The ticks sit over the thumbnail's top right corner, the Preview button below the tick.
constexpr int TickOffsetLeft = 256;
// Negative, so the tick stands 10 px above the thumbnail's top edge.
constexpr int TickOffsetTop = -10;
constexpr int ReflectionHeight = 50;
// Dynamic property set on each thumbnail and reflection, read back in eventFilter to learn which
// entry a watched widget belongs to.
const char* const IndexProperty = "galleryIndex";

// Makes a child label of parent that shows picture at its natural size; any part outside size is
// clipped rather than shrunk.
QLabel* PictureLabel(QWidget* parent, const QString& name, const QPixmap& picture, QSize size) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    // Shown unscaled, cut to the label's size.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Scaling would stretch a picture to the label's size; the thumbnail and reflection labels are
    // 5 px smaller than their images so that they cut them instead.
    label->setScaledContents(false);
    label->resize(size);
    return label;
}

} // namespace

TemplateGallery::TemplateGallery(QWidget* screen, site::SiteState& state,
                                 const site::Folders& folders, QWidget* previewButton)
    : QObject(screen), screen_(screen), state_(state), folders_(folders) {
    scroll_ = new QScrollArea(screen);
    scroll_->setObjectName(component::ScrollBox1);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Not resizable: the content keeps the size BuildTemplateGallery computes, so the scroll bars
    // follow the grid rather than the viewport.
    scroll_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->setObjectName(component::GalleryContent);
    content_->setAutoFillBackground(true);
    QPalette white = content_->palette();
    white.setColor(QPalette::Window, Qt::white);
    content_->setPalette(white);
    // Empty until the grid is built.
    content_->resize(0, 0);
    scroll_->setWidget(content_);
    // White also beside and below a grid smaller than the area.
    scroll_->viewport()->setObjectName(component::GalleryViewport);
    scroll_->viewport()->setStyleSheet(QStringLiteral("#GalleryViewport { background: white; }"));

    const QPixmap tick = GalleryTickPicture();
    hoverTick_ = PictureLabel(content_, component::HoverTick, tick, tick.size());
    hoverTick_->setCursor(Qt::PointingHandCursor);
    hoverTick_->hide();
    // The hover tick takes pointer events so that moving onto it counts as still being on the
    // entry; the selection tick lets them pass to the thumbnail beneath.
    hoverTick_->installEventFilter(this);
    selectionTick_ = PictureLabel(content_, component::SelectionTick, tick, tick.size());
    selectionTick_->setAttribute(Qt::WA_TransparentForMouseEvents);
    selectionTick_->hide();

    // Fallback when the screen provides no Preview control: a blue text label of the same 73 x 20
    // footprint.
    if (!previewButton) {
        auto* plain = new QLabel(QStringLiteral("Preview"));
        plain->setObjectName(component::Image29);
        plain->setAlignment(Qt::AlignCenter);
        plain->setStyleSheet(
            QStringLiteral("background: #2F6FED; color: white; border-radius: 3px;"));
        plain->resize(73, 20);
        previewButton = plain;
    }
    previewButton_ = previewButton;
    // Reparented into the content so the Preview button scrolls with the thumbnails, like the
    // ticks.
    previewButton_->setParent(content_);
    previewButton_->setCursor(Qt::PointingHandCursor);
    previewButton_->hide();
    previewButton_->installEventFilter(this);
}

void TemplateGallery::BuildTemplateGallery() {
    // entries_ is filled in the same order as items, so entries_[k] is always the entry named with
    // index k.
    const std::vector<generator::GalleryItem> items = generator::BuildGalleryItems(folders_);
    QSize contentSize(0, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const generator::GalleryItem& item = items[i];
        const int k = int(i);
        const generator::GalleryEntry& e = item.entry;
        const int W = item.screenshot.width();
        const int H = item.screenshot.height();

        auto* frame = new QFrame(content_);
        frame->setObjectName(component::GalleryFrame(k));
        frame->setStyleSheet(QStringLiteral(
            "QFrame { border: 1px solid rgb(217, 217, 217); background: transparent; }"));
        // The thumbnail label is W - 5 wide, so a frame starting 1 px before it and W - 3 wide
        // gives a 1 px border on each side; for W = 300 the thumbnail spans 297 px and the frame
        // 297 px from ThumbLeft - 1.
        frame->setGeometry(e.ThumbLeft - 1, e.ThumbTop - 1, W - 3, H - 3);
        frame->setProperty("folderNumber", e.FolderNumber);

        QLabel* thumb = PictureLabel(content_, component::GalleryThumbnail(k),
                                     QPixmap::fromImage(item.screenshot), QSize(W - 5, H - 5));
        thumb->move(e.ThumbLeft, e.ThumbTop);
        QLabel* reflection =
            PictureLabel(content_, component::GalleryReflection(k),
                         QPixmap::fromImage(item.reflection), QSize(W - 5, ReflectionHeight));
        // The frame's bottom border row is ThumbTop + H - 5, so the reflection starts on the row
        // just below the frame.
        reflection->move(e.ThumbLeft, e.ThumbTop + H - 4);
        MakeAccessibleControl(thumb);
        thumb->setAccessibleName(QStringLiteral("Design %1").arg(k + 1));
        // Both the thumbnail and its reflection carry the index and the filter, so hovering or
        // clicking either acts on the same entry.
        for (QLabel* part : {thumb, reflection}) {
            part->setProperty(IndexProperty, k);
            part->setCursor(Qt::PointingHandCursor);
            part->installEventFilter(this);
            part->show();
        }
        frame->show();
        entries_.push_back(e);
        // Grows the content to enclose every entry plus a 55 px right and 24 px bottom margin; for
        // ThumbLeft 20 and W 300 the width is at least 375.
        contentSize = contentSize.expandedTo(
            QSize(e.ThumbLeft + W + 55, reflection->geometry().bottom() + 1 + 24));
    }
    content_->resize(contentSize);
    ShowSiteChoice();
}

void TemplateGallery::ShowSiteChoice() {
    // A site whose design is missing shows no choice: the tick would stand on another design.
    chosen_ = state_.MissingTemplateFolder > 0 ? -1 : state_.SelectedTemplateIndex;
    LayoutGallery();
}

int TemplateGallery::scrollPosition() const {
    return scroll_->verticalScrollBar()->value();
}

void TemplateGallery::placeTick(QLabel* tick, int k) {
    // Tick positions are in content coordinates, fixed per entry, so scrolling needs no
    // repositioning.
    const generator::GalleryEntry& e = entries_[size_t(k)];
    // In the scrolled area: on screen this is ThumbTop - p - 10 for scroll position p.
    tick->move(e.ThumbLeft + TickOffsetLeft, e.ThumbTop + TickOffsetTop);
}

void TemplateGallery::enterEntry(int k) {
    // Ignores indexes outside the built grid, including -1.
    if (k < 0 || k >= int(entries_.size()))
        return;
    placeTick(hoverTick_, k);
    // The Preview button sits 10 px left of the hover tick's left edge and 10 px below its bottom.
    previewButton_->move(hoverTick_->x() - 10, hoverTick_->y() + hoverTick_->height() + 10);
    hoverTick_->show();
    previewButton_->show();
    // Thumbnails are created after the ticks and would otherwise stack above them, so the overlays
    // are raised each time they are shown.
    hoverTick_->raise();
    previewButton_->raise();
    hovered_ = k;
}

bool TemplateGallery::pointerOnHoveredEntry() const {
    const QPoint global = QCursor::pos();
    // A pointer outside the visible viewport does not count even if a scrolled-out part lies
    // beneath it.
    if (!scroll_->viewport()->rect().contains(scroll_->viewport()->mapFromGlobal(global)))
        return false;
    // Content coordinates, the same ones the parts' geometries use as children of content_.
    const QPoint at = content_->mapFromGlobal(global);
    const QList<QWidget*> parts = {
        content_->findChild<QWidget*>(component::GalleryThumbnail(hovered_)),
        content_->findChild<QWidget*>(component::GalleryReflection(hovered_)), hoverTick_,
        previewButton_};
    for (const QWidget* part : parts)
        if (part && part->isVisible() && part->geometry().contains(at))
            return true;
    return false;
}

bool TemplateGallery::onEntryParts(const QWidget* w) const {
    if (!w)
        return false;
    const QVariant k = w->property(IndexProperty);
    // Used on focus loss: keeps the hover while focus moves to the Preview button or stays on the
    // hovered entry's own parts.
    return w == previewButton_ || (k.isValid() && k.toInt() == hovered_);
}

void TemplateGallery::leaveEntry() {
    // Showing the tick or the Preview button under a resting pointer takes the pointer from
    // the thumbnail; hiding them then would give it back, and so on without end.
    if (pointerOnHoveredEntry())
        return;
    HideHover();
}

void TemplateGallery::HideHover() {
    hoverTick_->hide();
    previewButton_->hide();
}

void TemplateGallery::SelectGalleryEntry(int k) {
    if (k < 0 || k >= int(entries_.size()))
        return;
    placeTick(selectionTick_, k);
    selectionTick_->show();
    selectionTick_->raise();
    chosen_ = k;
    // Only the screen's tick and chosen_ change here; listeners of entrySelected decide what
    // follows.
    emit entrySelected(k);
}

void TemplateGallery::PreviewGalleryEntry(int k) {
    if (k < 0 || k >= int(entries_.size()))
        return;
    // The preview file lies in the entry's template folder, found by its folder number rather than
    // by its gallery index.
    emit previewRequested(site::TemplateFolder(folders_, entries_[size_t(k)].FolderNumber) +
                          QStringLiteral("template_preview.html"));
}

void TemplateGallery::LayoutGallery() {
    // The grid fills the screen below the 72 px header with an 8 px side margin; on a 1000 x 700
    // screen the area is 984 x 628 at (8, 72).
    scroll_->setGeometry(8, 72, screen_->width() - 16, screen_->height() - 72);
    const int k = chosen_;
    if (k >= 0 && k < int(entries_.size())) {
        placeTick(selectionTick_, k);
        selectionTick_->show();
    } else {
        selectionTick_->hide();
    }
    // Fixed stacking order: the Preview button above the hover tick, and both above the selection
    // tick.
    selectionTick_->raise();
    hoverTick_->raise();
    previewButton_->raise();
}

bool TemplateGallery::eventFilter(QObject* watched, QEvent* event) {
    const bool onOverlay = watched == hoverTick_ || watched == previewButton_;
    // The overlays carry no index property; they stand for the entry they currently hover.
    const int k = onOverlay ? hovered_ : watched->property(IndexProperty).toInt();
    switch (event->type()) {
    case QEvent::Enter:
        enterEntry(k);
        break;
    case QEvent::Leave:
        leaveEntry();
        break;
    case QEvent::FocusIn:
        // The keyboard's entry shows its tick and Preview button as the pointer's does, and
        // Tab goes from the thumbnail to its Preview button, then on to the next thumbnail.
        if (!onOverlay) {
            enterEntry(k);
            // A vertical margin of 60 px keeps the tick, which stands above the thumbnail, in view
            // too.
            scroll_->ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 60);
            QWidget* thumb = static_cast<QWidget*>(watched);
            QWidget* after = thumb->nextInFocusChain();
            // Inserts the Preview button only once; on later visits it already follows the
            // thumbnail and the order is left alone.
            if (after != previewButton_) {
                QWidget::setTabOrder(thumb, previewButton_);
                QWidget::setTabOrder(previewButton_, after);
            }
        }
        break;
    case QEvent::FocusOut:
        // focusWidget is already the widget receiving focus, so moving to the Preview button keeps
        // the hover shown.
        if (!onEntryParts(QApplication::focusWidget()))
            leaveEntry();
        break;
    case QEvent::MouseButtonRelease:
        if (IsLeftClickInside(watched, event)) {
            if (watched == previewButton_)
                PreviewGalleryEntry(hovered_);
            else
                SelectGalleryEntry(k);
        }
        break;
    default:
        break;
    }
    // Never consumes the event, so the watched widgets still handle it themselves.
    return QObject::eventFilter(watched, event);
}
