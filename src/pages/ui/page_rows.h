#pragma once

#include <QWidget>
#include <array>
#include <vector>

class QScrollArea;
class RowHandle;
class Shell;
namespace site {
struct SiteState;
}

// The rows of the page list, one per page in page order, each of nine controls named by the
// row number (component::PageRowPicture(i) and its siblings) and tagged with it: the row
// picture with the home or page icon, the label, the file name, the drag handle, the shown and
// hidden ticks, and the edit, rename and delete icons. Rows lie 71 pixels apart (a 51-pixel
// picture and a 20-pixel gap). The widget is made for one state of the page table and thrown
// away when the pages change.
//
// A row's controls are made when the row comes near the visible part of the list (and kept
// from then on), so a site of a thousand pages lists and scrolls without a pause.
class PageRows : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 51;
    static constexpr int RowPitch = 71;
    static constexpr int ControlCount = 9;

    PageRows(Shell& shell, const site::SiteState& state, QScrollArea* area);

    int rowCount() const { return int(rows_.size()); }
    QSize rowSize() const { return rowSize_; }
    // The row's top as built.
    int rowTop(int row) const { return RowPitch * row; }
    // Null for a row whose controls are not made yet.
    RowHandle* handle(int row) const;
    // Makes the controls of the rows in and near the visible part of the list.
    void ShowVisibleRows();
    // Scrolls row into view, making its controls.
    void ScrollToRow(int row);
    // Puts every row back at its built place, then moves the given range by dy.
    void PlaceRows(int first, int last, int dy);
    // Hides the row's nine controls (the dragged row; the drop builds the rows afresh).
    void HideRow(int row);

signals:
    void tickClicked(int row);
    void editClicked(int row);
    void renameClicked(int row);
    void deleteClicked(int row);
    // From the rows' drag handles.
    void handlePressed(int row, QPoint globalPos);
    void handleDragged(QPoint globalPos);
    void handleReleased(QPoint globalPos);
    void moveAsked(int row, int by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a row shows, kept from the page table it was made for.
    struct RowData {
        QString label;
        QString fileName;
        bool home = false;
        bool inMenu = true;
    };

    void addRow(int i);
    void placeRow(int i);

    std::vector<RowData> data_;
    Shell& shell_;
    QScrollArea* area_;
    QPixmap homeRow_;
    QPixmap pageRow_;
    QPixmap homeDelete_;
    QSize rowSize_;
    // Each row's nine controls (null until made) and their tops as built (RowLayout).
    std::vector<std::array<QWidget*, ControlCount>> rows_;
    std::vector<std::array<int, ControlCount>> RowLayout;
    // The rows moved aside during a drag, and the dragged row that is hidden; rows made while
    // the drag goes on take the same places.
    int shiftFirst_ = 0;
    int shiftLast_ = -1;
    int shiftBy_ = 0;
    int hiddenRow_ = -1;
};
