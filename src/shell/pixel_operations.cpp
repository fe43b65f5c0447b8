/*
 * Premultiplies a 32-bit alpha picture through a lookup table built once. Each colour byte becomes
 * table[alpha*256 + value], which is value*alpha div 255. The bytes are then relabelled as
 * premultiplied, so Qt does not convert them again.
 */
#include "shell/pixel_operations.h"

#include <array>

namespace {

// i * j div 255 for every pair of bytes.
const std::array<quint8, 256 * 256>& productTable() {
    static const std::array<quint8, 256 * 256> table = [] {
        std::array<quint8, 256 * 256> t{};
        for (int i = 0; i < 256; ++i)
            for (int j = 0; j < 256; ++j)
                t[size_t(i * 256 + j)] = quint8(i * j / 255);
        return t;
    }();
    return table;
}

} // namespace

QImage PremultiplyAlpha(const QImage& picture) {
    if (picture.depth() != 32 || !picture.hasAlphaChannel())
        return {};
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const auto& table = productTable();
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha times 256 picks the table row, so adding a channel value picks its column;
            // with alpha 255 the row maps every value to itself.
            const int a = qAlpha(line[x]) * 256;
            line[x] = qRgba(table[size_t(a + qRed(line[x]))], table[size_t(a + qGreen(line[x]))],
                            table[size_t(a + qBlue(line[x]))], qAlpha(line[x]));
        }
    }
    // The bytes are premultiplied now; say so without converting them again.
    out.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}
