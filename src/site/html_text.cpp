#include "site/html_text.h"

#include <array>

namespace {

struct Entity {
    const char* reference;
    char16_t character;
};

constexpr std::array<Entity, 6> Entities = {{{"&lt;", u'<'},
                                             {"&gt;", u'>'},
                                             {"&quot;", u'"'},
                                             {"&#34;", u'"'},
                                             {"&#39;", u'\''},
                                             {"&amp;", u'&'}}};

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
    if (!html.contains(QLatin1Char('&')))
        return html;
    QString out;
    out.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        bool replaced = false;
        if (html[i] == QLatin1Char('&')) {
            for (const Entity& e : Entities) {
                const QLatin1String reference(e.reference);
                if (QStringView(html).sliced(i).startsWith(reference)) {
                    out += QChar(e.character);
                    i += reference.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += html[i++];
    }
    return out;
}
