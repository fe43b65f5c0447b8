#include "site/windows1252.h"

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

// Walks text by whole characters: a surrogate pair is one character, a lone surrogate is the
// replacement character.
template <typename Write> void forEachCharacter(QStringView text, Write write) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            write(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            write(char32_t(QChar::ReplacementCharacter));
        } else {
            write(char32_t(c.unicode()));
        }
    }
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
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&bytes](char32_t c) {
        if (const std::optional<char> byte = encodeOne(c))
            bytes.append(*byte);
        else
            bytes.append("&#").append(QByteArray::number(uint(c))).append(';');
    });
    return bytes;
}
