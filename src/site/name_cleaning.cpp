/*
 * Cleans a site name in one pass: characters in the Removed set are dropped, each space becomes a
 * hyphen, and all others are copied unchanged.
 */
#include "site/name_cleaning.h"

namespace site {

namespace {
constexpr char16_t Removed[] = u"~!@#$%^&*()_,./{}\\|+=[];':\"<>?";
}

QString SanitiseSiteName(const QString& text) {
    QString out;
    out.reserve(text.size());
    const QStringView removed(Removed);
    for (const QChar c : text) {
        if (removed.contains(c))
            continue;
        out += c == QLatin1Char(' ') ? QLatin1Char('-') : c;
    }
    return out;
}

} // namespace site
