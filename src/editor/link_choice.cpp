/*
 * Converts the link dialog's choice into a stored link entry and back again, and checks that the
 * field for the chosen kind is filled. A page link is stored as the page name plus ".html" and an
 * email as "mailto:" plus the address. An external address is stored through ExternalLinkTarget.
 */
#include "editor/link_choice.h"

#include "editor/web_address.h"

namespace editor {

namespace {

const QString HtmlSuffix = QStringLiteral(".html");
const QString MailtoPrefix = QStringLiteral("mailto:");

// Points focus at the field that failed when the caller passed one; a null focus is allowed.
site::Result refuse(LinkField field, LinkField* focus, const QString& message) {
    if (focus)
        *focus = field;
    return site::Result::failure(message);
}

} // namespace

site::Result ValidateLinkChoice(const LinkChoice& choice, LinkField* focus) {
    switch (choice.kind) {
    case LinkKind::PageInThisSite:
        if (choice.page.isEmpty())
            return refuse(LinkField::PageBox, focus, QStringLiteral("Please select a page."));
        break;
    case LinkKind::ExternalLink:
        // The address and email are checked after trimming, so blanks alone count as empty.
        if (choice.address.trimmed().isEmpty())
            return refuse(LinkField::Address, focus, QStringLiteral("Please enter a url."));
        break;
    case LinkKind::EmailAddress:
        if (choice.email.trimmed().isEmpty())
            return refuse(LinkField::Email, focus,
                          QStringLiteral("Please enter an email address."));
        break;
    }
    return site::Result::success();
}

TEditorHyperLink LinkEntryOf(const LinkChoice& choice) {
    TEditorHyperLink entry;
    entry.RadioButton = int(choice.kind);
    entry.NewWindow = choice.newWindow;
    switch (choice.kind) {
    case LinkKind::PageInThisSite:
        // For example, page "about" gives "about.html".
        entry.Url = choice.page + HtmlSuffix;
        break;
    case LinkKind::ExternalLink:
        entry.Url = ExternalLinkTarget(choice.address);
        break;
    case LinkKind::EmailAddress:
        entry.Url = MailtoPrefix + choice.email;
        break;
    }
    return entry;
}

LinkChoice LinkChoiceOf(const TEditorHyperLink& entry, const QStringList& pages) {
    LinkChoice choice;
    choice.newWindow = entry.NewWindow;
    // RadioButton holds the LinkKind number; any value other than 1 or 2 is read as a page in this
    // site.
    switch (entry.RadioButton) {
    case int(LinkKind::ExternalLink):
        choice.kind = LinkKind::ExternalLink;
        choice.address = entry.Url;
        break;
    case int(LinkKind::EmailAddress): {
        choice.kind = LinkKind::EmailAddress;
        choice.email = entry.Url;
        // The first "mailto:" in any letter case is removed wherever it stands, so "MAILTO:x"
        // gives "x".
        if (const qsizetype at = choice.email.indexOf(MailtoPrefix, 0, Qt::CaseInsensitive);
            at >= 0)
            choice.email.remove(at, MailtoPrefix.size());
        break;
    }
    default:
        // The first ".html" is cut out, so "about.html" gives "about". The page is chosen only
        // when it is still in pages; otherwise the choice keeps an empty page.
        if (const qsizetype at = entry.Url.indexOf(HtmlSuffix); at >= 0) {
            QString page = entry.Url;
            page.remove(at, HtmlSuffix.size());
            if (pages.contains(page))
                choice.page = page;
        }
        break;
    }
    return choice;
}

} // namespace editor
