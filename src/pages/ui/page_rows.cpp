#include "pages/ui/page_rows.h"

#include "pages/ui/row_handle.h"
#include "site/site_state.h"
#include "ui/shell.h"

#include <QLabel>
#include <QPainter>

namespace {

// Where the nine controls of a row lie, in the order of the row's controls.
enum Control { Picture, Label, FileName, Handle, ShownTick, HiddenTick, Edit, Rename, Delete };
constexpr int Lefts[PageRows::ControlCount] = {0, 68, 0, 0, 509, 509, 550, 596, 665};
constexpr int TopOffsets[PageRows::ControlCount] = {0, 18, 18, 0, 13, 13, 13, 13, 15};
constexpr int IconLeft = 33;
// The handle leaves the icons at the row's right free.
constexpr int HandleShorterBy = 250;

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

PageRows::PageRows(Shell& shell, const SiteState& state) : shell_(shell) {
    setObjectName(QStringLiteral("PageRows"));
    const QString data = shell.folders().appDataDir;
    const QPixmap background(data + QStringLiteral("pmbg.png"));
    // Without the row picture there is no row to build.
    if (background.isNull())
        return;
    rowSize_ = background.size();
    homeRow_ = rowPicture(background, data + QStringLiteral("home.png"));
    pageRow_ = rowPicture(background, data + QStringLiteral("page.png"));
    homeDelete_ = QPixmap(data + QStringLiteral("ddelete.png"));
    rows_.reserve(size_t(state.pageCount()));
    RowLayout.reserve(size_t(state.pageCount()));
    for (int i = 0; i < state.pageCount(); ++i)
        addRow(i, state);
    const int count = state.pageCount();
    setMinimumSize(rowSize_.width(), count > 0 ? RowPitch * (count - 1) + RowHeight : 0);
}

void PageRows::addRow(int i, const SiteState& state) {
    static const QPalette labelColour = textPalette(QColor(51, 51, 51));
    static const QPalette fileNameColour = textPalette(QColor(204, 204, 204));
    const TSitePage& page = state.Pages[size_t(i)];
    const QString n = QString::number(i);
    std::array<QWidget*, ControlCount> c{};

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("_pm_") + n);
    picture->setPixmap(page.IsHomePage ? homeRow_ : pageRow_);
    picture->resize(rowSize_);
    c[Picture] = picture;
    c[Label] = textLabel(this, QStringLiteral("_pml_") + n, page.Label_, labelColour);
    c[FileName] = textLabel(this, QStringLiteral("_pml2_") + n,
                            page.FileName + QStringLiteral(".html"), fileNameColour);

    auto* handle = new RowHandle(this, i);
    handle->setObjectName(QStringLiteral("_pm2_") + n);
    handle->resize(rowSize_.width() - HandleShorterBy, rowSize_.height());
    handle->setAccessibleName(QStringLiteral("%1, %2.html").arg(page.Label_, page.FileName));
    handle->setAccessibleDescription(
        QStringLiteral("Page %1 of %2. Drag, or press Alt+Up or Alt+Down, to move it.")
            .arg(i + 1)
            .arg(state.pageCount()));
    c[Handle] = handle;
    connect(handle, &RowHandle::pressed, this, &PageRows::handlePressed);
    connect(handle, &RowHandle::dragged, this, &PageRows::handleDragged);
    connect(handle, &RowHandle::released, this, &PageRows::handleReleased);
    connect(handle, &RowHandle::moveAsked, this, &PageRows::moveAsked);

    const auto icon = [&](Control control, const QString& name, int set, const QString& hint,
                          void (PageRows::*clicked)(int)) {
        ImageButton* button = shell_.MakeButton(this, name, set, ImageButton::ReleaseTo::Hover);
        button->setToolTip(hint);
        connect(button, &ImageButton::clicked, this,
                [this, clicked, i] { emit(this->*clicked)(i); });
        c[control] = button;
        return button;
    };
    ImageButton* shown =
        icon(ShownTick, QStringLiteral("_tick_a") + n, 16,
             QStringLiteral("Hide this page from the menu navigation"), &PageRows::tickClicked);
    ImageButton* hidden =
        icon(HiddenTick, QStringLiteral("_tick_a%1_2").arg(i), 17,
             QStringLiteral("Show this page in the menu navigation"), &PageRows::tickClicked);
    shown->setVisible(page.ShowInMenu);
    hidden->setVisible(!page.ShowInMenu);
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
    icon(Edit, QStringLiteral("_edit_") + n, 18, QStringLiteral("Edit this page's content"),
         &PageRows::editClicked);
    icon(Rename, QStringLiteral("_rename_") + n, 19,
         QStringLiteral("Edit this page's file name and menu label"), &PageRows::renameClicked);
    const QString deleteHint = QStringLiteral("Delete this page from your site");
    if (page.IsHomePage) {
        // The home page cannot be deleted: a dimmed picture with no pointer reactions.
        auto* none = new QLabel(this);
        none->setObjectName(QStringLiteral("_delete_") + n);
        none->setPixmap(homeDelete_);
        none->setToolTip(deleteHint);
        none->setAccessibleDescription(QStringLiteral("The home page cannot be deleted"));
        none->adjustSize();
        c[Delete] = none;
    } else {
        icon(Delete, QStringLiteral("_delete_") + n, 20, deleteHint, &PageRows::deleteClicked);
    }

    c[FileName]->move(fontMetrics().horizontalAdvance(page.Label_) + 83, 0);
    std::array<int, ControlCount> tops{};
    for (int k = 0; k < ControlCount; ++k) {
        tops[size_t(k)] = rowTop(i) + TopOffsets[k];
        c[size_t(k)]->setProperty("tag", i);
        c[size_t(k)]->move(k == FileName ? c[size_t(k)]->x() : Lefts[k], tops[size_t(k)]);
    }
    rows_.push_back(c);
    RowLayout.push_back(tops);
}

RowHandle* PageRows::handle(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return static_cast<RowHandle*>(rows_[size_t(row)][Handle]);
}

void PageRows::PlaceRows(int first, int last, int dy) {
    for (int i = 0; i < rowCount(); ++i) {
        const int shift = i >= first && i <= last ? dy : 0;
        for (int k = 0; k < ControlCount; ++k) {
            QWidget* w = rows_[size_t(i)][size_t(k)];
            w->move(w->x(), RowLayout[size_t(i)][size_t(k)] + shift);
        }
    }
}

void PageRows::HideRow(int row) {
    for (QWidget* w : rows_[size_t(row)])
        w->hide();
}
