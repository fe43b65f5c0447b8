/*
 * Runs the splash. The constructor makes a translucent, borderless window and a 4-second timer
 * that closes it. Execute loads splash.png from the data folder, premultiplies it, centres the
 * window and repaints at each fade step until the opacity reaches 255; only then does it start the
 * timer. An application-wide event filter closes the splash on a key press, a click also closes
 * it, and closeEvent stops the timer and removes the filter.
 */
#include "shell/splash_window.h"

#include "shell/pixel_operations.h"
#include "shell/splash_fade.h"
#include "ui/component_names.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>

TFormSplash::TFormSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(component::TFormSplash);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(200, 200);
    TimerSplash.setObjectName(component::TimerSplash);
    TimerSplash.setInterval(4000);
    connect(&TimerSplash, &QTimer::timeout, this, &QWidget::close);
}

site::Result TFormSplash::Execute(const QString& appDataDir) {
    const QImage loaded(appDataDir + QStringLiteral("splash.png"));
    picture_ = PremultiplyAlpha(loaded);
    if (picture_.isNull())
        return site::Result::failure(QStringLiteral("Wrong bitmap format - must be 32 bits/pixel"));
    resize(picture_.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
    opacity_ = 0;
    shownOpacities_.clear();
    show();
    // Installed on the whole application, so key presses meant for any window reach eventFilter.
    qApp->installEventFilter(this);
    // Each step waits for the clock to move on, polling every 10 ms.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.elapsed();
    // A local event loop, quit by a 10 ms single-shot timer, keeps events and painting going
    // during the fade. A wake-up in the same millisecond as the last step is skipped, so each step
    // needs a new tick.
    while (opacity_ < 255) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
        if (clock.elapsed() == lastTick)
            continue;
        lastTick = clock.elapsed();
        opacity_ = NextSplashOpacity(opacity_);
        shownOpacities_ << opacity_;
        repaint();
    }
    TimerSplash.start();
    return site::Result::success();
}

void TFormSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Source mode first clears the whole window to transparent, so a frame drawn at a new opacity
    // does not pile onto the one before it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(opacity_ / 255.0);
    p.drawImage(0, 0, picture_);
}

void TFormSplash::mousePressEvent(QMouseEvent*) {
    close();
}

bool TFormSplash::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isVisible())
        close();
    // Returning false lets the key press still reach its target.
    return false;
}

void TFormSplash::closeEvent(QCloseEvent* event) {
    TimerSplash.stop();
    qApp->removeEventFilter(this);
    event->accept();
}
