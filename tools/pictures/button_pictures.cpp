/*
 * Paints one button picture for a given look and pointer state. fillFor picks the gradient,
 * outline and ink colours, while radiusFor and shapeFor give the outline shape. PaintButton works
 * in layers on an opaque canvas of the drawing's background colour: a drop shadow for raised
 * looks, then the body, then a centred icon, caption or both. Raised looks move their content down
 * a pixel when pressed.
 */
#include "button_pictures.h"

#include "ui/shell_palette.h"

#include <QFontMetricsF>
#include <QPainterPath>

using namespace ShellPalette;

namespace {

// Colours for one button state: the two gradient ends of the body, its outline, and the ink for
// icon and caption.
struct Fill {
    QColor top;
    QColor bottom;
    QColor line;
    QColor ink;
};

// QColor::lighter takes a percentage, so 108 is about 8 percent lighter.
QColor lighter(const QColor& c, int f) {
    return c.lighter(f);
}

// Primary and success share a pattern: a base colour chosen by state, a top 8 percent lighter, and
// an outline darkened by factor 118. Flat looks set all three body colours equal, which
// PaintButton treats as no outline.
Fill fillFor(ButtonLook look, ButtonState s, const QColor& background) {
    const bool hover = s == ButtonState::Hover;
    const bool pressed = s == ButtonState::Pressed;
    switch (look) {
    case ButtonLook::Primary: {
        const QColor base = pressed ? AccentDark : hover ? AccentLight : Accent;
        return {lighter(base, 108), base, base.darker(118), Qt::white};
    }
    case ButtonLook::Success: {
        const QColor base = pressed ? SuccessDark : hover ? SuccessLight : Success;
        return {lighter(base, 108), base, base.darker(118), Qt::white};
    }
    case ButtonLook::Neutral: {
        const QColor base = pressed ? QColor(0xE4, 0xE8, 0xEF)
                            : hover ? QColor(0xF4, 0xF7, 0xFB)
                                    : Card;
        return {base, base.darker(102),
                pressed ? QColor(0xA9, 0xB3, 0xC2)
                : hover ? Accent
                        : CardLine,
                Text};
    }
    // Locked ignores the state, so its three pictures would be the same.
    case ButtonLook::Locked:
        return {QColor(0xF1, 0xF3, 0xF6), QColor(0xEA, 0xED, 0xF1), CardLine,
                QColor(0x9A, 0xA3, 0xB1)};
    case ButtonLook::WindowControl: {
        const QColor base = pressed ? Header.darker(125) : hover ? HeaderRaised : Header;
        return {base, base, base, TextOnDark};
    }
    case ButtonLook::WindowClose: {
        const QColor base = pressed ? DangerDark : hover ? Danger : Header;
        return {base, base, base, hover || pressed ? QColor(Qt::white) : TextOnDark};
    }
    case ButtonLook::Tab: {
        const QColor base = pressed ? Header.darker(115)
                            : hover ? HeaderRaised.lighter(115)
                                    : HeaderRaised;
        return {base, base, base, hover ? QColor(Qt::white) : TextOnDark};
    }
    case ButtonLook::TabSelected:
        return {AccentLight, Accent, Accent, Qt::white};
    case ButtonLook::RowIcon:
    case ButtonLook::RowDanger: {
        const QColor plate = pressed ? QColor(0xDD, 0xE3, 0xEC)
                             : hover ? QColor(0xEE, 0xF2, 0xF8)
                                     : background;
        // Row danger ink turns red on hover or press. Row icon ink turns accent on hover only and
        // stays muted when pressed.
        QColor ink = look == ButtonLook::RowDanger && (hover || pressed) ? Danger : TextMuted;
        if (hover && look == ButtonLook::RowIcon)
            ink = Accent;
        return {plate, plate, plate, ink};
    }
    case ButtonLook::Toolbar: {
        // In the normal state the plate and the line both equal the background, so only the ink
        // shows.
        const QColor plate = pressed ? QColor(0xD6, 0xE3, 0xFB) : hover ? Card : background;
        const QColor line = pressed ? AccentLight : hover ? CardLine : background;
        return {plate, plate, line, Text};
    }
    }
    // Reached only for a look value not handled above.
    return {background, background, background, Text};
}

qreal radiusFor(ButtonLook look, const QSize& size) {
    switch (look) {
    case ButtonLook::WindowControl:
    case ButtonLook::WindowClose:
        return 0;
    case ButtonLook::Toolbar:
        return 3;
    default:
        // Caps the radius at half the height. For example, a 10-pixel-high button gets radius 5
        // and becomes a full pill, while taller ones keep 6.
        return qMin<qreal>(6, size.height() / 2.0);
    }
}

QPainterPath shapeFor(ButtonLook look, const QRectF& box, qreal radius) {
    QPainterPath path;
    if (look == ButtonLook::Tab || look == ButtonLook::TabSelected) {
        // Rounded at the top only, so the tab stands on the strip under it.
        path.moveTo(box.bottomLeft());
        path.lineTo(box.left(), box.top() + radius);
        path.quadTo(box.topLeft(), {box.left() + radius, box.top()});
        path.lineTo(box.right() - radius, box.top());
        path.quadTo(box.topRight(), {box.right(), box.top() + radius});
        path.lineTo(box.bottomRight());
        path.closeSubpath();
    } else {
        path.addRoundedRect(box, radius, radius);
    }
    return path;
}

} // namespace

