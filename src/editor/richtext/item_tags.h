#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

namespace editor {

// An item tag is a number the program attaches to text and pictures of the editor's document
// (the links dialog uses it as the index of a link's entry). It lives in the character format
// as a user property, so it travels with copy, paste and undo like any other formatting; it is
// not part of a text style.

inline constexpr int ItemTagProperty = QTextFormat::UserProperty + 1;

// The tag of an item, 0 when it has none.
int ItemTag(const QTextFormat& format);

// The format without its tag: what style lookups compare.
QTextCharFormat WithoutItemTag(QTextCharFormat format);

// Sets tag on every item of the cursor's selection, as one undo step; nothing without a
// selection. Tag 0 removes the tags.
void SetItemTag(QTextCursor cursor, int tag);

} // namespace editor
