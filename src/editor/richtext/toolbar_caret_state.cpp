/*
 * Reads the caret's character and paragraph formats into the toolbar's button flags, and checks
 * the size box's text before a size is applied.
 */
#include "editor/richtext/toolbar_caret_state.h"

#include <QTextBlock>

namespace editor {

namespace {

// The largest point size a font keeps without overflowing its pixel size.
constexpr int MaxFontSize = 1638;

// When several horizontal flags are set, justify wins over center and center over right; any other
// value, such as Qt::AlignLeft, gives 0.
int toolbarAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignJustify)
        return 3;
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return 1;
    return 0;
}

} // namespace

ToolbarState ToolbarStateAt(const QTextCursor& caret, ToolbarState state) {
    const QTextCharFormat text = caret.charFormat();
    // Any weight from DemiBold up counts as bold, so a semibold run also lights the Bold button.
    state.Bold = text.fontWeight() >= QFont::DemiBold;
    state.Italic = text.fontItalic();
    state.Underline = text.fontUnderline();
    state.Strikeout = text.fontStrikeOut();
    state.Subscript = text.verticalAlignment() == QTextCharFormat::AlignSubScript;
    state.Superscript = text.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    state.Alignment = toolbarAlignment(caret.block().blockFormat().alignment());
    return state;
}

std::optional<int> FontSizeFromBox(const QString& text) {
    // Four characters cover every accepted size, and the digit loop refuses the signs and spaces
    // that toInt would let through.
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int size = text.toInt();
    // Texts such as "0" or "9999" pass the digit check but fall outside 1 to 1638.
    if (size < 1 || size > MaxFontSize)
        return std::nullopt;
    return size;
}

} // namespace editor
