/*
 * Builds the page list's rows lazily. The constructor copies each page's label, file name, home
 * flag and menu flag into data_ and computes every control's top in RowLayout, but a row's widgets
 * are made by addRow only when ShowVisibleRows finds the row near the visible part. rows_ holds
 * each row's nine widgets, null until made, so the loops that touch widgets check the Picture slot
 * first. Positions go through placeRow, which adds the shift that PlaceRows sets, and hiddenRow_
 * keeps one row hidden, including rows made after HideRow. The rows' buttons and handles are
 * forwarded as PageRows signals carrying the row index.
 */
#include "pages/ui/page_rows.h"

#include "pages/ui/row_handle.h"
#include "site/site_state.h"
#include "ui/component_names.h"
#include "ui/shell.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

// Where the nine controls of a row lie, in the order of the row's controls.
enum Control { Picture, Label, FileName, Handle, ShownTick, HiddenTick, Edit, Rename, Delete };
// The FileName entry of 0 is not used: placeRow keeps that label's x, which addRow sets from the
// label's width. Both ticks share one place because only one of them is visible.
constexpr int Lefts[PageRows::ControlCount] = {0, 68, 0, 0, 509, 509, 550, 596, 665};
constexpr int TopOffsets[PageRows::ControlCount] = {0, 18, 18, 0, 13, 13, 13, 13, 15};
// The x at which the page or home icon is painted into the row picture.
constexpr int IconLeft = 33;
// The handle leaves the icons at the row's right free.
constexpr int HandleShorterBy = 250;
// Rows made beyond each edge of the visible part, so a scroll shows them ready.
constexpr int RowsAhead = 6;

// Paints the icon into a copy of the background. An icon that fails to load leaves the plain
// background.
QPixmap rowPicture(const QPixmap& background, const QString& iconFile) {
    QPixmap row = background;
    const QPixmap icon(iconFile);
    if (!icon.isNull()) {
        QPainter p(&row);
        p.drawPixmap(IconLeft, 0, icon);
    }
    return row;
}

QPalette textPalette(const QColor& colour) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    return palette;
}

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text,
                  const QPalette& palette) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

} // namespace

// A missing pmbg.png returns before data_, rows_ and RowLayout are filled, the minimum size is set
// or the scroll hooks are made, so the widget stays empty.
PageRows::PageRows(Shell& shell, const site::SiteState& state, QScrollArea* area)
    : shell_(shell), area_(area) {
    setObjectName(component::PageRows);
    const QString data = shell.folders().appDataDir;
    const QPixmap background(data + QStringLiteral("pmbg.png"));
    // Without the row picture there is no row to build.
    if (background.isNull())
        return;
    rowSize_ = background.size();
    homeRow_ = rowPicture(background, data + QStringLiteral("home.png"));
    pageRow_ = rowPicture(background, data + QStringLiteral("page.png"));
    homeDelete_ = QPixmap(data + QStringLiteral("ddelete.png"));
    const int count = state.pageCount();
    data_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const site::TSitePage& page = state.Pages[size_t(i)];
        data_.push_back({page.Label_, page.FileName, page.IsHomePage, page.ShowInMenu});
    }
    rows_.assign(size_t(count), {});
    RowLayout.assign(size_t(count), {});
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < ControlCount; ++k)
            RowLayout[size_t(i)][size_t(k)] = rowTop(i) + TopOffsets[k];
    // The last row needs only its own height, not a full pitch: three rows take 2 * RowPitch +
    // RowHeight.
    setMinimumSize(rowSize_.width(), count > 0 ? RowPitch * (count - 1) + RowHeight : 0);
    // Scrolling and viewport resizes both call ShowVisibleRows, so rows are made as they come near
    // the visible part.
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PageRows::ShowVisibleRows);
    area_->viewport()->installEventFilter(this);
}

