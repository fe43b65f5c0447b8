/*
 * Keeps each link item tied to an entry of the region's link table through an integer tag, the
 * entry's slot plus one, with 0 meaning the item has no entry. The helpers find the fragment under
 * a position and grow it to the run of neighbouring fragments in the same paragraph that share tag
 * and href. AdoptImportedLinks tags anchors once, after an import. AddLink and ApplyLinkChoice
 * create or repoint entries and restyle the text through the style sheet. Unlink drops an entry
 * and renumbers the higher tags, so every tag stays equal to its slot plus one.
 */
#include "editor/link_editing.h"

#include "editor/richtext/edit_step.h"
#include "editor/richtext/html_import.h"
#include "editor/richtext/item_tags.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <optional>
#include <vector>

namespace editor {

namespace {

// One item: a fragment of the document, with its bounds.
struct Item {
    // Start position of the fragment, inclusive.
    int from = 0;
    // End position, exclusive: the first position after the fragment.
    int to = 0;
    QTextCharFormat format;
};

// The item holding the character at pos; none at a paragraph's end.
std::optional<Item> itemAt(const QTextDocument& doc, int pos) {
    // The paragraph separator belongs to no fragment, so a pos at the end of the paragraph matches
    // nothing and gives nullopt.
    const QTextBlock block = doc.findBlock(pos);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.position() <= pos && pos < f.position() + f.length())
            return Item{f.position(), f.position() + f.length(), f.charFormat()};
    }
    return std::nullopt;
}

// Only b has to be an anchor. Two untagged anchors with the same href count as one link, which is
// how AdoptImportedLinks groups an imported link split over several fragments.
bool sameLink(const QTextCharFormat& a, const QTextCharFormat& b) {
    return b.isAnchor() && ItemTag(a) == ItemTag(b) && LinkHref(a) == LinkHref(b);
}

// The bounds of the link the item belongs to, within its paragraph.
std::pair<int, int> linkExtent(const QTextDocument& doc, const Item& item) {
    std::vector<Item> items;
    const QTextBlock block = doc.findBlock(item.from);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        items.push_back({f.position(), f.position() + f.length(), f.charFormat()});
    }
    std::size_t first = 0;
    // item must start a fragment of this paragraph, as items returned by itemAt do.
    while (first < items.size() && items[first].from != item.from)
        ++first;
    std::size_t last = first;
    // Example: fragments [0,3) plain, [3,5) tag 2, [5,9) tag 2 bold, [9,12) plain, with item
    // [5,9). first moves back to [3,5), last stays put, and the result is (3,9).
    while (first > 0 && sameLink(item.format, items[first - 1].format))
        --first;
    while (last + 1 < items.size() && sameLink(item.format, items[last + 1].format))
        ++last;
    return {items[first].from, items[last].to};
}

// A text run's style comes from the sheet; a picture keeps its own format.
QTextCharFormat sheetStyle(RichTextStyleSheet& sheet, const QTextCharFormat& format) {
    if (format.isImageFormat())
        return format;
    // Text gets the sheet's stored format for the matching style, so any property that style lacks
    // is dropped. Callers therefore set the tag after this call.
    return sheet.TextStyles().at(std::size_t(sheet.FindOrAddTextStyle(format))).format;
}

// Every run of the document through change, as one undo step.
void changeEveryRun(QTextDocument& doc,
                    const std::function<QTextCharFormat(QTextCharFormat)>& change) {
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    ForEachRun(all, change);
}

// The entry an imported link would have had in the link dialog: an e-mail address, a page of
// the site (a bare "name.html"), or an address.
TEditorHyperLink entryOfImported(const QTextCharFormat& format) {
    static const QRegularExpression page(QStringLiteral("^[^/:?#\\\\]+\\.html$"),
                                         QRegularExpression::CaseInsensitiveOption);
    TEditorHyperLink entry;
    entry.Url = LinkHref(format);
    entry.NewWindow = LinkTarget(format).compare(QLatin1String("_blank"), Qt::CaseInsensitive) == 0;
    entry.RadioButton = entry.Url.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
                            ? int(LinkKind::EmailAddress)
                        : page.match(entry.Url).hasMatch() ? int(LinkKind::PageInThisSite)
                                                           : int(LinkKind::ExternalLink);
    return entry;
}

} // namespace

void AdoptImportedLinks(QTextDocument& doc, EditorHyperLinks& links) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The bound stops one short of the paragraph's length, which leaves out the paragraph
        // separator.
        for (int pos = block.position(); pos < block.position() + block.length() - 1;) {
            const std::optional<Item> item = itemAt(doc, pos);
            if (!item)
                break;
            pos = item->to;
            // Skips text that is not a link, anchors without an href, and items that already carry
            // a tag.
            if (!item->format.isAnchor() || item->format.anchorHref().isEmpty() ||
                ItemTag(item->format) != 0)
                continue;
            const int slot = links.Append(entryOfImported(item->format));
            // The table is full. This and every later link keep their href and target, untagged.
            if (slot < 0)
                return;
            // The whole run gets one tag, so a link split over several fragments becomes a single
            // entry. mergeCharFormat only adds the tag property and leaves the rest of the format
            // alone.
            const auto [from, to] = linkExtent(doc, *item);
            QTextCursor run(&doc);
            run.setPosition(from);
            run.setPosition(to, QTextCursor::KeepAnchor);
            QTextCharFormat tag;
            tag.setProperty(ItemTagProperty, slot + 1);
            run.mergeCharFormat(tag);
            // Continues after the run, whose items are now tagged.
            pos = to;
        }
    }
    // Nothing to undo: the document is as it came.
    doc.clearUndoRedoStacks();
}

