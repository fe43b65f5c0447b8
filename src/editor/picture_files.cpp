/*
 * Writes pictures into the working folder under numbered tavo_img names, either from a file path
 * or from a picture in memory. A source file whose bytes start like a JPEG and decode is copied
 * unchanged. Anything else is decoded, painted onto white and re-encoded as JPEG at quality 90.
 * writeNewPictureFile probes numbers from 1 upward and takes the first one it can create.
 */
#include "editor/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>

namespace editor {

namespace {

constexpr int JpegQuality = 90;
// Far more pictures than any site has; keeps a broken folder from looping for ever.
constexpr int MaxPictureNumber = 100000;

// Creates the next free picture file with bytes; never replaces an existing file, even one
// that appears between the check and the write.
QString writeNewPictureFile(const QString& folder, const QByteArray& bytes) {
    for (int n = 1; n <= MaxPictureNumber; ++n) {
        const QString name = PictureFileName(n);
        QFile file(folder + name);
        if (file.exists())
            continue;
        // NewOnly makes the open fail if the file has appeared since the check, and the loop then
        // tries the next number.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // A short write removes the partial file and gives up, rather than trying another number.
        if (file.write(bytes) != bytes.size()) {
            file.close();
            file.remove();
            return {};
        }
        return name;
    }
    return {};
}

bool isJpeg(const QByteArray& bytes) {
    return bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 &&
           uchar(bytes[2]) == 0xFF;
}

QByteArray encodeJpeg(const QImage& picture) {
    // Painting onto a white RGB32 image drops the alpha channel, which JPEG cannot hold, so
    // transparent parts come out white.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "JPEG", JpegQuality))
        return {};
    return bytes;
}

} // namespace

QString PictureFileName(int n) {
    return QStringLiteral("tavo_img%1.jpg").arg(n);
}

bool IsPictureFileName(const QString& name) {
    // The number may not start with zero, so tavo_img0.jpg and tavo_img01.jpg do not match.
    static const QRegularExpression pattern(QStringLiteral("^tavo_img[1-9][0-9]*\\.jpg$"));
    return pattern.match(name).hasMatch();
}

QString WritePictureFile(const QString& folder, const QString& sourcePath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = source.readAll();
    if (isJpeg(bytes) && !QImage::fromData(bytes).isNull())
        return writeNewPictureFile(folder, bytes);
    // A source that starts like a JPEG but does not decode also lands here; fromData then gives a
    // null image and the overload returns empty.
    return WritePictureFile(folder, QImage::fromData(bytes));
}

QString WritePictureFile(const QString& folder, const QImage& picture) {
    if (picture.isNull())
        return {};
    const QByteArray jpeg = encodeJpeg(picture);
    return jpeg.isEmpty() ? QString() : writeNewPictureFile(folder, jpeg);
}

} // namespace editor
