#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The busy card on the overlay (BusyCard): an animation, a caption ("Loading", "Publishing"),
// and while the work reports them, a line of what it does now and a Cancel.
class BusyCard : public QObject {
    Q_OBJECT
public:
    BusyCard(QWidget* overlay, const QString& appDataDir);

    // The card with its caption, centred on the overlay, its animation running.
    void Show(const QString& caption);
    void Hide();
    bool shown() const;
    // The line under the caption; a long file name is cut in its middle.
    void Update(const QString& text);
    // A Cancel that runs cancel once, then reads "Stopping"; none when cancel is empty.
    void ShowCancel(std::function<void()> cancel);
    // Cancel, or Escape: true when there was something to stop.
    bool CancelWork();
    // Centres the card on the overlay.
    void Layout();

private:
    QWidget* overlay_;
    QString appDataDir_;
    QLabel* card_;
    QLabel* animation_;
    QLabel* caption_;
    QLabel* progress_;
    QPushButton* cancel_;
    std::function<void()> cancelAction_;
};
