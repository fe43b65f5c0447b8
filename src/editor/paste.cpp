#include "editor/paste.h"

#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/edit_step.h"
#include "editor/richtext/html_import.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <vector>

namespace editor {

namespace {

using Re = QRegularExpression;
constexpr auto Options = Re::CaseInsensitiveOption | Re::DotMatchesEverythingOption;

// Browsers and Windows mark the copied part of a larger document.
QString copiedFragment(const QString& html) {
    const QString start = QStringLiteral("<!--StartFragment-->");
    const int from = int(html.indexOf(start, 0, Qt::CaseInsensitive));
    const int to = int(html.indexOf(QLatin1String("<!--EndFragment-->"), 0, Qt::CaseInsensitive));
    if (from >= 0 && to > from)
        return html.mid(from + start.size(), to - from - start.size());
    // The Windows clipboard header ("Version:0.9 StartHTML:...") comes before the markup.
    if (html.startsWith(QLatin1String("Version:")))
        return html.mid(qMax(0, int(html.indexOf(QLatin1Char('<')))));
    return html;
}

// Text of markup, for telling a numbered list marker from a bullet.
QString plainText(const QString& html) {
    QString text = html;
    text.remove(Re(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return text.trimmed();
}

struct WordListItem {
    int level;
    bool numbered;
    QString content;
};

QString listTag(bool numbered) {
    return numbered ? QStringLiteral("ol") : QStringLiteral("ul");
}

QString wordListHtml(const std::vector<WordListItem>& items) {
    QString out;
    std::vector<bool> open; // numbered-ness of each open level
    for (const WordListItem& item : items) {
        // A deeper level closes, and so does a list of the other kind at this level.
        while (int(open.size()) > item.level ||
               (int(open.size()) == item.level && open.back() != item.numbered)) {
            out += QStringLiteral("</li></") + listTag(open.back()) + QLatin1Char('>');
            open.pop_back();
        }
        if (int(open.size()) == item.level)
            out += QStringLiteral("</li>");
        while (int(open.size()) < item.level) {
            open.push_back(item.numbered);
            out += QLatin1Char('<') + listTag(item.numbered) + QLatin1Char('>');
        }
        out += QStringLiteral("<li>") + item.content;
    }
    while (!open.empty()) {
        out += QStringLiteral("</li></") + listTag(open.back()) + QLatin1Char('>');
        open.pop_back();
    }
    return out;
}

// Word writes list items as paragraphs with an "mso-list" style whose marker ("1." or a
// bullet glyph) is text inside <![if !supportLists]> ... <![endif]>; they become real lists.
QString wordListsToLists(const QString& html) {
    static const Re paragraph(QStringLiteral("<p\\b([^>]*)>(.*?)</p>"), Options);
    static const Re level(QStringLiteral("mso-list:[^;'\"]*level(\\d+)"), Options);
    static const Re marker(QStringLiteral("<!\\[if !supportLists\\]>(.*?)<!\\[endif\\]>"), Options);
    static const Re numberMarker(QStringLiteral("^[0-9a-zA-Z]{1,4}[.)]"));
    QString out;
    std::vector<WordListItem> run;
    int copied = 0;
    auto flush = [&]() {
        if (!run.empty())
            out += wordListHtml(run);
        run.clear();
    };
    for (auto it = paragraph.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const auto listLevel = level.match(m.captured(1));
        if (!listLevel.hasMatch())
            continue;
        const QString between = html.mid(copied, m.capturedStart() - copied);
        // Items with only blanks between them belong to one list.
        if (!run.empty() && !between.trimmed().isEmpty())
            flush();
        if (run.empty())
            out += between;
        QString content = m.captured(2);
        const auto markerMatch = marker.match(content);
        const bool numbered = markerMatch.hasMatch() &&
                              numberMarker.match(plainText(markerMatch.captured(1))).hasMatch();
        content.remove(marker);
        run.push_back({qMax(1, listLevel.captured(1).toInt()), numbered, content});
        copied = int(m.capturedEnd());
    }
    flush();
    out += html.mid(copied);
    return out;
}

// Markup no browser shows and the editor has no use for.
QString withoutForeignMarkup(QString html) {
    static const Re removed[] = {
        Re(QStringLiteral("<!--\\[if .*?<!\\[endif\\]-->"), Options), // conditional comments
        Re(QStringLiteral("<!\\[if [^>]*>|<!\\[endif\\]>"), Options), // their visible form
        Re(QStringLiteral("<!--.*?-->"), Options),
        Re(QStringLiteral("<head\\b.*?</head>"), Options),
        Re(QStringLiteral("<style\\b.*?</style>"), Options),
        Re(QStringLiteral("<script\\b.*?</script>"), Options),
        Re(QStringLiteral("<xml\\b.*?</xml>"), Options),
        Re(QStringLiteral("</?[a-z]+:[a-z0-9_-]+\\b[^>]*>"), Options), // <o:p>, <v:shape>, <w:...>
    };
    for (const Re& re : removed)
        html.remove(re);
    // The "font" shorthand carries only font and size, both dropped anyway; the parser
    // complains about Word's tiny list-marker fonts.
    static const Re fontShorthand(QStringLiteral("(?<![\\w-])font\\s*:[^;\"']*;?"), Options);
    html.remove(fontShorthand);
    return html;
}

} // namespace

QString CleanPastedHtml(const QString& clipboardHtml, const QString& baseFolder) {
    const QString markup = withoutForeignMarkup(wordListsToLists(copiedFragment(clipboardHtml)));
    QTextDocument scratch;
    ImportHtmlFragment(scratch, markup, baseFolder);
    CleanHtmlOptions structureOnly;
    structureOnly.userStyles = false;
    return CleanHtml(scratch, structureOnly);
}

PastedPictures PasteHtml(QTextCursor cursor, const QString& clipboardHtml) {
    const QString base = cursor.document()->baseUrl().toLocalFile();
    // Built in a document of the editor's own defaults (inserting HTML directly would parse
    // it against a default font of no size).
    QTextDocument pasted;
    ImportHtmlFragment(pasted, CleanPastedHtml(clipboardHtml, base), base);
    const PastedPictures pictures = TakeInPastedPictures(pasted, *cursor.document(), base);
    // Into a paragraph with text, the first pasted paragraph becomes part of it; a heading's
    // own size and weight do not come along as if the user had set them.
    if (cursor.block().length() > 1 && pasted.begin().blockFormat().headingLevel() > 0) {
        QTextCursor first(pasted.begin());
        first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        ForEachRun(first, [](QTextCharFormat f) {
            f.clearProperty(QTextFormat::FontWeight);
            f.clearProperty(QTextFormat::FontSizeAdjustment);
            return f;
        });
    }
    const EditStep step(cursor);
    cursor.insertFragment(QTextDocumentFragment(&pasted));
    return pictures;
}

void PastePlainText(QTextCursor cursor, const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const EditStep step(cursor);
    cursor.insertText(plain);
}

} // namespace editor
