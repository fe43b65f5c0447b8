#pragma once

#include <QObject>

class QWidget;
class Shell;

// The Save Page question: the page in the editor has changes its page file lacks, and the
// user is leaving it (another page, another screen). Save writes them first; "Don't Save"
// drops them. A page picked meanwhile is opened once the question is answered. Closing the
// window asks too, where the close button (Cancel) keeps the window open.
class SavePageQuestion : public QObject {
    Q_OBJECT
public:
    explicit SavePageQuestion(Shell& shell);

    // Shows the question when the page still has unsaved changes.
    void Ask();
    void Answer(bool save);

    static const QString Question;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The page picked meanwhile has been opened in the editor.
    void pageOpened();

private:
    void askBeforeClosing();
    void closeWindow(bool save);

    Shell& shell_;
    QWidget* card_;
    QWidget* window_;
    // The question has been answered: the next close goes through.
    bool closeAnswered_ = false;
};
