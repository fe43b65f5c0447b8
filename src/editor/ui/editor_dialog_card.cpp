/*
 * Builds a region-editor dialog card with the given OK and Cancel names, Cancel as the close
 * meaning, and no close name.
 */
#include "editor/ui/editor_dialog_card.h"

#include "ui/dialog_card.h"

DialogCard* MakeEditorDialogCard(Overlay& overlay, const QString& objectName, const QString& title,
                                 QSize size, const QString& okName, const QString& cancelName) {
    DialogCardNames names;
    names.ok = okName;
    names.cancel = cancelName;
    names.close.clear();
    auto* card = new DialogCard(overlay, objectName, size, CloseMeaning::Cancel, title, names);
    // The fields area covers the whole card, so fields are placed from the card's own top left
    // corner.
    card->fields()->setGeometry(card->rect());
    return card;
}
