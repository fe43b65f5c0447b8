#pragma once

#include "editor/richtext/toolbar_conversions.h"

#include <QString>
#include <QTextCursor>
#include <optional>

namespace editor {

// The toolbar follows the caret: when the formatting under it changes, the buttons show what
// the text there has. The list buttons keep their own state.
ToolbarState ToolbarStateAt(const QTextCursor& caret, ToolbarState state);

// The size box's text as a size, applied on each keystroke: digits only, and a size the
// engine can show (1 to 1638 points); nothing otherwise.
std::optional<int> FontSizeFromBox(const QString& text);

} // namespace editor
