#pragma once

#include "editor/pasted_pictures.h"

#include <QString>
#include <QTextCursor>

namespace editor {

// Pasting from word processors and web pages: the structure is kept (headings, paragraphs,
// bold, italic, underline, lists, links, pictures) and the rest of the source's formatting is
// dropped (fonts, colours, sizes, classes, styles, comments, Office markup, empty spans), so a
// pasted text takes the look of the design like the text around it.

// The clipboard's HTML made clean. Relative picture references are read from baseFolder.
QString CleanPastedHtml(const QString& clipboardHtml, const QString& baseFolder);

// Inserts the clipboard's HTML, cleaned, at the cursor (replacing its selection), as one undo
// step. Its pictures given as data: addresses or local files become pictures of the site
// (TakeInPastedPictures); the document's base folder is the working folder.
PastedPictures PasteHtml(QTextCursor cursor, const QString& clipboardHtml);

// Ctrl+Shift+V: the clipboard's text, in the formatting at the cursor, as one undo step.
void PastePlainText(QTextCursor cursor, const QString& text);

} // namespace editor
