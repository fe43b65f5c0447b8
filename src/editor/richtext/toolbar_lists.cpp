/*
 * Builds the two list formats the toolbar offers and moves the selected paragraphs into or out of
 * Qt text lists. ApplyList first registers the format in the sheet, then picks a list to join: one
 * of exactly that format just above the selection, else one just below, else a list created at the
 * first selected block that the remaining blocks then join. Each change runs under one EditStep,
 * so it undoes in one go.
 */
#include "editor/richtext/toolbar_lists.h"

#include "editor/richtext/edit_step.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <functional>

namespace editor {

namespace {

// A list qualifies only when its whole format equals style, indent and suffix included; an invalid
// block, before the first or after the last, has no list.
QTextList* listOfStyle(const QTextBlock& block, const QTextListFormat& style) {
    if (!block.isValid())
        return nullptr;
    QTextList* list = block.textList();
    return list && list->format() == style ? list : nullptr;
}

void forEachSelectedBlock(const QTextCursor& cursor, const std::function<void(QTextBlock)>& act) {
    QTextDocument* doc = cursor.document();
    // Without a selection start equals end, so the loop visits only the caret's paragraph.
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        act(block);
        if (block == last)
            break;
    }
}

} // namespace

QTextListFormat BulletListStyle() {
    QTextListFormat style;
    style.setStyle(QTextListFormat::ListDisc);
    style.setIndent(1);
    return style;
}

QTextListFormat NumberListStyle() {
    QTextListFormat style;
    style.setStyle(QTextListFormat::ListDecimal);
    style.setIndent(1);
    style.setNumberSuffix(QStringLiteral("."));
    return style;
}

void ApplyList(QTextCursor cursor, RichTextStyleSheet& sheet, const QTextListFormat& style) {
    sheet.FindOrAddListStyle(style);
    QTextDocument* doc = cursor.document();
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    QTextList* list = listOfStyle(first.previous(), style);
    if (!list)
        list = listOfStyle(last.next(), style);
    const EditStep step(cursor);
    forEachSelectedBlock(cursor, [&](const QTextBlock& block) {
        // A block already in the chosen list is left alone; a block in any other list leaves it
        // first, so it never belongs to two lists.
        if (QTextList* old = block.textList()) {
            if (old == list)
                return;
            old->remove(block);
        }
        if (list) {
            list->add(block);
        } else {
            QTextCursor at(block);
            // The first block when no neighbouring list was found creates the list; every later
            // block joins that same list.
            list = at.createList(style);
        }
    });
}

void RemoveLists(QTextCursor cursor) {
    const EditStep step(cursor);
    forEachSelectedBlock(cursor, [](const QTextBlock& block) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextCursor at(block);
            QTextBlockFormat plain = block.blockFormat();
            // Setting the indent to 0 brings the paragraph back to the margin once it is no longer
            // a list item.
            plain.setIndent(0);
            at.setBlockFormat(plain);
        }
    });
}

} // namespace editor
