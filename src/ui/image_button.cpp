/*
 * Drives a picture button's look from pointer events. Enter, leave, press and release pick the
 * hover, normal or pressed picture of the current set from the shared sets, unless the guard
 * holds. A left release inside the button emits clicked, whether or not the guard holds. Widgets
 * added as parts send the same events through the event filter, so a caption or icon laid over the
 * button acts as the button. showNormal also sizes the button to its picture.
 */
#include "ui/image_button.h"

#include "ui/accessible_controls.h"
#include "ui/shell_palette.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const PictureSets& sets,
                         int set, ReleaseTo release)
    : QLabel(parent), sets_(sets), set_(set), release_(release) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    MakeAccessibleControl(this);
    // Gives the button its normal picture, and with it its size, from the start.
    showNormal();
}

void ImageButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The picture carries no focus look of its own: a ring shows where the keyboard is.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark outside, white inside: one of the two stands out on light and on dark pictures.
    p.setPen(QPen(ShellPalette::Header, 2));
    // The insets keep each pen inside the widget: the 2-pixel ring is centred 1 pixel in, and the
    // dashed ring sits at 3.5 so it lands on pixel centres.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
}

void ImageButton::setGuard(std::function<bool()> guard, bool guardsRelease) {
    guard_ = std::move(guard);
    guardsRelease_ = guardsRelease;
}

void ImageButton::showNormal() {
    setPixmap(sets_.NormalPictures[size_t(set_)]);
    // An empty picture leaves the button's size as it was.
    if (!pixmap().isNull())
        resize(pixmap().size());
}

void ImageButton::showHover() {
    setPixmap(sets_.HoverPictures[size_t(set_)]);
}

void ImageButton::showPressed() {
    // A pressedFrom_ above zero picks that set's normal picture. Zero, the default, uses this
    // set's own pressed picture.
    setPixmap(pressedFrom_ > 0 ? sets_.NormalPictures[size_t(pressedFrom_)]
                               : sets_.PressedPictures[size_t(set_)]);
}

void ImageButton::onEnter() {
    if (!guarded())
        showHover();
}

void ImageButton::onLeave() {
    if (!guarded())
        showNormal();
}

void ImageButton::onPress() {
    if (!guarded() && !enterLeaveOnly_)
        showPressed();
}

void ImageButton::onRelease(bool inside) {
    // The picture stays when only enter and leave swap it, or when the guard holds and guards the
    // release. The click below is emitted either way.
    if (!enterLeaveOnly_ && !(guardsRelease_ && guarded())) {
        if (release_ == ReleaseTo::Hover)
            showHover();
        else if (release_ == ReleaseTo::Normal)
            showNormal();
    }
    if (inside)
        emit clicked();
}

void ImageButton::enterEvent(QEnterEvent*) {
    onEnter();
}
void ImageButton::leaveEvent(QEvent*) {
    onLeave();
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        onPress();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        onRelease(rect().contains(event->position().toPoint()));
}

void ImageButton::addPart(QWidget* part) {
    part->setCursor(cursor());
    part->installEventFilter(this);
}

// Enter and leave pass on to the part. Press and release are consumed, so a part never handles the
// click itself. A release counts as inside against the part's own rect, not the button's.
bool ImageButton::eventFilter(QObject* watched, QEvent* event) {
    auto* part = qobject_cast<QWidget*>(watched);
    if (!part)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        onEnter();
        return false;
    case QEvent::Leave:
        onLeave();
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onPress();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            onRelease(part->rect().contains(mouse->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void ImageButton::addCaption(const QString& text, const QString& shadowName,
                             const QString& labelName) {
    // Each label is a sibling of the button, created after it, so it stacks above the button. Its
    // geometry is copied once, so moving the button later leaves the captions behind.
    auto makeLabel = [&](const QString& name, const QColor& colour, QPoint offset) {
        auto* label = new QLabel(text, parentWidget());
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(colour.name(QColor::HexArgb)));
        label->setGeometry(geometry().translated(offset));
        label->show();
        addPart(label);
        return label;
    };
    makeLabel(shadowName, QColor(0, 0, 0, 70), {0, 0});
    // Made after the shadow so it lies over it, one pixel right of and one pixel above it.
    makeLabel(labelName, Qt::white, {1, -1});
}
