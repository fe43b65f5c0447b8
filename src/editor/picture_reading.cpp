#include "editor/picture_reading.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

namespace editor {

site::Result PictureNotLoaded(const QString& why) {
    return site::Result::failure(QStringLiteral("The picture could not be loaded: %1.").arg(why));
}

site::Result ReadPictureAtMostMaxSide(QImageReader& reader, QImage* picture, QSize* fullSize) {
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!reader.canRead() || !full.isValid())
        return PictureNotLoaded(QStringLiteral("it is not a picture the editor can read"));
    // The reader scales while it decodes, which is far faster than reading it whole.
    if (full.width() > MaxPictureSide || full.height() > MaxPictureSide)
        reader.setScaledSize(full.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio));
    QImage read = reader.read();
    if (read.isNull())
        return PictureNotLoaded(reader.errorString().toLower());
    // A format that ignores the scaled size still comes out no larger.
    if (read.width() > MaxPictureSide || read.height() > MaxPictureSide)
        read = read.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    *picture = read;
    if (fullSize)
        *fullSize = full;
    return site::Result::success();
}

site::Result ReadPictureBytes(const QByteArray& bytes, QImage* picture) {
    // QBuffer needs a non-const array, so it works on a local copy; the buffer and reader last
    // only for this call.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadPictureAtMostMaxSide(reader, picture);
}

QTextImageFormat HoldPicture(QTextDocument& doc, const QImage& picture, const QString& hint) {
    // The counter is shared by every document and thread, so two pictures with the same hint still
    // get different names.
    static QAtomicInt counter;
    const QString name =
        QStringLiteral("tavo-scaled:%1/%2").arg(counter.fetchAndAddRelaxed(1)).arg(hint);
    doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat format;
    format.setName(name);
    // The format carries the held picture's own size, so it is shown at that size.
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    return format;
}

} // namespace editor
