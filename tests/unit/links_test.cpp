/*
 * Tests link editing in the region editor. A link is a run of text whose character format carries
 * an item tag: a 1-based number into the EditorHyperLinks table, which holds each link's URL and
 * new-window flag. Tag 0 means no link. Dialog choices are validated and turned into table entries
 * and back. They are then applied to the document by adding, editing or unlinking, and CleanHtml
 * writes the result out using the table's ExportOptions.
 */
#include "editor/link_editing.h"
#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/item_tags.h"
#include "editor/richtext/toolbar_conversions.h"
#include "support/editor_document.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

// A region's document with the link table the open editor keeps beside it.
struct LinkedRegion : EditorDocument {
    // The table that the tags index into: tag n names entry n-1.
    editor::EditorHyperLinks links;

    using EditorDocument::EditorDocument;

    // Links the text found by select to a new table entry, stopping the test if AddLink refuses.
    void link(const char* text, const QString& url, bool newWindow = false) {
        editor::TEditorHyperLink entry;
        entry.Url = url;
        entry.NewWindow = newWindow;
        ASSERT_TRUE(editor::AddLink(select(text), links, sheet, entry));
    }
    // A cursor's charFormat is that of the character before its position. Moving one past the
    // selection start therefore reads the first linked character, not the one before the link.
    int tagOf(const char* text) {
        QTextCursor cursor = select(text);
        cursor.setPosition(cursor.selectionStart() + 1);
        return editor::ItemTag(cursor.charFormat());
    }
    QString html() const { return editor::CleanHtml(doc, links.ExportOptions()); }
};

// Only the field belonging to the chosen kind is checked. A blank or whitespace-only value fails
// with a message and moves focus to the field to fix. A valid choice leaves focus at PageBox,
// where it starts.
TEST(LinkDialog, ValidationMessagesAndFields) {
    struct Case {
        editor::LinkKind kind;
        const char* page;
        const char* address;
        const char* email;
        const char* message; // empty: valid
        editor::LinkField field;
    };
    const Case cases[] = {
        {editor::LinkKind::PageInThisSite, "", "x", "x", "Please select a page.",
         editor::LinkField::PageBox},
        {editor::LinkKind::PageInThisSite, "about-us", "", "", "", editor::LinkField::PageBox},
        {editor::LinkKind::ExternalLink, "index", " \t", "", "Please enter a url.",
         editor::LinkField::Address},
        {editor::LinkKind::ExternalLink, "", "example.com", "", "", editor::LinkField::PageBox},
        {editor::LinkKind::EmailAddress, "index", "x", "  ", "Please enter an email address.",
         editor::LinkField::Email},
        {editor::LinkKind::EmailAddress, "", "", "me@example.com", "", editor::LinkField::PageBox},
    };
    for (const Case& c : cases) {
        editor::LinkChoice choice;
        choice.kind = c.kind;
        choice.page = QString::fromUtf8(c.page);
        choice.address = QString::fromUtf8(c.address);
        choice.email = QString::fromUtf8(c.email);
        editor::LinkField focus = editor::LinkField::PageBox;
        const site::Result valid = editor::ValidateLinkChoice(choice, &focus);
        EXPECT_EQ(valid.message, QString::fromUtf8(c.message)) << c.message;
        // An empty expected message is the only sign of a valid case, so the result's truth value
        // must match it.
        EXPECT_EQ(bool(valid), *c.message == 0);
        EXPECT_EQ(focus, c.field) << c.message;
    }
}

TEST(LinkDialog, AnAddressTypedWithoutASchemeGetsHttp) {
    const char* const cases[][2] = {
        {"www.example.com", "http://www.example.com"},
        {" example.com/a?b=http://c ", "http://example.com/a?b=http://c"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"https://example.com", "https://example.com"},
        {"FTP://example.com/f", "FTP://example.com/f"},
        {"mailto:me@example.com", "mailto:me@example.com"},
        {"tel:+48123", "tel:+48123"},
        {"/shop/", "/shop/"},
        {"#top", "#top"},
    };
    for (const auto& c : cases) {
        editor::LinkChoice choice;
        choice.kind = editor::LinkKind::ExternalLink;
        choice.address = QString::fromUtf8(c[0]);
        EXPECT_EQ(editor::LinkEntryOf(choice).Url, QString::fromUtf8(c[1])) << c[0];
    }
}

