#pragma once

#include <QWidget>

// The transparent grip over the left part of a page list row (its picture, icon and names):
// pressing it starts a drag, and it is how the keyboard and assistive technology reach the
// row. Alt+Up and Alt+Down on it ask to move the row one place.
class RowHandle : public QWidget {
    Q_OBJECT
public:
    RowHandle(QWidget* parent, int row);

    int row() const { return row_; }

signals:
    void pressed(int row, QPoint globalPos);
    void dragged(QPoint globalPos);
    void released(QPoint globalPos);
    void moveAsked(int row, int by);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int row_;
    bool held_ = false;
};