QImage PaintButton(const ButtonDrawing& drawing, ButtonState state) {
    QImage image = OpaqueCanvas(drawing.size.width(), drawing.size.height(), drawing.background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Fill fill = fillFor(drawing.look, state, drawing.background);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp and inside
    // the image.
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(drawing.size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = radiusFor(drawing.look, drawing.size);
    const bool raised = drawing.look == ButtonLook::Primary ||
                        drawing.look == ButtonLook::Success || drawing.look == ButtonLook::Neutral;

    // The shadow shape is moved down a pixel and the body is drawn a pixel shorter, which leaves a
    // one-pixel band of shadow below the body. A pressed button skips the shadow.
    if (raised && state != ButtonState::Pressed) {
        // A one-pixel drop under the button gives it a little lift.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 50, 28));
        p.drawPath(shapeFor(drawing.look, box.adjusted(0, 1, 0, 0), radius));
    }
    const QRectF body = raised ? box.adjusted(0, 0, 0, -1) : box;
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, fill.top);
    gradient.setColorAt(1, fill.bottom);
    p.setBrush(gradient);
    // Flat looks have a line equal to the bottom colour, so they draw no outline.
    p.setPen(fill.line == fill.bottom ? QPen(Qt::NoPen) : QPen(fill.line, 1));
    p.drawPath(shapeFor(drawing.look, body, radius));

    const QColor ink = drawing.iconColour.isValid() ? drawing.iconColour : fill.ink;
    const qreal shift = state == ButtonState::Pressed && raised ? 1 : 0;
    const QRectF content = body.translated(0, shift);
    // The caption size steps with height: 42 gives 15, 34 gives 13 and 20 gives 11.
    const int fontSize = drawing.size.height() >= 40 ? 15 : drawing.size.height() >= 30 ? 13 : 11;
    const QFont font = UiFont(fontSize, true);
    // Only white ink gets a dark shadow; the transparent colour makes DrawCentredText skip it.
    const QColor shadow =
        fill.ink == QColor(Qt::white) ? QColor(0, 0, 0, 50) : QColor(Qt::transparent);

    // With neither caption nor icon, only the body is painted.
    if (drawing.caption.isEmpty() && drawing.icon) {
        // A 30 by 26 row icon has a 29 by 25 box, so its icon side is 25 * 0.62 = 15.5. Buttons
        // taller than 26 use half the shorter side.
        const qreal side =
            qMin(content.width(), content.height()) * (drawing.size.height() <= 26 ? 0.62 : 0.5);
        drawing.icon(p, QRectF(content.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                     ink);
    } else if (!drawing.caption.isEmpty()) {
        // The icon, gap and caption are measured together and the whole group is centred, with the
        // icon placed either before or after the caption.
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(drawing.caption);
        const qreal iconSide = drawing.icon ? fontSize + 1 : 0;
        const qreal gap = drawing.icon ? 7 : 0;
        const qreal total = textWidth + gap + iconSide;
        qreal x = content.center().x() - total / 2;
        const QRectF iconBox(0, content.center().y() - iconSide / 2, iconSide, iconSide);
        if (drawing.icon && !drawing.iconAfterCaption) {
            drawing.icon(p, iconBox.translated(x, 0), ink);
            x += iconSide + gap;
        }
        DrawCentredText(p, QRectF(x, content.top(), textWidth, content.height()), drawing.caption,
                        font, ink, shadow);
        if (drawing.icon && drawing.iconAfterCaption)
            drawing.icon(p, iconBox.translated(x + textWidth + gap, 0), ink);
    }
    p.end();
    return image;
}
