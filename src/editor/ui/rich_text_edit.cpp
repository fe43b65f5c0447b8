#include "editor/ui/rich_text_edit.h"

#include "editor/paste.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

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

bool RichTextEdit::event(QEvent* e) {
    // Claimed before any window shortcut could take these keys.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (isRedo(key) || isPlainPaste(key)) {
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
    if (isPlainPaste(e)) {
        if (!isReadOnly())
            PastePlainText(textCursor(), QApplication::clipboard()->text());
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(e);
}
