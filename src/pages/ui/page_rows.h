#pragma once

#include <QWidget>
#include <array>
#include <vector>

class RowHandle;
class Shell;
struct SiteState;

// The rows of the page list, one per page in page order, each of nine controls named by a
// prefix and the row number and tagged with it: the row picture with the home or page icon
// ("_pm_"), the label ("_pml_"), the file name ("_pml2_"), the drag handle ("_pm2_"), the shown
// and hidden ticks ("_tick_a", "_tick_a" i "_2"), and the edit, rename and delete icons. Rows
// lie 71 pixels apart (a 51-pixel picture and a 20-pixel gap). The widget is made for one
// state of the page table and thrown away when the pages change.
class PageRows : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 51;
    static constexpr int RowPitch = 71;
    static constexpr int ControlCount = 9;

    PageRows(Shell& shell, const SiteState& state);

    int rowCount() const { return int(rows_.size()); }
    QSize rowSize() const { return rowSize_; }
    // The row's top as built.
    int rowTop(int row) const { return RowPitch * row; }
    RowHandle* handle(int row) const;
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

private:
    void addRow(int i, const SiteState& state);

    Shell& shell_;
    QPixmap homeRow_;
    QPixmap pageRow_;
    QPixmap homeDelete_;
    QSize rowSize_;
    // Each row's nine controls and their tops as built (RowLayout).
    std::vector<std::array<QWidget*, ControlCount>> rows_;
    std::vector<std::array<int, ControlCount>> RowLayout;
};
