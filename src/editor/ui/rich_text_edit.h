#pragma once

#include <QTextEdit>

// The region editor's text field (RichViewEdit1). A paste keeps the structure of what was
// copied and drops its formatting (one undo step); Ctrl+Shift+V pastes plain text; Ctrl+Y and
// Ctrl+Shift+Z redo on every platform.
class RichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    static bool isRedo(const QKeyEvent* event);
    static bool isPlainPaste(const QKeyEvent* event);
};