// A page gains .html and an email gains mailto:, while an external address is kept as typed.
// RadioButton stores the kind as an int. LinkChoiceOf recovers the same kind and fills only that
// kind's field, which is why joining all three fields gives back the value.
TEST(LinkDialog, EntriesAndTheDialogFilledFromThem) {
    const QStringList pages{"index", "about-us"};
    struct Case {
        editor::LinkKind kind;
        const char* value;
        const char* url;
    };
    const Case made[] = {
        {editor::LinkKind::PageInThisSite, "about-us", "about-us.html"},
        {editor::LinkKind::ExternalLink, "https://example.com/a b", "https://example.com/a b"},
        {editor::LinkKind::EmailAddress, "me@example.com", "mailto:me@example.com"},
    };
    for (const Case& c : made) {
        editor::LinkChoice choice;
        choice.kind = c.kind;
        choice.page = choice.address = choice.email = QString::fromUtf8(c.value);
        choice.newWindow = true;
        const editor::TEditorHyperLink entry = editor::LinkEntryOf(choice);
        EXPECT_EQ(entry.Url, QString::fromUtf8(c.url));
        EXPECT_EQ(entry.RadioButton, int(c.kind));
        EXPECT_TRUE(entry.NewWindow);
        const editor::LinkChoice again = editor::LinkChoiceOf(entry, pages);
        EXPECT_EQ(again.kind, c.kind);
        EXPECT_EQ(again.page + again.address + again.email, QString::fromUtf8(c.value));
    }

    struct Reopened {
        int kind;
        const char* url;
        const char* page;
        const char* email;
    };
    // Reopening a page link fills page only when the URL, with its first .html removed, names a
    // page in the list. An email link loses its mailto: prefix whatever its case.
    const Reopened reopened[] = {
        {0, "index", "", ""},           // no ".html": no page selected
        {0, "gone.html", "", ""},       // a page no longer in the site
        {0, "index.html.html", "", ""}, // only the first ".html" goes
        {2, "MAILTO:me@example.com", "", "me@example.com"},
    };
    for (const Reopened& r : reopened) {
        editor::TEditorHyperLink entry;
        entry.RadioButton = r.kind;
        entry.Url = QString::fromUtf8(r.url);
        const editor::LinkChoice choice = editor::LinkChoiceOf(entry, pages);
        EXPECT_EQ(choice.page, QString::fromUtf8(r.page)) << r.url;
        EXPECT_EQ(choice.email, QString::fromUtf8(r.email)) << r.url;
    }
}

// Removing entry 1 renumbers the later tags. three, tag 3 before, becomes tag 2 and still leads to
// its own URL. The whole change is a single undo step, after which two has tag 2 again.
TEST(Links, UnlinkOfTheMiddleOfThreeKeepsTheOthersOnTheirOwnEntries) {
    LinkedRegion region("<p>one two three</p>");
    region.link("one", "index.html");
    region.link("two", "about-us.html");
    region.link("three", "https://example.com/", true);

    // The last argument is the 0-based table index of the entry to remove, here the one for two.
    editor::Unlink(region.doc, region.links, region.sheet, 1);

    ASSERT_EQ(region.links.Count(), 2);
    EXPECT_EQ(region.links.At(0).Url, "index.html");
    EXPECT_EQ(region.links.At(1).Url, "https://example.com/");
    EXPECT_EQ(region.tagOf("one"), 1);
    EXPECT_EQ(region.tagOf("two"), 0);
    EXPECT_EQ(region.tagOf("three"), 2);
    EXPECT_EQ(region.html(), "<p><a href=\"index.html\">one</a> two "
                             "<a href=\"https://example.com/\" target=_blank>three</a></p>");
    // One Ctrl+Z brings the link back whole.
    region.doc.undo();
    EXPECT_EQ(region.tagOf("two"), 2);
}

