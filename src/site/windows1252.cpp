#include "site/windows1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Unicode of bytes 0x80-0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same value, as Windows does.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> encodeOne(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

// The whole character at i, moving i past it: a surrogate pair is one character, a lone
// surrogate is the replacement character.
char32_t takeCharacter(QStringView text, qsizetype& i) {
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.isSurrogate() ? char32_t(QChar::ReplacementCharacter) : char32_t(c.unicode());
}

template <typename Write> void forEachCharacter(QStringView text, Write write) {
    for (qsizetype i = 0; i < text.size();)
        write(takeCharacter(text, i));
}

} // namespace

bool InWindows1252(char32_t c) {
    return encodeOne(c).has_value();
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u <= 0x9F) ? QChar(HighControls[u - 0x80]) : QChar(u);
    }
    return text;
}

QByteArray EncodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&bytes](char32_t c) { bytes.append(encodeOne(c).value_or('?')); });
    return bytes;
}

QByteArray EncodeWindows1252WithReferences(QStringView text) {
    // Pages are mostly ASCII and run to megabytes with the menus of a large site: bytes are
    // written straight into a buffer of one byte a character, grown only for a reference.
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype used = 0;
    for (qsizetype i = 0; i < size;) {
        if (const char16_t unit = text[i].unicode(); unit < 0x80) {
            out[used++] = char(unit);
            ++i;
            continue;
        }
        const char32_t c = takeCharacter(text, i);
        if (const std::optional<char> byte = encodeOne(c)) {
            out[used++] = *byte;
            continue;
        }
        const QByteArray reference = "&#" + QByteArray::number(uint(c)) + ';';
        if (const qsizetype needed = used + reference.size() + (size - i); needed > bytes.size()) {
            bytes.resize(needed);
            out = bytes.data();
        }
        std::copy(reference.begin(), reference.end(), out + used);
        used += reference.size();
    }
    bytes.truncate(used);
    return bytes;
}
