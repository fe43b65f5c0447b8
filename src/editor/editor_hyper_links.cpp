/*
 * Keeps the open region's links in slot order and answers the HTML export's per-link callback.
 * That callback maps a document tag to its slot's URL and a new-window attribute.
 */
#include "editor/editor_hyper_links.h"

namespace editor {

int EditorHyperLinks::Append(const TEditorHyperLink& entry) {
    // A full table returns -1 and appends nothing; otherwise the new entry's slot is the last
    // index.
    if (IsFull())
        return -1;
    entries_.push_back(entry);
    return LastIndex();
}

void EditorHyperLinks::Remove(int slot) {
    if (Has(slot))
        entries_.erase(entries_.begin() + slot);
}

bool EditorHyperLinks::WriteHyperlink(int tag, QString* href, QString* extraAttributes) const {
    // Tags are slot + 1, so tag 1 is slot 0. Tag 0 or a tag past the table returns false and
    // leaves href and extraAttributes untouched.
    if (!Has(tag - 1))
        return false;
    const TEditorHyperLink& entry = At(tag - 1);
    *href = entry.Url;
    *extraAttributes = entry.NewWindow ? QStringLiteral("target=_blank") : QString();
    return true;
}

CleanHtmlOptions EditorHyperLinks::ExportOptions() const {
    CleanHtmlOptions options;
    options.hyperlink = [this](int tag, QString* href, QString* extra) {
        return WriteHyperlink(tag, href, extra);
    };
    return options;
}

QString TooManyLinksMessage() {
    return QStringLiteral("This text already has %1 links, as many as it can hold. Remove a "
                          "link before adding another.")
        .arg(EditorHyperLinks::SlotCount);
}

} // namespace editor
