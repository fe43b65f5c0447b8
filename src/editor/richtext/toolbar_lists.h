#pragma once

#include "editor/richtext/rich_text_style_sheet.h"

#include <QTextCursor>
#include <QTextListFormat>

namespace editor {

// The Bullet List and Number List buttons.

// A bullet list of one level, and a numbered list of one level whose numbers end in ".".
QTextListFormat BulletListStyle();
QTextListFormat NumberListStyle();

// Makes the paragraphs the selection touches (the caret's paragraph without one) items of a
// list of style, as one undo step. A list of the same style right before or after them is
// continued, so its numbering runs on; otherwise a new list starts at 1.
void ApplyList(QTextCursor cursor, RichTextStyleSheet& sheet, const QTextListFormat& style);

// Takes the paragraphs the selection touches out of their lists, as one undo step.
void RemoveLists(QTextCursor cursor);

} // namespace editor
