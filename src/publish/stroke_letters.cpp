/*
 * Turns each capital letter and digit into stroke lines, parsed from a text table of points in the
 * 4 × 6 stroke box, so the icon's initials need no font.
 */
#include "publish/stroke_letters.h"

#include <QString>
#include <QStringList>

namespace publish {

namespace {

// Each letter as lines separated by "|", each line as points "x,y" separated by blanks.
const char* const Letters[36] = {
    "0,6 2,0 4,6 | 1,4 3,4",                                           // A
    "0,6 0,0 3,0 4,1 4,2 3,3 0,3 | 3,3 4,4 4,5 3,6 0,6",               // B
    "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5",                                 // C
    "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0",                             // D
    "4,0 0,0 0,6 4,6 | 0,3 3,3",                                       // E
    "4,0 0,0 0,6 | 0,3 3,3",                                           // F
    "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.5,3.5",                   // G
    "0,0 0,6 | 4,0 4,6 | 0,3 4,3",                                     // H
    "1,0 3,0 | 2,0 2,6 | 1,6 3,6",                                     // I
    "1,0 4,0 | 3,0 3,5 2,6 1,6 0,5",                                   // J
    "0,0 0,6 | 4,0 0,3.5 | 1.3,2.7 4,6",                               // K
    "0,0 0,6 4,6",                                                     // L
    "0,6 0,0 2,3 4,0 4,6",                                             // M
    "0,6 0,0 4,6 4,0",                                                 // N
    "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0",                             // O
    "0,6 0,0 3,0 4,1 4,2 3,3 0,3",                                     // P
    "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 | 2.5,4.5 4,6",               // Q
    "0,6 0,0 3,0 4,1 4,2 3,3 0,3 | 2,3 4,6",                           // R
    "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5",                 // S
    "0,0 4,0 | 2,0 2,6",                                               // T
    "0,0 0,5 1,6 3,6 4,5 4,0",                                         // U
    "0,0 2,6 4,0",                                                     // V
    "0,0 1,6 2,3 3,6 4,0",                                             // W
    "0,0 4,6 | 4,0 0,6",                                               // X
    "0,0 2,3 4,0 | 2,3 2,6",                                           // Y
    "0,0 4,0 0,6 4,6",                                                 // Z
    "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0",                             // 0
    "1,1 2,0 2,6 | 1,6 3,6",                                           // 1
    "0,1 1,0 3,0 4,1 4,2 0,6 4,6",                                     // 2
    "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3 | 3,3 4,4 4,5 3,6 1,6 0,5",         // 3
    "3,6 3,0 0,4 4,4",                                                 // 4
    "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6",                                 // 5
    "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3",                     // 6
    "0,0 4,0 1.5,6",                                                   // 7
    "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3", // 8
    "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5",                     // 9
};

} // namespace

// A–Z map to table indexes 0–25 and 0–9 to 26–35. Any other character, lower case included, gives
// an empty list, so SiteInitials upper-cases before asking.
QList<StrokeLine> StrokeLetter(QChar c) {
    int index = -1;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        index = c.unicode() - 'A';
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        index = 26 + c.unicode() - '0';
    if (index < 0)
        return {};
    QList<StrokeLine> lines;
    // Lines are split at "|" and points at spaces, and SkipEmptyParts absorbs the spaces around
    // "|". Each point is x before its comma and y after it. L's entry "0,0 0,6 4,6" gives one line
    // of three points: down the left side, then along the bottom.
    for (const QString& part : QString::fromLatin1(Letters[index]).split(QLatin1Char('|'))) {
        StrokeLine line;
        for (const QString& point : part.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            line << QPointF(point.section(QLatin1Char(','), 0, 0).toDouble(),
                            point.section(QLatin1Char(','), 1, 1).toDouble());
        // A letter with several strokes, such as T or H, yields several lines, and each is drawn
        // as its own polyline.
        lines << line;
    }
    return lines;
}

} // namespace publish
