#pragma once

#include <QImage>
#include <QString>

namespace editor {

// The region editor writes every picture of an edited region into the working folder as
// "tavo_img" N ".jpg", N the lowest number whose file does not exist yet, so the pictures of
// other regions and pages are never overwritten (publishing copies them from 1 upwards).

QString PictureFileName(int n);
// True for a bare "tavo_img" N ".jpg" name.
bool IsPictureFileName(const QString& name);

// Writes the picture at sourcePath (any format Qt reads) into folder as the next free
// "tavo_img" N ".jpg" and returns that bare name; empty when the source cannot be read or
// nothing could be written. A JPEG source is copied byte for byte, so repeated edits never
// lose picture quality; other formats are converted, transparent parts becoming white.
QString WritePictureFile(const QString& folder, const QString& sourcePath);
// The same for a picture held in memory.
QString WritePictureFile(const QString& folder, const QImage& picture);

} // namespace editor
