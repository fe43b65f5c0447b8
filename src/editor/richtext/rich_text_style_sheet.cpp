/*
 * Keeps the named text, paragraph and list styles of an editor document, each a format with a
 * name; the standard ones the constructor adds are never removed. FindOrAdd returns the index of
 * an equal format or appends a new numbered style. AddStylesOf registers every format a document
 * uses, and RemoveUnusedStyles drops non-standard styles that no block or fragment uses any more.
 * Item tags are removed before text formats are stored or compared, so tagging text never creates
 * a new style.
 */
#include "editor/richtext/rich_text_style_sheet.h"

#include "editor/richtext/item_tags.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>

namespace editor {

namespace {

template <typename Format>
int findOrAdd(std::vector<RichTextStyleSheet::Style<Format>>& styles, const Format& format,
              const QString& prefix) {
    // A linear search by format equality. A new style is named by prefix plus its index, so it
    // becomes "Text style 3" when three styles already exist, and it is not standard.
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (styles[i].format == format)
            return int(i);
    styles.push_back({prefix + QString::number(styles.size()), format, false});
    return int(styles.size()) - 1;
}

template <typename Format, typename Used>
void removeUnused(std::vector<RichTextStyleSheet::Style<Format>>& styles, const Used& used) {
    styles.erase(std::remove_if(styles.begin(), styles.end(),
                                [&](const RichTextStyleSheet::Style<Format>& s) {
                                    // A style stays when it is standard or when its format equals
                                    // one the document uses.
                                    return !s.standard && std::find(used.begin(), used.end(),
                                                                    s.format) == used.end();
                                }),
                 styles.end());
}

struct DocumentFormats {
    std::vector<QTextCharFormat> text;
    std::vector<QTextBlockFormat> para;
    std::vector<QTextListFormat> list;
};

DocumentFormats formatsOf(const QTextDocument& doc) {
    DocumentFormats used;
    // Formats are listed once per block and per fragment, duplicates included. Text formats lose
    // their item tag so they compare like the stored styles.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        used.para.push_back(block.blockFormat());
        if (block.textList())
            used.list.push_back(block.textList()->format());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            used.text.push_back(WithoutItemTag(it.fragment().charFormat()));
    }
    return used;
}

} // namespace

QFont DefaultEditorFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    return font;
}

// List levels 1 to 3 are decimal lists indented by their level. Only level 1 has the "." number
// suffix, and the standard list style takes level 1's format.
RichTextStyleSheet::RichTextStyleSheet() {
    QTextCharFormat normal;
    normal.setFontFamilies({DefaultEditorFont().family()});
    normal.setFontPointSize(DefaultEditorFont().pointSizeF());
    text_.push_back({QStringLiteral("Normal text"), normal, true});
    para_.push_back({QStringLiteral("Left"), QTextBlockFormat(), true});
    for (int level = 1; level <= 3; ++level) {
        QTextListFormat f;
        f.setStyle(QTextListFormat::ListDecimal);
        f.setIndent(level);
        f.setNumberSuffix(level == 1 ? QStringLiteral(".") : QString());
        listLevels_.push_back(f);
    }
    list_.push_back({QStringLiteral("List Style"), listLevels_.front(), true});
}

int RichTextStyleSheet::FindOrAddTextStyle(const QTextCharFormat& format) {
    return findOrAdd(text_, WithoutItemTag(format), QStringLiteral("Text style "));
}

int RichTextStyleSheet::FindOrAddParaStyle(const QTextBlockFormat& format) {
    // Block formats are compared whole, so any difference in alignment, margin or indent makes a
    // separate paragraph style.
    return findOrAdd(para_, format, QStringLiteral("Paragraph style "));
}

int RichTextStyleSheet::FindOrAddListStyle(const QTextListFormat& format) {
    return findOrAdd(list_, format, QStringLiteral("List style "));
}

void RichTextStyleSheet::RemoveUnusedStyles(const QTextDocument& doc) {
    const DocumentFormats used = formatsOf(doc);
    removeUnused(text_, used.text);
    removeUnused(para_, used.para);
    removeUnused(list_, used.list);
}

void RichTextStyleSheet::AddStylesOf(const QTextDocument& doc) {
    const DocumentFormats used = formatsOf(doc);
    for (const QTextCharFormat& f : used.text)
        FindOrAddTextStyle(f);
    for (const QTextBlockFormat& f : used.para)
        FindOrAddParaStyle(f);
    for (const QTextListFormat& f : used.list)
        FindOrAddListStyle(f);
}

} // namespace editor
