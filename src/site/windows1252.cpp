#include "site/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace site {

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
    // Qt's Latin-1 decoding is vectorised, and only the bytes 0x80-0x9F read differently;
    // pages run to megabytes with the menus of a large site.
    QString text = QString::fromLatin1(bytes);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    QChar* out = nullptr;
    for (qsizetype i = 0; i < size;) {
        if (std::uint64_t block; i + 8 <= size) {
            std::memcpy(&block, in + i, 8);
            if ((block & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (in[i] >= 0x80 && in[i] <= 0x9F) {
            if (!out)
                out = text.data();
            out[i] = QChar(HighControls[in[i] - 0x80]);
        }
        ++i;
    }
    return text;
}

QByteArray EncodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&bytes](char32_t c) { bytes.append(encodeOne(c).value_or('?')); });
    return bytes;
}

namespace {

// Whether the four characters at in are ASCII, tested at once.
bool fourAscii(const char16_t* in) {
    std::uint64_t units;
    std::memcpy(&units, in, sizeof units);
    return (units & 0xFF80FF80FF80FF80ULL) == 0;
}

// The length of text's leading run of ASCII characters.
qsizetype asciiPrefix(QStringView text) {
    const char16_t* in = text.utf16();
    qsizetype i = 0;
    while (i + 4 <= text.size() && fourAscii(in + i))
        i += 4;
    while (i < text.size() && in[i] < 0x80)
        ++i;
    return i;
}

} // namespace

QByteArray EncodeWindows1252WithReferences(QStringView text) {
    // Pages run to megabytes with the menus of a large site and are mostly ASCII: Qt's
    // vectorised Latin-1 encoding takes the ASCII start, the rest goes character by character.
    const qsizetype size = text.size();
    const qsizetype ascii = asciiPrefix(text);
    if (ascii == size)
        return text.toLatin1();
    QByteArray bytes = text.first(ascii).toLatin1();
    bytes.resize(size);
    char* out = bytes.data();
    qsizetype used = ascii;
    const char16_t* in = text.utf16();
    for (qsizetype i = ascii; i < size;) {
        if (i + 4 <= size && fourAscii(in + i)) {
            for (int k = 0; k < 4; ++k)
                out[used + k] = char(in[i + k]);
            used += 4;
            i += 4;
            continue;
        }
        if (const char16_t unit = in[i]; unit < 0x80) {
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

} // namespace site
