#pragma once

#include <QLabel>
#include <QPixmap>

class ImageButton;
class OverlayKeys;
class Shell;

// How the dialogs lay out their cards: options at the left, their fields indented under them.
namespace DialogCardLayout {
inline constexpr int OptionLeft = 24;
inline constexpr int FieldLeft = 44;
inline constexpr int FieldHeight = 26;
} // namespace DialogCardLayout

// A dialog of the region editor (the link and the picture dialog): a card over a dimmed
// picture of the whole window, laid on the overlay above the editor. It has its own OK button
// and Cancel link; while it is up, Enter is its OK, Escape its Cancel and Tab goes round its
// own controls only.
class EditorDialogPanel : public QLabel {
    Q_OBJECT
public:
    EditorDialogPanel(Shell& shell, QWidget* overlay, const QString& panelName,
                      const QString& title, QSize cardSize, const QString& okName,
                      const QString& cancelName);

    // The card's controls go here, in reading order (the Tab order); (0, 0) is the card's
    // top left corner.
    QWidget* fields() const { return fields_; }
    ImageButton* okButton() const { return ok_; }
    QLabel* cancelLink() const { return cancel_; }
    // Another text link on the button row, left of Cancel (such as "Unlink").
    QLabel* addLink(const QString& caption, const QString& objectName);

    // Shown over a dimmed picture of the window as it is now, the card centred.
    void Open();
    // Shown again over the picture it had (after a dialog that lay over this one).
    void Reopen();
    void Close();

signals:
    void confirmed();
    void cancelled();
    // A text link added with addLink was clicked.
    void linkClicked(QLabel* link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLink(const QString& caption, const QString& objectName);
    void placeButtons();

    QWidget* card_;
    QWidget* fields_;
    ImageButton* ok_;
    QLabel* cancel_;
    QList<QLabel*> links_;
    OverlayKeys* keys_;
};
