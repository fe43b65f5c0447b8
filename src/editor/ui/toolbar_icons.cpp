/*
 * Draws each formatting button's icon into a 16 by 16 pixmap with QPainter. ToolbarIconPicture
 * makes a transparent picture, turns on antialiasing and sets one round-capped pen of width 1.4 in
 * the interface text colour, then hands the painter to the helper for that icon. The helpers draw
 * in the picture's own pixel coordinates and only add to the painter's state: some set a font, and
 * those that change the brush or the transform restore them. Each call makes a fresh painter, so
 * nothing carries over from one icon to the next.
 */
#include "editor/ui/toolbar_icons.h"

#include "ui/shell_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// Width and height of every icon in pixels; the helpers' hard-coded coordinates, such as letter's
// default box of 16 by 16, assume this value.
constexpr int Side = 16;

QFont letterFont(bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The letter is centred in box; callers pass a shorter box to leave room underneath, e.g.
// Underline's box is 14 high so its line at y 14.5 sits below the U, and the colour icons use 12
// so their bar fits from y 13.
void letter(QPainter& p, const QString& text, bool bold, bool italic, QRectF box = {0, 0, 16, 16}) {
    p.setFont(letterFont(bold, italic));
    p.drawText(box, Qt::AlignCenter, text);
}

// Four lines of text, each given by its left end and width.
void lines(QPainter& p, const std::array<std::pair<qreal, qreal>, 4>& spans) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Rows fall at y 3.5, 6.5, 9.5 and 12.5; the half-pixel offset centres each stroke on a
        // pixel row.
        const qreal y = 3.5 + qreal(i) * 3;
        p.drawLine(QPointF(spans[i].first, y), QPointF(spans[i].first + spans[i].second, y));
    }
}

// The indent icons: lines pushed right, and an arrow pointing the way the text moves.
void indent(QPainter& p, bool increase) {
    // The top and bottom lines run the full width, 1 to 15, while the two middle lines start at 8,
    // which leaves x 1 to 7 free for the arrow.
    p.drawLine(QPointF(1, 2.5), QPointF(15, 2.5));
    for (qreal y : {6.5, 9.5})
        p.drawLine(QPointF(8, y), QPointF(15, y));
    p.drawLine(QPointF(1, 13.5), QPointF(15, 13.5));
    QPainterPath arrow;
    // Increase points the chevron right, with its tip at x 5.5; reduce points it left, with its
    // tip at x 1.5. The painter's default brush is empty, so only the open outline is drawn.
    if (increase) {
        arrow.moveTo(1.5, 5);
        arrow.lineTo(5.5, 8);
        arrow.lineTo(1.5, 11);
    } else {
        arrow.moveTo(5.5, 5);
        arrow.lineTo(1.5, 8);
        arrow.lineTo(5.5, 11);
    }
    p.drawPath(arrow);
}

void list(QPainter& p, bool numbered) {
    // The three rows sit at y 3, 8 and 13. Each row has a marker in the left five pixels and a
    // line from x 6 to 15, half a pixel lower.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 3 + i * 5;
        if (numbered) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(6);
            p.setFont(font);
            // Numbers 1 to 3 are centred in a 5 by 7 box around the row's y.
            p.drawText(QRectF(0, y - 3.5, 5, 7), Qt::AlignCenter, QString::number(i + 1));
        } else {
            // save and restore keep the fill brush, in the pen's colour, for the dot alone, so
            // later drawing is not filled.
            p.save();
            p.setBrush(p.pen().color());
            p.drawEllipse(QPointF(2.5, y), 1.3, 1.3);
            p.restore();
        }
        p.drawLine(QPointF(6, y + 0.5), QPointF(15, y + 0.5));
    }
}

void link(QPainter& p) {
    p.save();
    // Moving the origin to the centre and turning it by -45 degrees lays the two 8 by 5 rounded
    // links along a diagonal. They span x -7.5 to 0.5 and -0.5 to 7.5, so they overlap by one
    // pixel. restore undoes the transform.
    p.translate(8, 8);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-7.5, -2.5, 8, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(-0.5, -2.5, 8, 5), 2.5, 2.5);
    p.restore();
}

