#pragma once

#include <QImage>

class QWidget;

// The overlay's backdrop: every colour channel of every pixel halved (c shr 1), as a 24-bit
// picture.
QImage HalveChannels(const QImage& picture);

// The window as it looks now, rendered whole and halved.
QImage DimmedPictureOf(QWidget* window);
