/*
 * Extends the editor's text field with its own paste, key and mouse handling. insertFromMimeData
 * sorts a paste by kind, in this order: a lone picture, picture files, HTML, then plain text. Each
 * kind goes to the site's paste helpers, and a paste that leaves pictures without alternate text,
 * or leaves pictures out, is reported. Redo, plain paste and the formatting keys are claimed at
 * the shortcut stage in event and handled in keyPressEvent, the formatting keys only as a signal.
 * A Ctrl+left-click on a link reports the link instead of moving the caret.
 */
#include "editor/ui/rich_text_edit.h"

#include "editor/paste.h"
#include "ui/component_names.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocumentFragment>
#include <QUrl>

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName(component::RichViewEdit1);
    setAcceptRichText(true);
    document()->setDocumentMargin(5);
}

namespace {

// The HTML a browser puts beside a copied picture is just that picture: the picture itself is
// what the person copied.
bool isOnlyPictures(const QString& html) {
    // As plain text, each picture becomes one object replacement character. With those removed, a
    // text of nothing but whitespace means the HTML holds pictures only.
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text.trimmed().isEmpty();
}

// Picture files copied in a file manager, as HTML of their pictures; empty when the list holds
// anything else.
QString pictureFilesHtml(const QMimeData* source) {
    QString html;
    for (const QUrl& url : source->urls()) {
        // A single file that is not local, or not a readable picture, rejects the whole list, and
        // the paste then falls through to the later cases.
        if (!url.isLocalFile() || !QImageReader(url.toLocalFile()).canRead())
            return {};
        // The URL is escaped, so a quote in a path cannot end the attribute.
        html += QStringLiteral("<img src=\"%1\">").arg(url.toString().toHtmlEscaped());
    }
    return html;
}

} // namespace

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    // Plain images are accepted in addition to whatever the base class accepts.
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    editor::PastedPictures pictures;
    // A picture that comes with HTML holding text falls through to the HTML case, so the text is
    // kept.
    if (source->hasImage() && (!source->hasHtml() || isOnlyPictures(source->html()))) {
        // A failed picture paste stops here, without scrolling and without a report.
        if (const site::Result pasted = editor::PastePicture(
                textCursor(), qvariant_cast<QImage>(source->imageData()), &pictures);
            !pasted)
            return;
    } else if (const QString files = source->hasUrls() ? pictureFilesHtml(source) : QString();
               !files.isEmpty()) {
        pictures = editor::PasteHtml(textCursor(), files);
    } else if (source->hasHtml()) {
        pictures = editor::PasteHtml(textCursor(), source->html());
    } else if (source->hasText()) {
        editor::PastePlainText(textCursor(), source->text());
    } else {
        // Data of any other kind goes to the base class and returns before the scroll and the
        // report.
        QTextEdit::insertFromMimeData(source);
        return;
    }
    ensureCursorVisible();
    if (!pictures.undescribed.isEmpty() || pictures.leftOut > 0)
        emit picturesPasted(pictures);
}

bool RichTextEdit::isRedo(const QKeyEvent* e) {
    // The keypad flag is masked off, so the same keys on the keypad count the same way.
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
            // Accepting the override makes Qt deliver the key to keyPressEvent as an ordinary key
            // press.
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
        // A read-only field pastes nothing but still scrolls to the caret.
        if (!isReadOnly())
            editor::PastePlainText(textCursor(), QApplication::clipboard()->text());
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void RichTextEdit::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // Anything other than a Ctrl+left-click on a link behaves as usual.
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
    // after selects the character that follows the caret. If that character is in the link, its
    // position is reported; otherwise the character before is used. A caret at 7 reports 7 or 6.
    if (after.hasSelection() && after.charFormat().isAnchor())
        emit linkClicked(near.position(), after.charFormat());
    else if (near.position() > 0)
        emit linkClicked(near.position() - 1, near.charFormat());
    // The base press never runs, so the caret stays where it was.
    e->accept();
}