// With no selection and edited -1, ApplyLinkChoice inserts the text New link at the caret and
// links it. choice.kind is left at its default, which the output shows making a page link.
TEST(Links, ANewLinkWithoutSelectionInsertsNewLinkAtTheCaret) {
    LinkedRegion region("<p>Read more</p>");
    QTextCursor caret(&region.doc);
    caret.movePosition(QTextCursor::End);
    editor::LinkChoice choice;
    choice.page = QStringLiteral("about-us");
    ASSERT_TRUE(editor::ApplyLinkChoice(caret, region.links, region.sheet, -1, choice));
    EXPECT_EQ(region.html(), "<p>Read more<a href=\"about-us.html\">New link</a></p>");
    EXPECT_EQ(region.tagOf("New link"), 1);

    // Right after a picture the new link is still text, not the picture repeated.
    QTextImageFormat picture;
    // After insertImage, the character before the caret is the picture. The checks below show that
    // ApplyLinkChoice still inserts text and that only one img is written.
    picture.setName(QStringLiteral("roll.png"));
    caret.insertImage(picture);
    ASSERT_TRUE(editor::ApplyLinkChoice(caret, region.links, region.sheet, -1, choice));
    EXPECT_TRUE(region.doc.toPlainText().endsWith(QStringLiteral("New link")))
        << region.doc.toPlainText().toStdString();
    EXPECT_EQ(region.html().count(QStringLiteral("<img")), 1) << region.html().toStdString();
}

// EditedLinkOf gives the 0-based index of the link under the cursor. Applying a changed choice to
// that index rewrites the entry in place, so the count stays 1 and the href becomes mailto:.
TEST(Links, EditingALinkChangesItsEntryAndTarget) {
    LinkedRegion region("<p>Visit us</p>");
    region.link("us", "index.html");
    QTextCursor clicked = region.select("u");
    const int edited = editor::EditedLinkOf(clicked, region.links);
    ASSERT_EQ(edited, 0);
    editor::LinkChoice choice;
    choice.kind = editor::LinkKind::EmailAddress;
    choice.email = QStringLiteral("shop@example.com");
    ASSERT_TRUE(editor::ApplyLinkChoice(clicked, region.links, region.sheet, edited, choice));
    EXPECT_EQ(region.links.Count(), 1);
    EXPECT_EQ(region.html(), "<p>Visit <a href=\"mailto:shop@example.com\">us</a></p>");
    // Formatting that clears the tag leaves the link leading where it was last pointed.
    QTextCursor all(&region.doc);
    all.select(QTextCursor::Document);
    editor::SetItemTag(all, 0);
    EXPECT_EQ(region.html(), "<p>Visit <a href=\"mailto:shop@example.com\">us</a></p>");
}

// AdoptImportedLinks gives each a element of imported HTML its own table entry, even when part of
// the link is bold. After that, imported links are edited and unlinked exactly like links made in
// the editor.
TEST(Links, LinksThatCameWithTheRegionAreEditedAndUnlinkedLikeNewOnes) {
    LinkedRegion region("<p><a href=\"old.html\" target=\"_blank\">old</a> "
                        "<a href=\"https://example.com/\">out <b>bold</b></a> "
                        "<a href=\"files/menu.pdf\">menu</a> <a href=\"mailto:me@x\">mail</a></p>");
    editor::AdoptImportedLinks(region.doc, region.links);
    ASSERT_EQ(region.links.Count(), 4); // the bold part is still the one link
    // Only old is a known page, so old.html reopens as a page link. files/menu.pdf is a relative
    // address and stays external.
    const QStringList pages{"old"};
    struct Case {
        const char* text;
        editor::LinkKind kind;
        const char* shown;
        bool newWindow;
    };
    const Case cases[] = {{"old", editor::LinkKind::PageInThisSite, "old", true},
                          {"bold", editor::LinkKind::ExternalLink, "https://example.com/", false},
                          {"menu", editor::LinkKind::ExternalLink, "files/menu.pdf", false},
                          {"mail", editor::LinkKind::EmailAddress, "me@x", false}};
    for (const Case& c : cases) {
        // Selecting bold, the bold part of a link, still finds that whole link's entry.
        const int edited = editor::EditedLinkOf(region.select(c.text), region.links);
        ASSERT_GE(edited, 0) << c.text;
        const editor::LinkChoice shown = editor::LinkChoiceOf(region.links.At(edited), pages);
        EXPECT_EQ(shown.kind, c.kind) << c.text;
        EXPECT_EQ(shown.page + shown.address + shown.email, c.shown);
        EXPECT_EQ(shown.newWindow, c.newWindow) << c.text;
        // OK without a change keeps the link as it was.
        ASSERT_TRUE(editor::ApplyLinkChoice(region.select(c.text), region.links, region.sheet,
                                            edited, shown));
    }
    // Re-applying each unchanged choice must reproduce the imported markup, with b written as
    // strong.
    EXPECT_EQ(region.html(),
              "<p><a href=\"old.html\" target=_blank>old</a> "
              "<a href=\"https://example.com/\">out <strong>bold</strong></a> "
              "<a href=\"files/menu.pdf\">menu</a> <a href=\"mailto:me@x\">mail</a></p>");

    // Made bold, the link still opens in a new window; unlinked, it is plain text.
    editor::ToolbarState bold;
    // Bolding linked text keeps the link and its _blank target around the new strong element.
    bold.Bold = true;
    editor::ApplyTextConversion(region.select("old"), region.sheet, editor::TextConversion::Bold,
                                bold);
    EXPECT_TRUE(
        region.html().startsWith("<p><a href=\"old.html\" target=_blank><strong>old</strong></a> "))
        << region.html().toStdString();
    // The entry found from out covers the bold part too, so unlinking leaves both words as plain
    // text with the bold kept.
    editor::Unlink(region.doc, region.links, region.sheet,
                   editor::EditedLinkOf(region.select("out"), region.links));
    EXPECT_TRUE(region.html().contains(" out <strong>bold</strong> "))
        << region.html().toStdString();
}

