#include "editor/richtext/style_conversion.h"

#include "editor/richtext/edit_step.h"
#include "editor/richtext/item_tags.h"

#include <QTextBlock>
#include <QTextDocument>

namespace editor {

void ConvertTextStyles(QTextCursor cursor, RichTextStyleSheet& sheet,
                       const std::function<QTextCharFormat(QTextCharFormat)>& change) {
    ForEachRun(cursor, [&](const QTextCharFormat& current) {
        const int style = sheet.FindOrAddTextStyle(change(WithoutItemTag(current)));
        QTextCharFormat converted = sheet.TextStyles().at(style).format;
        // A link made bold or coloured is still the same link, with its entry (and so its
        // target window); text that is no link any more leaves its entry.
        if (const int tag = ItemTag(current); tag != 0 && converted.isAnchor())
            converted.setProperty(ItemTagProperty, tag);
        return converted;
    });
}

void ConvertParaStyles(QTextCursor cursor, RichTextStyleSheet& sheet,
                       const std::function<QTextBlockFormat(QTextBlockFormat)>& change) {
    QTextDocument* doc = cursor.document();
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    const EditStep step(cursor);
    for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        const int style = sheet.FindOrAddParaStyle(change(block.blockFormat()));
        QTextCursor at(block);
        at.setBlockFormat(sheet.ParaStyles().at(style).format);
        if (block == last)
            break;
    }
}

} // namespace editor
