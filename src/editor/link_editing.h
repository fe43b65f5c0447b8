#pragma once

#include "editor/editor_hyper_links.h"
#include "editor/link_choice.h"
#include "editor/richtext/rich_text_style_sheet.h"
#include "site/result.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace editor {

// Links in the editor's document: a link item is link-styled text (or a picture) whose tag
// names its entry in the region's link table. These are the link dialog's operations without
// the dialog.

// Every link doc came with (from the design, or written in an earlier session) gets an entry
// of links and its tag, as if made with the link dialog, so it can be edited and unlinked like
// a new one. Each run of one link is one entry; links past the table's last slot keep their
// href and target as they came. Called right after an import, with an empty table.
void AdoptImportedLinks(QTextDocument& doc, EditorHyperLinks& links);

// Link style: blue, underlined, marked as a link to href.
QTextCharFormat MakeLinkStyle(QTextCharFormat format, const QString& href);
// Plain style: no link mark, no underline and no colour of its own, so the text takes the
// design's colour like the text around it.
QTextCharFormat MakePlainStyle(QTextCharFormat format);

// Widens the cursor's selection (or the caret) to whole links: a selection starting or ending
// inside a link grows to that link's start or end. A link is a run of link items with the same
// tag and target.
void WidenToLinkItems(QTextCursor& cursor);

// EditedLink for a selection: the slot of the first tagged item whose entry exists, -1 when
// there is no selection or no such item.
int EditedLinkOf(const QTextCursor& selection, const EditorHyperLinks& links);
// EditedLink for a Ctrl-click on an item of this format.
int EditedLinkAt(const QTextCharFormat& clicked, const EditorHyperLinks& links);

// The link dialog's OK for the document: validates the choice; with editedLink >= 0 that
// entry takes the choice (and its items the new target); otherwise a new entry is appended
// and the selection becomes its link, or "New link" is inserted at the caret when nothing is
// selected. Fails with the validation message or when the table is full.
site::Result ApplyLinkChoice(QTextCursor cursor, EditorHyperLinks& links, RichTextStyleSheet& sheet,
                             int editedLink, const LinkChoice& choice);

// Adds entry as a new link over the selection, or as "New link" at the caret, in one undo
// step. Fails when the table is full.
site::Result AddLink(QTextCursor cursor, EditorHyperLinks& links, RichTextStyleSheet& sheet,
                     const TEditorHyperLink& entry);

// "Unlink": every item of the link in slot becomes plain text without a tag, the entry leaves
// the table, and the items of the later entries follow theirs down one slot; one undo step.
void Unlink(QTextDocument& doc, EditorHyperLinks& links, RichTextStyleSheet& sheet, int slot);

// The text inserted for a new link when nothing is selected.
QString NewLinkText();

} // namespace editor
