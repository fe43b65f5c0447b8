/*
 * Forwards each of Shell's busy-card and overlay calls to the Overlay that overlay() returns, or
 * to its busy card.
 */
#include "ui/shell.h"

#include "ui/busy_card.h"
#include "ui/overlay.h"

void Shell::ShowBusy(const QString& caption) {
    overlay().ShowBusy(caption);
}

void Shell::UpdateBusy(const QString& text) {
    overlay().busyCard().Update(text);
}

void Shell::ShowBusyCancel(std::function<void()> cancel) {
    overlay().busyCard().ShowCancel(std::move(cancel));
}

void Shell::HideOverlay() {
    overlay().HideAll();
}

bool Shell::overlayShown() const {
    return overlay().shown();
}
