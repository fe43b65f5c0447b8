#include "service/query_encoding.h"

#include "site/windows1252.h"

#include <string_view>

namespace service {

QByteArray EncodeQueryValue(const QByteArray& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(value.size() * 3);
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') ||
                          std::string_view("!$'()*-.@_").find(c) != std::string_view::npos;
        if (kept) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

// Characters the code page lacks travel as character references, so names and labels in any
// script come back from the service as they were typed (ParseAccountReply reads them back).
QString QueryValue(const QString& text) {
    return QString::fromLatin1(EncodeQueryValue(site::EncodeWindows1252WithReferences(text)));
}

QString ServicePasswordText(const QString& password) {
    return site::DecodeWindows1252(site::EncodeWindows1252(password));
}

} // namespace service
