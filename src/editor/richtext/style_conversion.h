#pragma once

#include "editor/richtext/rich_text_style_sheet.h"

#include <QTextCursor>
#include <functional>

namespace editor {

// Formatting by conversion: every run of the selection (or the caret's format) is replaced by
// the sheet's style equal to change(its style), added when new; as one undo step. A link keeps
// its item tag (and so its entry); other runs lose theirs.
void ConvertTextStyles(QTextCursor cursor, RichTextStyleSheet& sheet,
                       const std::function<QTextCharFormat(QTextCharFormat)>& change);

// The same for the paragraphs the selection touches (the caret's paragraph without one).
void ConvertParaStyles(QTextCursor cursor, RichTextStyleSheet& sheet,
                       const std::function<QTextBlockFormat(QTextBlockFormat)>& change);

} // namespace editor
