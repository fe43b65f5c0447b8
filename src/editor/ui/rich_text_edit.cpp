#include "editor/ui/rich_text_edit.h"

#include "editor/paste.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RichViewEdit1"));
    setAcceptRichText(true);
    document()->setDocumentMargin(5);
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasHtml()) {
        PasteHtml(textCursor(), source->html());
        ensureCursorVisible();
        return;
    }
    if (source->hasText()) {
        PastePlainText(textCursor(), source->text());
        ensureCursorVisible();
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

bool RichTextEdit::isRedo(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           (e->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

bool RichTextEdit::isPlainPaste(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return e->key() == Qt::Key_V && mods == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool RichTextEdit::isFormattingKey(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier &&
           (e->key() == Qt::Key_B || e->key() == Qt::Key_I || e->key() == Qt::Key_U);
}

bool RichTextEdit::event(QEvent* e) {
    // Claimed before any window shortcut could take these keys.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (isRedo(key) || isPlainPaste(key) || isFormattingKey(key)) {
            e->accept();
            return true;
        }
    }
    return QTextEdit::event(e);
}

void RichTextEdit::keyPressEvent(QKeyEvent* e) {
    if (isRedo(e)) {
        redo();
        return;
    }
    if (isFormattingKey(e)) {
        emit formattingKey(e->key());
        return;
    }
    if (isPlainPaste(e)) {
        if (!isReadOnly())
            PastePlainText(textCursor(), QApplication::clipboard()->text());
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void RichTextEdit::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !(e->modifiers() & Qt::ControlModifier) ||
        anchorAt(at).isEmpty()) {
        QTextEdit::mousePressEvent(e);
        return;
    }
    // The caret lands beside the character that was clicked: the link is the one before or
    // after it.
    const QTextCursor near = cursorForPosition(at);
    QTextCursor after = near;
    after.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (after.hasSelection() && after.charFormat().isAnchor())
        emit linkClicked(near.position(), after.charFormat());
    else if (near.position() > 0)
        emit linkClicked(near.position() - 1, near.charFormat());
    e->accept();
}
