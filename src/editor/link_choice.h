#pragma once

#include "editor/editor_hyper_links.h"
#include "site/result.h"

#include <QStringList>

namespace editor {

// What the link dialog holds: the chosen kind, its three fields and the new-window tick.
struct LinkChoice {
    LinkKind kind = LinkKind::PageInThisSite;
    QString page; // a page file name; empty while "Choose A Page" is selected
    QString address;
    QString email;
    bool newWindow = false;
};

// The field that gets the focus with a validation message.
enum class LinkField { PageBox, Address, Email };

// The dialog's OK check: "Please select a page.", "Please enter a url." or "Please enter an
// email address." with the field to focus; success when the chosen kind has its value.
site::Result ValidateLinkChoice(const LinkChoice& choice, LinkField* focus = nullptr);

// The entry a valid choice makes: the page's file name + ".html", the address (with "http://"
// in front when typed without a scheme), or "mailto:" + the address.
TEditorHyperLink LinkEntryOf(const LinkChoice& choice);

// The dialog filled again from an entry. A page link names a page only when its target holds
// ".html" and the rest is one of pages; "mailto:" is dropped in any letter case.
LinkChoice LinkChoiceOf(const TEditorHyperLink& entry, const QStringList& pages);

} // namespace editor
