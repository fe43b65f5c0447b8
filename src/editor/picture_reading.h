#pragma once

#include "site/result.h"

#include <QImage>
#include <QString>
#include <QTextImageFormat>

class QImageReader;
class QTextDocument;

namespace editor {

// No side of an inserted picture exceeds this many pixels.
inline constexpr int MaxPictureSide = 1600;

// Reads the reader's picture, scaled down (while decoding, where the format allows) so that no
// side exceeds MaxPictureSide, turned upright as its camera says. Fails with
// "The picture could not be loaded: <why>." for anything that is no picture Qt reads.
site::Result ReadPictureAtMostMaxSide(QImageReader& reader, QImage* picture,
                                      QSize* fullSize = nullptr);

// The same for a picture held in memory (the clipboard's, a data: address's).
site::Result ReadPictureBytes(const QByteArray& bytes, QImage* picture);

// A picture a document holds itself rather than as a file of the working folder: the export
// writes it as the next "tavo_img" file, so nothing is written before the region's OK. The
// format names it (unique in the run, naming no file) at its size; hint ends the name.
QTextImageFormat HoldPicture(QTextDocument& doc, const QImage& picture, const QString& hint);

site::Result PictureNotLoaded(const QString& why);

} // namespace editor
