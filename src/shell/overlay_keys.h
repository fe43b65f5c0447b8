#pragma once

#include <QObject>
#include <functional>

class QWidget;

// The keyboard while the overlay is up: keys never reach the screen beneath it; Tab and
// Shift+Tab go round the overlay's own controls; Enter confirms the dialog card and Escape
// cancels it (a focused button clicks itself, a multi-line text field keeps its Enter).
class OverlayKeys : public QObject {
    Q_OBJECT
public:
    OverlayKeys(QWidget* overlay, std::function<void()> confirm, std::function<void()> cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onOverlay(const QWidget* w) const;
    void moveFocus(bool forward);

    QWidget* overlay_;
    std::function<void()> confirm_;
    std::function<void()> cancel_;
};