void image(QPainter& p) {
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    QPainterPath hill;
    // The hill runs from the frame's bottom-left corner area (2, 13) to (14, 13), with two peaks;
    // the small circle at the top right stands apart from it.
    hill.moveTo(2, 13);
    hill.lineTo(6.5, 7.5);
    hill.lineTo(9.5, 10.5);
    hill.lineTo(11, 9);
    hill.lineTo(14, 13);
    p.drawPath(hill);
    p.drawEllipse(QPointF(11, 5.5), 1.2, 1.2);
}

// A letter over a bar of colour: the text colour, or the colour behind the text.
void colour(QPainter& p, bool background) {
    // For the text colour, only the bar under the letter is coloured, with ShellPalette::Danger.
    // For the background colour, the fixed colour fills the area behind the letter and the bar
    // takes the text colour.
    const QColor bar = background ? QColor(0xFF, 0xD8, 0x3A) : ShellPalette::Danger;
    if (background)
        p.fillRect(QRectF(1, 1, 14, 11), bar);
    letter(p, QStringLiteral("A"), true, false, QRectF(0, 0, 16, 12));
    p.fillRect(QRectF(1, 13, 14, 3), background ? ShellPalette::Text : bar);
}

void script(QPainter& p, bool sub) {
    // The x goes in a box 11 wide, shifted left; a bold 7-pixel "2" goes in the right strip, at
    // the top (y 0) for superscript or lower down (y 9) for subscript.
    letter(p, QStringLiteral("x"), false, false, QRectF(0, 1, 11, 14));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(7);
    small.setBold(true);
    p.setFont(small);
    p.drawText(QRectF(10, sub ? 9 : 0, 6, 7), Qt::AlignCenter, QStringLiteral("2"));
}

} // namespace

QPixmap ToolbarIconPicture(ToolbarIcon icon) {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(ShellPalette::Text, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // There is one case for each of the 18 ToolbarIcon values; a value outside them returns the
    // blank transparent picture.
    switch (icon) {
    case ToolbarIcon::Link:
        link(p);
        break;
    case ToolbarIcon::Image:
        image(p);
        break;
    case ToolbarIcon::Bold:
        letter(p, QStringLiteral("B"), true, false);
        break;
    case ToolbarIcon::Italic:
        letter(p, QStringLiteral("I"), false, true);
        break;
    case ToolbarIcon::Underline:
        letter(p, QStringLiteral("U"), false, false, QRectF(0, 0, 16, 14));
        p.drawLine(QPointF(3.5, 14.5), QPointF(12.5, 14.5));
        break;
    case ToolbarIcon::Strikeout:
        letter(p, QStringLiteral("S"), false, false);
        p.drawLine(QPointF(2, 8.5), QPointF(14, 8.5));
        break;
    case ToolbarIcon::Subscript:
        script(p, true);
        break;
    case ToolbarIcon::Superscript:
        script(p, false);
        break;
    case ToolbarIcon::NumberList:
        list(p, true);
        break;
    case ToolbarIcon::BulletList:
        list(p, false);
        break;
    case ToolbarIcon::ReduceIndent:
        indent(p, false);
        break;
    case ToolbarIcon::IncreaseIndent:
        indent(p, true);
        break;
    case ToolbarIcon::TextColor:
        colour(p, false);
        break;
    case ToolbarIcon::BackgroundColor:
        colour(p, true);
        break;
    case ToolbarIcon::AlignLeft:
        lines(p, {{{1, 14}, {1, 9}, {1, 14}, {1, 7}}});
        break;
    case ToolbarIcon::AlignCenter:
        // Centred spans satisfy left = (16 - width) / 2: (16 - 9) / 2 = 3.5 and (16 - 7) / 2 =
        // 4.5.
        lines(p, {{{1, 14}, {3.5, 9}, {1, 14}, {4.5, 7}}});
        break;
    case ToolbarIcon::AlignRight:
        // Right-aligned spans all end at x 15: 6 + 9, 8 + 7 and 1 + 14.
        lines(p, {{{1, 14}, {6, 9}, {1, 14}, {8, 7}}});
        break;
    case ToolbarIcon::Justify:
        lines(p, {{{1, 14}, {1, 14}, {1, 14}, {1, 14}}});
        break;
    }
    return picture;
}
