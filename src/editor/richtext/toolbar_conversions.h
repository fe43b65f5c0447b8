#pragma once

#include "editor/richtext/rich_text_style_sheet.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace editor {

// The formatting toolbar's state, one per program: which buttons are on.
struct ToolbarState {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    bool Subscript = false; // at most one of Subscript and Superscript is on
    bool Superscript = false;
    bool NumberList = false;
    bool BulletList = false;
    int Alignment = 0; // 0 left, 1 right, 2 center, 3 justify
};

// The text-style conversions the toolbar runs, by their codes.
enum class TextConversion {
    Bold = 1,
    Italic = 2,
    Underline = 3,
    FontName = 4,
    FontSize = 6,
    TextColor = 7,
    BackgroundColor = 8,
    Strikeout = 9,
    SubSuperscript = 10,
    LinkStyle = 11,
    PlainStyle = 12,
};

// The paragraph-style conversions.
enum class ParaConversion { Alignment = 1, IncreaseIndent = 2, ReduceIndent = 3 };

// The values a conversion takes from the toolbar's boxes and the colour dialog.
struct ConversionValues {
    QString fontName;
    int fontSize = 12;
    QColor colour;      // an invalid colour as background means transparent
    QString linkTarget; // for the link style
};

inline constexpr int IndentStep = 20;
inline constexpr int MaxIndent = 200;

// One style converted: a changed copy of format.
QTextCharFormat ConvertTextStyle(QTextCharFormat format, TextConversion code,
                                 const ToolbarState& state, const ConversionValues& values);
QTextBlockFormat ConvertParaStyle(QTextBlockFormat format, ParaConversion code,
                                  const ToolbarState& state);

// The conversions run over the selection (or the caret) through the sheet's find-or-add, as
// one undo step.
void ApplyTextConversion(QTextCursor cursor, RichTextStyleSheet& sheet, TextConversion code,
                         const ToolbarState& state, const ConversionValues& values = {});
void ApplyParaConversion(QTextCursor cursor, RichTextStyleSheet& sheet, ParaConversion code,
                         const ToolbarState& state);

// The Subscript and Superscript buttons: each switches the other off.
void ToggleSubscript(ToolbarState& state);
void ToggleSuperscript(ToolbarState& state);

} // namespace editor