// Example: scrolled to 10 pitches down with a view 5 pitches tall, first is 10 - 6 = 4 and last is
// 15 + 6 = 21, capped at the last row. Made rows are never destroyed here, so the Picture check
// skips them.
void PageRows::ShowVisibleRows() {
    if (rowCount() == 0)
        return;
    const int top = area_->verticalScrollBar()->value();
    // The larger of the two heights is taken, so a viewport smaller than the area does not shorten
    // the range.
    const int height = std::max(area_->viewport()->height(), area_->height());
    const int first = std::max(0, top / RowPitch - RowsAhead);
    const int last = std::min(rowCount() - 1, (top + height) / RowPitch + RowsAhead);
    for (int i = first; i <= last; ++i)
        if (!rows_[size_t(i)][Picture])
            addRow(i);
}

void PageRows::ScrollToRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    // Asks for the row's middle to be shown with a margin of one row height, so the whole row
    // comes into view.
    area_->ensureVisible(0, rowTop(row) + RowHeight / 2, 0, RowHeight);
    ShowVisibleRows();
}

bool PageRows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize)
        ShowVisibleRows();
    return QWidget::eventFilter(watched, event);
}

void PageRows::addRow(int i) {
    // The palettes are static, so they are built once and shared by every row.
    static const QPalette labelColour = textPalette(QColor(51, 51, 51));
    static const QPalette fileNameColour = textPalette(QColor(204, 204, 204));
    const RowData& page = data_[size_t(i)];
    std::array<QWidget*, ControlCount> c{};

    auto* picture = new QLabel(this);
    picture->setObjectName(component::PageRowPicture(i));
    picture->setPixmap(page.home ? homeRow_ : pageRow_);
    picture->resize(rowSize_);
    c[Picture] = picture;
    c[Label] = textLabel(this, component::PageRowLabel(i), page.label, labelColour);
    c[FileName] = textLabel(this, component::PageRowFileName(i),
                            page.fileName + QStringLiteral(".html"), fileNameColour);

    auto* handle = new RowHandle(this, i);
    handle->setObjectName(component::PageRowHandle(i));
    handle->resize(rowSize_.width() - HandleShorterBy, rowSize_.height());
    // The position is 1-based: the first row reads "Page 1 of N".
    handle->setAccessibleName(QStringLiteral("%1, %2.html").arg(page.label, page.fileName));
    handle->setAccessibleDescription(
        QStringLiteral("Page %1 of %2. Drag, or press Alt+Up or Alt+Down, to move it.")
            .arg(i + 1)
            .arg(rowCount()));
    c[Handle] = handle;
    connect(handle, &RowHandle::pressed, this, &PageRows::handlePressed);
    connect(handle, &RowHandle::dragged, this, &PageRows::handleDragged);
    connect(handle, &RowHandle::released, this, &PageRows::handleReleased);
    connect(handle, &RowHandle::moveAsked, this, &PageRows::moveAsked);

    const auto icon = [&](Control control, const QString& name, int set, const QString& hint,
                          void (PageRows::*clicked)(int)) {
        ImageButton* button = shell_.MakeButton(this, name, set, ImageButton::ReleaseTo::Hover);
        button->setToolTip(hint);
        // clicked is a pointer to one of the row signals, emitted with the row index captured when
        // the row was made.
        connect(button, &ImageButton::clicked, this,
                [this, clicked, i] { emit(this->*clicked)(i); });
        c[control] = button;
        return button;
    };
    ImageButton* shown =
        icon(ShownTick, component::PageRowShownTick(i), 16,
             QStringLiteral("Hide this page from the menu navigation"), &PageRows::tickClicked);
    ImageButton* hidden =
        icon(HiddenTick, component::PageRowHiddenTick(i), 17,
             QStringLiteral("Show this page in the menu navigation"), &PageRows::tickClicked);
    shown->setVisible(page.inMenu);
    hidden->setVisible(!page.inMenu);
    // The twin takes the clicked tick's place at once; the page list follows the page table.
    connect(shown, &ImageButton::clicked, hidden, [shown, hidden] {
        shown->hide();
        hidden->show();
        hidden->setFocus();
    });
    connect(hidden, &ImageButton::clicked, shown, [shown, hidden] {
        hidden->hide();
        shown->show();
        shown->setFocus();
    });
    icon(Edit, component::PageRowEdit(i), 18, QStringLiteral("Edit this page's content"),
         &PageRows::editClicked);
    icon(Rename, component::PageRowRename(i), 19,
         QStringLiteral("Edit this page's file name and menu label"), &PageRows::renameClicked);
    const QString deleteHint = QStringLiteral("Delete this page from your site");
    if (page.home) {
        // The home page cannot be deleted: a dimmed picture with no pointer reactions.
        auto* none = new QLabel(this);
        none->setObjectName(component::PageRowDelete(i));
        none->setPixmap(homeDelete_);
        none->setToolTip(deleteHint);
        none->setAccessibleDescription(QStringLiteral("The home page cannot be deleted"));
        none->adjustSize();
        c[Delete] = none;
    } else {
        icon(Delete, component::PageRowDelete(i), 20, deleteHint, &PageRows::deleteClicked);
    }

    // placeRow replaces only the y of this label, so this x stays. The label starts at 68, so
    // adding 83 to the label text's width leaves 15 pixels between the label and the file name.
    c[FileName]->move(fontMetrics().horizontalAdvance(page.label) + 83, 0);
    for (int k = 0; k < ControlCount; ++k) {
        c[size_t(k)]->setProperty("tag", i);
        // The ticks are left out so that the visibility chosen from inMenu above is kept; every
        // other control follows hiddenRow_, even in rows made after HideRow.
        if (k != ShownTick && k != HiddenTick)
            c[size_t(k)]->setVisible(i != hiddenRow_);
    }
    rows_[size_t(i)] = c;
    placeRow(i);
    // Keyboard order: after the row above, when it is made already.
    for (int j = i - 1; j >= 0; --j)
        if (QWidget* before = rows_[size_t(j)][Delete]) {
            QWidget::setTabOrder(before, handle);
            break;
        }
    // A row made later below this one links itself after this row's Delete control through the
    // loop above.
    QWidget::setTabOrder(handle, shown);
    QWidget::setTabOrder(shown, hidden);
    QWidget::setTabOrder(hidden, c[Edit]);
    QWidget::setTabOrder(c[Edit], c[Rename]);
    QWidget::setTabOrder(c[Rename], c[Delete]);
}

