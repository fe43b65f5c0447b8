/*
 * Reads and rewrites a page's title, description and keywords in its HTML text by finding each
 * value's span between fixed texts. Reads unescape the span. Writes escape the new value and
 * splice it in, leaving the text as it is when the span is missing.
 */
#include "generator/page_head.h"

#include "site/html_text.h"

namespace generator {

namespace {

// 0-based span [first, last) of a head value.
struct Span {
    qsizetype first = -1;
    qsizetype last = -1;
    bool found() const { return first >= 0 && last >= first; }
};

Span titleSpan(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1String("<title>"));
    const qsizetype close = text.indexOf(QLatin1String("</title"));
    if (open < 0 || close < 0)
        return {};
    // 7 is the length of "<title>". The close is searched from the start of the text, so a
    // "</title" that comes before the first "<title>" gives last < first, and the span counts as
    // not found.
    return {open + 7, close};
}

Span metaSpan(const QString& text, const QString& metaName) {
    const QString opening =
        QStringLiteral("<meta name=\"") + metaName + QStringLiteral("\" content=\"");
    const qsizetype p = text.indexOf(opening);
    if (p < 0)
        return {};
    const qsizetype first = p + opening.size();
    // The value ends at the first quote after content=". An escaped value holds no quote, so a
    // value written here reads back whole.
    const qsizetype quote = text.indexOf(QLatin1Char('"'), first);
    if (quote < 0)
        return {};
    return {first, quote};
}

QString spanText(const QString& text, Span span) {
    return span.found() ? site::UnescapeHtmlText(text.mid(span.first, span.last - span.first))
                        : QString();
}

QString replaceSpan(const QString& text, Span span, const QString& value) {
    if (!span.found())
        return text;
    QString out = text;
    out.replace(span.first, span.last - span.first, site::EscapeHtmlText(value));
    return out;
}

const QString Description = QStringLiteral("description");
const QString Keywords = QStringLiteral("keywords");

} // namespace

TPageHead ReadPageHead(const QString& text) {
    return {spanText(text, titleSpan(text)), spanText(text, metaSpan(text, Description)),
            spanText(text, metaSpan(text, Keywords))};
}

QString WritePageTitle(const QString& text, const QString& title) {
    return replaceSpan(text, titleSpan(text), title);
}

QString WritePageMeta(const QString& text, const QString& metaName, const QString& value) {
    return replaceSpan(text, metaSpan(text, metaName), value);
}

QString WritePageHead(const QString& text, const site::TSitePage& page) {
    // Each step finds its span again in the text the previous step produced, because a replaced
    // title shifts the offsets of the meta tags.
    QString out = WritePageTitle(text, page.WindowTitle);
    out = WritePageMeta(out, Description, page.Description);
    return WritePageMeta(out, Keywords, page.Keywords);
}

} // namespace generator
