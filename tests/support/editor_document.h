#pragma once

#include "editor/richtext/rich_text_style_sheet.h"

#include <QTextCursor>
#include <QTextDocument>

// A region's document as the open editor holds it, with its style sheet, filled from an
// HTML fragment (pictures looked for nowhere).
struct EditorDocument {
    QTextDocument doc;
    editor::RichTextStyleSheet sheet;

    explicit EditorDocument(const char* html);
    // A cursor selecting the first occurrence of text; a test failure when there is none.
    QTextCursor select(const char* text);
};