void PageRows::placeRow(int i) {
    // Example: after PlaceRows(3, 5, dy), rows 3 to 5 sit dy pixels off their tops and the others
    // sit in place.
    const int shift = i >= shiftFirst_ && i <= shiftLast_ ? shiftBy_ : 0;
    for (int k = 0; k < ControlCount; ++k) {
        QWidget* w = rows_[size_t(i)][size_t(k)];
        w->move(k == FileName ? w->x() : Lefts[k], RowLayout[size_t(i)][size_t(k)] + shift);
    }
}

// Null also for a row in range whose widgets are not made yet.
RowHandle* PageRows::handle(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return static_cast<RowHandle*>(rows_[size_t(row)][Handle]);
}

// The range and offset are stored, so rows made later by scrolling are placed with the same shift.
void PageRows::PlaceRows(int first, int last, int dy) {
    shiftFirst_ = first;
    shiftLast_ = last;
    shiftBy_ = dy;
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[size_t(i)][Picture])
            placeRow(i);
}

// row must be within the rows. It is stored so that a row made later starts hidden too; its
// widgets are hidden now only if they already exist.
void PageRows::HideRow(int row) {
    hiddenRow_ = row;
    if (rows_[size_t(row)][Picture])
        for (QWidget* w : rows_[size_t(row)])
            w->hide();
}
