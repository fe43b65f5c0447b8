#pragma once

#include <QObject>

class DialogCard;
class QWidget;
class Shell;

// The Save Page question: the page in the editor has changes its page file lacks, and the
// user is leaving it (another page, another screen, the window). Save writes them first;
// "Don't Save" drops them; Escape and the close box stay on the page with its changes. A page
// picked meanwhile is opened once the question is answered.
class SavePageQuestion : public QObject {
    Q_OBJECT
public:
    explicit SavePageQuestion(Shell& shell);

    // Shows the question when the page still has unsaved changes.
    void Ask();
    void Answer(bool save);
    DialogCard* card() const { return card_; }

    static const QString Question;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The page picked meanwhile has been opened in the editor.
    void pageOpened();
    // The user stays on the page, its changes kept: the editor shows it again.
    void stayed();
    // The window is about to ask before it closes: what is still being edited goes into the
    // page first. A receiver that could not take it clears *taken, and the window stays open.
    void closing(bool* taken);

private:
    void answered(bool save);
    void stay();
    void closeWindow(bool save);

    Shell& shell_;
    DialogCard* card_;
    QWidget* window_;
    // The question was asked by closing the window.
    bool closing_ = false;
    // The question has been answered: the next close goes through.
    bool closeAnswered_ = false;
};
