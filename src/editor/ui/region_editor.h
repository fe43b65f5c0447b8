#pragma once

#include <QObject>

class QLabel;
class QPlainTextEdit;
class QWidget;
class RichTextEdit;
class Shell;

// The region editor on the overlay (the frame Image107): a region of the editing copy edited
// as formatted text or, through the mode link Label160, as its HTML (Memo3). OK writes it
// back into the editing copy; Cancel closes it and writes nothing.
class RegionEditor : public QObject {
    Q_OBJECT
public:
    explicit RegionEditor(Shell& shell);

    // Opens region n of the editing copy in WYSIWYG mode.
    void Open(int n);
    bool htmlMode() const;
    // Label160: switches between WYSIWYG and HTML mode.
    void SwitchMode();

    RichTextEdit* editor() const { return editor_; }
    QPlainTextEdit* memo() const { return memo_; }
    QLabel* modeLink() const { return modeLink_; }

signals:
    // OK wrote the region back; the overlay is closed.
    void written();
    // Cancel (or the close button) closed the editor.
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirm();

    Shell& shell_;
    QWidget* frame_;
    RichTextEdit* editor_;
    QPlainTextEdit* memo_;
    QLabel* modeLink_;
    int region_ = 0;
};
