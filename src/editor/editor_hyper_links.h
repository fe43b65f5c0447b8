#pragma once

#include "editor/richtext/clean_html_export.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace editor {

// One link of the region being edited. A link item of the document carries the tag
// slot + 1; the target lives here, not in the document.
struct TEditorHyperLink {
    QString Url;       // "page.html", the address as typed, or "mailto:" + address
    int SelStart = 0;  // kept for the record's shape; nothing uses it
    int SelLength = 0; // likewise
    bool NewWindow = false;
    int RadioButton = 0; // LinkKind of the entry
    quint32 OriginalColor = 0;
    bool OriginalUnderline = false;
};

// The link kinds, numbered as the dialog's option buttons.
enum class LinkKind { PageInThisSite = 0, ExternalLink = 1, EmailAddress = 2 };

// The link table of the open region: 1001 slots, emptied whenever a region is opened.
class EditorHyperLinks {
public:
    static constexpr int SlotCount = 1001;

    int Count() const { return int(entries_.size()); }
    // The last used slot, -1 when the table is empty.
    int LastIndex() const { return Count() - 1; }
    bool IsFull() const { return Count() >= SlotCount; }
    bool Has(int slot) const { return slot >= 0 && slot < Count(); }
    const TEditorHyperLink& At(int slot) const { return entries_.at(std::size_t(slot)); }
    TEditorHyperLink& At(int slot) { return entries_.at(std::size_t(slot)); }

    // The slot of the appended entry; -1 when every slot is taken.
    int Append(const TEditorHyperLink& entry);
    // The entries after slot move down one; the caller renumbers the document's tags.
    void Remove(int slot);
    void Clear() { entries_.clear(); }

    // The write-hyperlink callback of the export: the target of the entry a tag refers to,
    // and "target=_blank" when it opens in a new window. False for a tag without an entry,
    // so such a link keeps the href it came in with.
    bool WriteHyperlink(int tag, QString* href, QString* extraAttributes) const;
    // Export options asking this table about every tagged link; valid while the table lives.
    CleanHtmlOptions ExportOptions() const;

private:
    std::vector<TEditorHyperLink> entries_;
};

// The message shown when a region already holds as many links as the table has slots.
QString TooManyLinksMessage();

} // namespace editor
