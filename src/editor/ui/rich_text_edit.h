#pragma once

#include "editor/pasted_pictures.h"

#include <QTextEdit>

// The region editor's text field (RichViewEdit1). A paste keeps the structure of what was
// copied and drops its formatting (one undo step); a copied picture (a screenshot) or picture
// file is pasted as a picture of the site; Ctrl+Shift+V pastes plain text; Ctrl+Y and
// Ctrl+Shift+Z redo on every platform. A Ctrl-click on a link asks to edit that link;
// Ctrl+B, Ctrl+I and Ctrl+U ask for their toolbar buttons.
class RichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);

signals:
    // Ctrl-click on a link item at position (the position of one of its characters).
    void linkClicked(int position, const QTextCharFormat& format);
    // Ctrl+B, Ctrl+I or Ctrl+U (the key): the toolbar's Bold, Italic or Underline button.
    void formattingKey(int key);
    // A paste brought pictures without alternate text, or left pictures out.
    void picturesPasted(const editor::PastedPictures& pictures);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static bool isRedo(const QKeyEvent* event);
    static bool isPlainPaste(const QKeyEvent* event);
    static bool isFormattingKey(const QKeyEvent* event);
};
