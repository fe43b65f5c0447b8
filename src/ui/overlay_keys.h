#pragma once

#include <QObject>

class Overlay;
class QWidget;

// The keyboard while the overlay is up: keys never reach the window beneath it; Tab and
// Shift+Tab go round the top card's controls; Enter is the top card's OK and Escape its close
// (a focused button clicks itself, a multi-line text field keeps its Enter, and a box that
// takes typed values, such as the font size, applies what was typed).
class OverlayKeys : public QObject {
    Q_OBJECT
public:
    explicit OverlayKeys(Overlay& overlay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget whose controls Tab goes round: the top card, else the overlay.
    QWidget* focusArea() const;
    void moveFocus(bool forward);

    Overlay& overlay_;
};
