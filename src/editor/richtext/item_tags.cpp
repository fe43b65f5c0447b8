#include "editor/richtext/item_tags.h"

#include "editor/richtext/edit_step.h"

namespace editor {

int ItemTag(const QTextFormat& format) {
    return format.intProperty(ItemTagProperty);
}

QTextCharFormat WithoutItemTag(QTextCharFormat format) {
    format.clearProperty(ItemTagProperty);
    return format;
}

void SetItemTag(QTextCursor cursor, int tag) {
    if (!cursor.hasSelection())
        return;
    const EditStep step(cursor);
    QTextCharFormat change;
    if (tag != 0) {
        change.setProperty(ItemTagProperty, tag);
        cursor.mergeCharFormat(change);
        return;
    }
    // Removing a property needs the whole format of every run, not a merge.
    ForEachRun(cursor, [](QTextCharFormat format) {
        format.clearProperty(ItemTagProperty);
        return format;
    });
}

} // namespace editor
