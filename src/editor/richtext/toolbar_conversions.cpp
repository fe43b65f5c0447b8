/*
 * Turns a toolbar action into a change of one character or paragraph format and runs that change
 * over the selection. ConvertTextStyle and ConvertParaStyle read the state the buttons already
 * show, so the caller updates ToolbarState first and then applies. ApplyTextConversion and
 * ApplyParaConversion pass them as the change callback to ConvertTextStyles and ConvertParaStyles,
 * which find or add the resulting style in the sheet. The Toggle functions keep Subscript and
 * Superscript from being on together.
 */
#include "editor/richtext/toolbar_conversions.h"

#include "editor/link_editing.h"
#include "editor/richtext/style_conversion.h"

namespace editor {

namespace {

// Reverses the toolbar's alignment codes; any code other than 1, 2 or 3 gives left.
Qt::Alignment alignmentOf(int toolbarAlignment) {
    switch (toolbarAlignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

QTextCharFormat ConvertTextStyle(QTextCharFormat format, TextConversion code,
                                 const ToolbarState& state, const ConversionValues& values) {
    switch (code) {
    case TextConversion::Bold:
        // The button's new state decides, not the run's current weight, so a mixed selection
        // becomes all bold or all normal.
        format.setFontWeight(state.Bold ? QFont::Bold : QFont::Normal);
        break;
    case TextConversion::Italic:
        format.setFontItalic(state.Italic);
        break;
    case TextConversion::Underline:
        format.setFontUnderline(state.Underline);
        break;
    case TextConversion::FontName:
        // Replaces the whole family list with the single chosen name.
        format.setFontFamilies({values.fontName});
        break;
    case TextConversion::FontSize:
        format.setFontPointSize(values.fontSize);
        break;
    case TextConversion::TextColor:
        format.setForeground(values.colour);
        break;
    case TextConversion::BackgroundColor:
        if (values.colour.isValid())
            format.setBackground(values.colour);
        else
            format.clearBackground();
        break;
    case TextConversion::Strikeout:
        format.setFontStrikeOut(state.Strikeout);
        break;
    case TextConversion::SubSuperscript:
        // Subscript is tested first; with both flags off the text returns to the normal baseline.
        format.setVerticalAlignment(state.Subscript     ? QTextCharFormat::AlignSubScript
                                    : state.Superscript ? QTextCharFormat::AlignSuperScript
                                                        : QTextCharFormat::AlignNormal);
        break;
    case TextConversion::LinkStyle:
        // These two return at once: their whole result comes from the link helpers, not from the
        // shared return below.
        return MakeLinkStyle(format, values.linkTarget);
    case TextConversion::PlainStyle:
        return MakePlainStyle(format);
    }
    return format;
}

QTextBlockFormat ConvertParaStyle(QTextBlockFormat format, ParaConversion code,
                                  const ToolbarState& state) {
    switch (code) {
    case ParaConversion::Alignment:
        format.setAlignment(alignmentOf(state.Alignment));
        break;
    case ParaConversion::IncreaseIndent:
        // The left margin grows by IndentStep and is clamped to MaxIndent, so 190 + 20 gives 200.
        format.setLeftMargin(qMin(format.leftMargin() + IndentStep, double(MaxIndent)));
        break;
    case ParaConversion::ReduceIndent:
        // It shrinks by the same step and never goes below 0, so 10 - 20 gives 0.
        format.setLeftMargin(qMax(format.leftMargin() - IndentStep, 0.0));
        break;
    }
    return format;
}

void ApplyTextConversion(QTextCursor cursor, RichTextStyleSheet& sheet, TextConversion code,
                         const ToolbarState& state, const ConversionValues& values) {
    // The lambda captures by reference; it is called only inside ConvertTextStyles, so the
    // arguments outlive it.
    ConvertTextStyles(cursor, sheet, [&](const QTextCharFormat& format) {
        return ConvertTextStyle(format, code, state, values);
    });
}

void ApplyParaConversion(QTextCursor cursor, RichTextStyleSheet& sheet, ParaConversion code,
                         const ToolbarState& state) {
    ConvertParaStyles(cursor, sheet, [&](const QTextBlockFormat& format) {
        return ConvertParaStyle(format, code, state);
    });
}

void ToggleSubscript(ToolbarState& state) {
    state.Superscript = false;
    state.Subscript = !state.Subscript;
}

void ToggleSuperscript(ToolbarState& state) {
    state.Subscript = false;
    state.Superscript = !state.Superscript;
}

} // namespace editor
