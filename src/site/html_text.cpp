#include "site/html_text.h"

#include "site/windows1252.h"

#include <array>

namespace site {

namespace {

struct Entity {
    const char* reference;
    char16_t character;
};

constexpr std::array<Entity, 4> Entities = {
    {{"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&amp;", u'&'}}};

// A numeric character reference at the start of html ("&#1055;", "&#x41F;"): its character
// and length, or length 0 when there is none or it names no character.
struct NumericReference {
    char32_t character = 0;
    qsizetype length = 0;
};

NumericReference numericReference(QStringView html) {
    if (!html.startsWith(QLatin1String("&#")))
        return {};
    const bool hex = html.size() > 2 && (html[2] == u'x' || html[2] == u'X');
    const qsizetype digits = hex ? 3 : 2;
    const qsizetype end = html.indexOf(QLatin1Char(';'), digits);
    // Eight digits are more than any character needs.
    if (end <= digits || end - digits > 8)
        return {};
    const QStringView number = html.sliced(digits, end - digits);
    for (const QChar c : number)
        if (!(c.isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(c))))
            return {};
    bool ok = false;
    const uint code = number.toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {char32_t(code), end + 1};
}

// html with what replace recognises at an ampersand replaced: replace appends the text for it
// to out and says how many characters it took (0: none, the ampersand stays).
template <typename Replace> QString replaceReferences(const QString& html, Replace replace) {
    if (!html.contains(QLatin1Char('&')))
        return html;
    QString out;
    out.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        if (html[i] == QLatin1Char('&'))
            if (const qsizetype taken = replace(QStringView(html).sliced(i), out); taken > 0) {
                i += taken;
                continue;
            }
        out += html[i++];
    }
    return out;
}

} // namespace

QString EscapeHtmlText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One pass from left to right, so "&amp;lt;" reads back as "&lt;", not "<".
QString UnescapeHtmlText(const QString& html) {
    return replaceReferences(html, [](QStringView at, QString& out) -> qsizetype {
        if (const NumericReference r = numericReference(at); r.length > 0) {
            out += QString::fromUcs4(&r.character, 1);
            return r.length;
        }
        for (const Entity& e : Entities) {
            const QLatin1String reference(e.reference);
            if (at.startsWith(reference)) {
                out += QChar(e.character);
                return reference.size();
            }
        }
        return 0;
    });
}

QString DecodeUnencodableReferences(const QString& text) {
    return replaceReferences(text, [](QStringView at, QString& out) -> qsizetype {
        const NumericReference r = numericReference(at);
        if (r.length == 0 || InWindows1252(r.character))
            return 0;
        out += QString::fromUcs4(&r.character, 1);
        return r.length;
    });
}

} // namespace site
