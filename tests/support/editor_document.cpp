/*
 * Fills the document from HTML with a picture folder that does not exist, and makes a failed text
 * search a test failure.
 */
#include "support/editor_document.h"

#include "editor/richtext/html_import.h"

#include <gtest/gtest.h>

EditorDocument::EditorDocument(const char* html) {
    editor::ImportHtmlFragment(doc, QString::fromUtf8(html), QStringLiteral("/nonexistent/"));
}

QTextCursor EditorDocument::select(const char* text) {
    QTextCursor cursor = doc.find(QString::fromUtf8(text));
    EXPECT_TRUE(cursor.hasSelection()) << text;
    return cursor;
}
