#pragma once

#include <QSize>
#include <QString>

class DialogCard;
class Overlay;

// How the region editor's dialogs lay out their cards: options at the left, their fields
// indented under them.
namespace DialogCardLayout {
inline constexpr int OptionLeft = 24;
inline constexpr int FieldLeft = 44;
inline constexpr int FieldHeight = 26;
} // namespace DialogCardLayout

// A dialog of the region editor (the link and the picture dialog): a card over the editor,
// whose fields are placed from the card's own top left corner, with its own OK and Cancel
// (named okName and cancelName) and no close box. Escape cancels.
DialogCard* MakeEditorDialogCard(Overlay& overlay, const QString& objectName, const QString& title,
                                 QSize size, const QString& okName, const QString& cancelName);
