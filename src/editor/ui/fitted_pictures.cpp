/*
 * Registers itself as the document layout's handler for image objects, so the layout asks it first
 * for each picture's size and then to draw it. Both requests go through picture(), which reads the
 * document's image resource once per name and keeps the decoded image in pictures_ until Forget
 * clears it. intrinsicSize takes the size the page sets and narrows it to the text width.
 * drawObject then stretches the image into whatever rectangle the layout gave it.
 */
#include "editor/ui/fitted_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

// Parented to doc, so the handler lives as long as the document it draws for.
FittedPictures::FittedPictures(QTextDocument* doc) : QObject(doc) {
    doc->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QImage FittedPictures::picture(QTextDocument* doc, const QString& name) {
    if (const auto known = pictures_.constFind(name); known != pictures_.constEnd())
        return *known;
    // The resource may come as an image, a pixmap or raw bytes; any other type leaves image null.
    const QVariant data = doc->resource(QTextDocument::ImageResource, QUrl(name));
    QImage image;
    if (data.userType() == QMetaType::QImage)
        image = data.value<QImage>();
    else if (data.userType() == QMetaType::QPixmap)
        image = data.value<QPixmap>().toImage();
    else if (data.userType() == QMetaType::QByteArray)
        image = QImage::fromData(data.toByteArray());
    // A picture that cannot be read yet is asked for again, not remembered as missing.
    if (!image.isNull())
        pictures_.insert(name, image);
    return image;
}

QSizeF FittedPictures::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const QTextImageFormat f = format.toImageFormat();
    const QImage image = picture(doc, f.name());
    // An unreadable picture still takes 16x16, so the layout and the caret keep a place for it.
    QSizeF size = image.isNull() ? QSizeF(16, 16) : QSizeF(image.size());
    // The size the page gives the picture; one side given keeps the proportions.
    if (f.width() > 0 && f.height() > 0)
        size = QSizeF(f.width(), f.height());
    else if (f.width() > 0 && size.width() > 0)
        size = QSizeF(f.width(), size.height() * f.width() / size.width());
    else if (f.height() > 0 && size.height() > 0)
        size = QSizeF(size.width() * f.height() / size.height(), f.height());
    // The caret after a picture takes a pixel of its own.
    const qreal room = doc->textWidth() - 2 * doc->documentMargin() - 1;
    if (room > 0 && size.width() > room)
        size = QSizeF(room, size.height() * room / size.width());
    return size;
}

void FittedPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                const QTextFormat& format) {
    const QImage image = picture(doc, format.toImageFormat().name());
    // Nothing is drawn for a picture that cannot be read; the 16x16 space stays blank.
    if (image.isNull())
        return;
    // Saving and restoring keeps the smoothing hint from reaching the rest of the document's
    // painting.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, image);
    painter->restore();
}
