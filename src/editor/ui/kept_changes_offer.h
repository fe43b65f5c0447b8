#pragma once

#include <QObject>

class DialogCard;
class Shell;

// At start-up, once the window is up: unsaved changes a run that crashed or was killed left
// behind are offered back. OK restores them into the editor, still unsaved; "No" drops them;
// the close button leaves the question for the next start.
class KeptChangesOffer : public QObject {
    Q_OBJECT
public:
    explicit KeptChangesOffer(Shell& shell);

    // The question for page fileName.
    static QString Question(const QString& fileName);

signals:
    // The kept changes are back in the editing copy of the open page: show it in the editor.
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Offer();
    void Restore();

    Shell& shell_;
    DialogCard* card_;
    bool offered_ = false;
};