// Leaves the tag alone; callers set it.
QTextCharFormat MakeLinkStyle(QTextCharFormat format, const QString& href) {
    format.setForeground(QColor(Qt::blue));
    format.setFontUnderline(true);
    format.setAnchor(true);
    format.setAnchorHref(href);
    return format;
}

// Both underline properties are cleared, since either one can underline. The tag is kept, so
// callers remove it separately.
QTextCharFormat MakePlainStyle(QTextCharFormat format) {
    format.clearForeground();
    format.clearProperty(QTextFormat::TextUnderlineStyle);
    format.clearProperty(QTextFormat::FontUnderline);
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    return format;
}

// end is exclusive, so the item checked for the end is the one at end - 1. Example: a caret at 5
// inside the link [3,9) moves start to 3, and the character at 4 moves end to 9.
void WidenToLinkItems(QTextCursor& cursor) {
    const QTextDocument& doc = *cursor.document();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (const auto first = itemAt(doc, start); first && first->format.isAnchor())
        start = linkExtent(doc, *first).first;
    if (const auto last = end > 0 ? itemAt(doc, end - 1) : std::nullopt;
        last && last->format.isAnchor())
        end = qMax(end, linkExtent(doc, *last).second);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
}

int EditedLinkOf(const QTextCursor& selection, const EditorHyperLinks& links) {
    if (!selection.hasSelection())
        return -1;
    const QTextDocument& doc = *selection.document();
    // Positions with no item, such as paragraph ends, advance by one. Otherwise the scan jumps to
    // the item's end, even when the item began before the selection.
    for (int pos = selection.selectionStart(); pos < selection.selectionEnd();) {
        const auto item = itemAt(doc, pos);
        if (!item) {
            ++pos;
            continue;
        }
        // The slot is the tag minus one. Only slots that links.Has accepts are returned.
        if (const int slot = ItemTag(item->format) - 1; links.Has(slot))
            return slot;
        pos = item->to;
    }
    return -1;
}

int EditedLinkAt(const QTextCharFormat& clicked, const EditorHyperLinks& links) {
    const int slot = ItemTag(clicked) - 1;
    return links.Has(slot) ? slot : -1;
}

QString NewLinkText() {
    return QStringLiteral("New link");
}

site::Result AddLink(QTextCursor cursor, EditorHyperLinks& links, RichTextStyleSheet& sheet,
                     const TEditorHyperLink& entry) {
    // The entry is appended before any edit, so a full table fails with the document unchanged.
    const int slot = links.Append(entry);
    if (slot < 0)
        return site::Result::failure(TooManyLinksMessage());
    const int tag = slot + 1;
    // Lives until return, so it spans the edits of both branches.
    const EditStep step(cursor);
    if (cursor.hasSelection()) {
        ForEachRun(cursor, [&](const QTextCharFormat& run) {
            QTextCharFormat linked =
                sheetStyle(sheet, MakeLinkStyle(WithoutItemTag(run), entry.Url));
            // Set after sheetStyle, which would otherwise drop the tag.
            linked.setProperty(ItemTagProperty, tag);
            return linked;
        });
        return site::Result::success();
    }
    QTextCharFormat linked =
        sheetStyle(sheet, MakeLinkStyle(WithoutItemTag(TypingFormat(cursor)), entry.Url));
    linked.setProperty(ItemTagProperty, tag);
    // With no selection, the placeholder text is inserted in the typing format, restyled as a
    // link.
    cursor.insertText(NewLinkText(), linked);
    return site::Result::success();
}

site::Result ApplyLinkChoice(QTextCursor cursor, EditorHyperLinks& links, RichTextStyleSheet& sheet,
                             int editedLink, const LinkChoice& choice) {
    // An invalid choice changes neither the table nor the document.
    if (const site::Result valid = ValidateLinkChoice(choice); !valid)
        return valid;
    TEditorHyperLink entry = LinkEntryOf(choice);
    // Any editedLink the table does not hold, such as -1, makes a new link.
    if (!links.Has(editedLink))
        return AddLink(cursor, links, sheet, entry);
    // An address left as it was stays as it was, also one the dialog would have completed
    // ("menu.pdf" that came with the region).
    if (const TEditorHyperLink& before = links.At(editedLink);
        before.RadioButton == entry.RadioButton && choice.kind == LinkKind::ExternalLink &&
        before.Url == choice.address.trimmed())
        entry.Url = before.Url;
    links.At(editedLink) = entry;
    // The items keep the target too, so a link whose tag is later cleared by formatting still
    // leads where the user last pointed it.
    const int tag = editedLink + 1;
    // Only the href of items with this tag changes; their styling stays as it was.
    changeEveryRun(*cursor.document(), [&](QTextCharFormat run) {
        if (ItemTag(run) == tag)
            run.setAnchorHref(entry.Url);
        return run;
    });
    return site::Result::success();
}

void Unlink(QTextDocument& doc, EditorHyperLinks& links, RichTextStyleSheet& sheet, int slot) {
    if (!links.Has(slot))
        return;
    const int tag = slot + 1;
    // Example: tags 1, 2 and 3, unlinking slot 1. Tag 2 runs become plain, and tag 3 becomes 2 to
    // match the entry that moves down once Remove drops slot 1.
    changeEveryRun(doc, [&](QTextCharFormat run) {
        const int runTag = ItemTag(run);
        if (runTag == tag)
            return sheetStyle(sheet, MakePlainStyle(WithoutItemTag(run)));
        if (runTag > tag)
            run.setProperty(ItemTagProperty, runTag - 1);
        return run;
    });
    // Removed after the retagging, which has already counted on this shift.
    links.Remove(slot);
}

} // namespace editor
