#include "ui/component_names.h"
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class ImageButton;
class Overlay;
class QLabel;

// What Escape and a card's close box mean. Every card says which, so no card can drop what
// the person typed by a key pressed out of habit.
enum class CloseMeaning {
    // The same as the card's Cancel link: the card asks about nothing that would be lost.
    Cancel,
    // The card's owner is asked (closeAsked) and decides: it may close the card, or first ask
    // whether to drop what the card holds.
    Ask,
    // Neither answer: the card goes and what it asked about stays as it was (a question whose
    // Cancel link is an answer of its own, such as "Don't Save").
    Stay,
};

// The size of a card that asks a question and has no fields.
inline constexpr QSize QuestionCardSize{440, 230};

// The object names of a card's controls (the names of the window design). Every card has its
// own; only the card on top is shown undimmed, so only its controls can be reached.
struct DialogCardNames {
    QString ok = component::Image43;
    QString cancel = component::Label11;
    // Empty: the card has no close box.
    QString close = component::Image45;
    QString message = component::MessageLabel;
};

// A dialog on the overlay: a white card with its title at the top, the card's own fields
// (30 right of and 80 below its top left corner) or a question (30 right of and 100 below it),
// OK at its bottom right with the Cancel link (and any further text links) to its left, and a
// close box at its top right. Open puts it on top of the overlay's stack: over the window, or
// over the cards already open.
//
// OK and Enter emit confirmed with the card still up: its owner closes it when the work is
// done, or keeps it up to show a problem. The Cancel link closes it, then emits cancelled.
// Escape and the close box do what closeMeaning says.
class DialogCard : public QWidget {
    Q_OBJECT
public:
    DialogCard(Overlay& overlay, const QString& objectName, QSize size, CloseMeaning meaning,
               const QString& title = {}, const DialogCardNames& names = {});

    // Where the card's fields go, in reading order (the Tab order).
    QWidget* fields() const { return fields_; }
    void setTitle(const QString& title);
    QString title() const;
    // The question the card asks; empty for none.
    void setMessage(const QString& message);
    // The Cancel link's caption ("Cancel" unless set).
    void setCancelCaption(const QString& caption);
    // Another text link on the button row, left of Cancel (such as "Unlink"); a click emits
    // linkClicked.
    QLabel* addLink(const QString& caption, const QString& objectName);

    ImageButton* okButton() const { return ok_; }
    QLabel* cancelLink() const { return cancel_; }
    ImageButton* closeBox() const { return close_; }
    QLabel* messageLabel() const { return message_; }
    CloseMeaning closeMeaning() const { return meaning_; }
    Overlay& overlay() const { return overlay_; }

    // On top of the overlay; the first of its fields (else OK) takes the keyboard.
    void Open();
    // Off the overlay; the card beneath, or the window, has the keyboard again.
    void Close();
    bool isOpen() const;

    // What the keys and the buttons do.
    void Confirm();
    void CancelLinkClicked();
    void CloseBoxClicked();

signals:
    void confirmed();
    void cancelled();
    // Escape or the close box of a card whose meaning is Ask: the card is still up.
    void closeAsked();
    // Escape or the close box of a card whose meaning is Stay: the card has gone.
    void stayed();
    void linkClicked(QLabel* link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* makeLink(const QString& caption, const QString& objectName);
    void placeButtons();

    Overlay& overlay_;
    CloseMeaning meaning_;
    QLabel* title_;
    QWidget* fields_;
    QLabel* message_;
    ImageButton* ok_;
    QLabel* cancel_;
    ImageButton* close_ = nullptr;
    QList<QLabel*> links_;
};