// The link covers positions 3 to 5. A selection from 1 to 4 ends inside it and widens to 1 to 5,
// and a caret at 4 becomes 3 to 5. A caret at 5 sits just after the link and is not widened.
TEST(Links, SelectionWidensToWholeLinks) {
    // "ab " then the link "cd" (its "d" bold, still one link), then " ef".
    struct Case {
        int start;
        int end;
        int wantStart;
        int wantEnd;
    };
    const Case cases[] = {
        {4, 4, 3, 5}, // caret inside the link
        {1, 4, 1, 5}, // ends inside the link
        {4, 7, 3, 7}, // starts inside the link
        {3, 5, 3, 5}, // already whole
        {5, 5, 5, 5}, // caret right after the link
        {0, 2, 0, 2}, // no link near
    };
    for (const Case& c : cases) {
        LinkedRegion region("<p>ab cd ef</p>");
        region.link("cd", "index.html");
        QTextCursor bold(&region.doc);
        // Bolding d alone splits the link into two format runs with the same tag, so the cases
        // also check that widening covers both runs.
        bold.setPosition(4);
        bold.setPosition(5, QTextCursor::KeepAnchor);
        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(strong);

        QTextCursor cursor(&region.doc);
        cursor.setPosition(c.start);
        cursor.setPosition(c.end, QTextCursor::KeepAnchor);
        editor::WidenToLinkItems(cursor);
        EXPECT_EQ(cursor.selectionStart(), c.wantStart) << c.start << "-" << c.end;
        EXPECT_EQ(cursor.selectionEnd(), c.wantEnd) << c.start << "-" << c.end;
    }
}

// A second link with an identical entry must reuse the text style already in the sheet instead of
// adding one.
TEST(Links, TheSameLinkStyleTwiceAddsOneStyle) {
    LinkedRegion region("<p>one two</p>");
    region.link("one", "index.html");
    const std::size_t styles = region.sheet.TextStyles().size();
    region.link("two", "index.html");
    EXPECT_EQ(region.sheet.TextStyles().size(), styles);
}

// Append returns the index it filled, 0 up to SlotCount-1. With every slot full, AddLink must
// refuse with TooManyLinksMessage and leave both the table and the document unchanged.
TEST(Links, ALinkPastTheLastSlotIsRefused) {
    LinkedRegion region("<p>x</p>");
    editor::TEditorHyperLink entry;
    entry.Url = QStringLiteral("index.html");
    for (int i = 0; i < editor::EditorHyperLinks::SlotCount; ++i)
        ASSERT_EQ(region.links.Append(entry), i);
    const QString before = region.html();
    const site::Result refused =
        editor::AddLink(region.select("x"), region.links, region.sheet, entry);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, editor::TooManyLinksMessage());
    EXPECT_EQ(region.links.Count(), editor::EditorHyperLinks::SlotCount);
    EXPECT_EQ(region.html(), before);
}

} // namespace
