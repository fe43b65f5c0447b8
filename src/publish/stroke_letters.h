#pragma once

#include <QChar>
#include <QList>
#include <QPointF>

namespace publish {

// Capital letters A to Z and digits 0 to 9 drawn as strokes in a box 4 wide and 6 high (y
// grows downwards), so the site icon's initials look the same drawn into a PNG, written into an
// SVG or seen on any machine, without any font.
using StrokeLine = QList<QPointF>;

inline constexpr double StrokeLetterWidth = 4;
inline constexpr double StrokeLetterHeight = 6;

// The lines of c (A-Z, 0-9); empty for any other character.
QList<StrokeLine> StrokeLetter(QChar c);

} // namespace publish
