#include "editor/web_address.h"

#include <QRegularExpression>

namespace editor {

QString WithWebScheme(const QString& address) {
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*://"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address).hasMatch() ? address : QStringLiteral("http://") + address;
}

QString ExternalLinkTarget(const QString& address) {
    // Schemes written without "//"; "localhost:8080" and "example.com:80" are no schemes.
    static const QRegularExpression opaque(QStringLiteral("^(mailto|tel|sms|callto|geo):"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString typed = address.trimmed();
    if (typed.isEmpty() || opaque.match(typed).hasMatch() ||
        QStringLiteral("/#?").contains(typed.front()))
        return typed;
    return WithWebScheme(typed);
}

} // namespace editor
