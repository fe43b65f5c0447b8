#pragma once

#include <QLabel>
#include <QTimer>
#include <optional>

class ImageButton;
class LinkLabel;
class Shell;

// The published-site panel (PublishedPanel): a popup at the bottom of the frame saying the
// site is up, with its address line, a link to what was uploaded, and for the hosted tier the
// invitation to upgrade. It grows into view and shrinks away in ten steps, 10 ms apart.
class PublishedPanel : public QLabel {
    Q_OBJECT
public:
    // Lies on the window of shell's screens, over whichever screen is shown.
    explicit PublishedPanel(Shell& shell);

    // Grows into view (when not already showing) with the given full height. addressLine
    // nullopt keeps the line as it was.
    void ShowPublished(int fullHeight, const std::optional<QString>& addressLine, bool iconShown);
    // The address line alone (a hosted site's address after an account save).
    void SetAddressLine(const QString& line);
    // The close button: shrinks away.
    void Close();

    QString addressLine() const;

    static constexpr int HostedHeight = 140;
    static constexpr int OtherHeight = 105;

signals:
    void detailsClicked();
    void upgradeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void placeAtFrameBottom(int height);

    Shell& shell_;
    QWidget* window_;
    QLabel* address_;     // the address line
    QLabel* addressIcon_; // the link icon beside it
    ImageButton* close_;
    QTimer steps_;
    int fullHeight_ = OtherHeight;
    int stepsDone_ = 0;
    bool growing_ = false;
};
