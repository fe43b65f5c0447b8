#pragma once

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <vector>

class QTextDocument;

namespace editor {

// The editor's shared style sheet: numbered text, paragraph and list styles. Formatting never
// edits a style in place; it builds a changed copy and asks for its number, which reuses a
// style equal in every property or appends the copy. Item tags are not part of a style.
class RichTextStyleSheet {
public:
    template <typename Format> struct Style {
        QString name;
        Format format;
        bool standard = false; // standard styles stay even when no text uses them
    };

    // Text style 0 "Normal text" (Times New Roman 12), paragraph style 0 "Left" and list
    // style 0 "List Style" with three decimal levels.
    RichTextStyleSheet();

    int FindOrAddTextStyle(const QTextCharFormat& format);
    int FindOrAddParaStyle(const QTextBlockFormat& format);
    // Lists compare by their format only; two lists of equal format are still two lists in a
    // document, so numbering restarts.
    int FindOrAddListStyle(const QTextListFormat& format);

    const std::vector<Style<QTextCharFormat>>& TextStyles() const { return text_; }
    const std::vector<Style<QTextBlockFormat>>& ParaStyles() const { return para_; }
    const std::vector<Style<QTextListFormat>>& ListStyles() const { return list_; }
    // Levels of list style 0 (indent 1, 2, 3).
    const std::vector<QTextListFormat>& StandardListLevels() const { return listLevels_; }

    // Drops every style that is not standard and that no text, paragraph or list of doc
    // uses; the numbers of the styles kept close up.
    void RemoveUnusedStyles(const QTextDocument& doc);
    // Adds the styles doc uses (after an import).
    void AddStylesOf(const QTextDocument& doc);

private:
    std::vector<Style<QTextCharFormat>> text_;
    std::vector<Style<QTextBlockFormat>> para_;
    std::vector<Style<QTextListFormat>> list_;
    std::vector<QTextListFormat> listLevels_;
};

// The font the importer assumes where the HTML names none.
QFont DefaultEditorFont();

} // namespace editor
