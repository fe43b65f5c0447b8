// Opens the window on a real X server (Xvfb) and keeps screenshots of the start screen and of
// the template gallery.
#include "shell_fixture.h"

#include "shell/site_screens.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const char* ChildMarker = "TAVO_SCREENSHOT_FILE";

QString screenshotPath(const char* name) {
    return QStringLiteral(TAVO_BIN_DIR "/../screenshots/") + QLatin1String(name);
}

// A blank or single-coloured capture has only a handful of colours.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

void letTheWindowPaint(int ms = 1000) {
    for (int i = 0; i < ms / 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// The window with the site screens, shown on the X server.
struct ShownWindow {
    ShownWindow() : run(InstallSiteScreens) {
        run.form().move(40, 40);
        run.form().show();
        letTheWindowPaint();
    }
    bool capture() {
        const QString target = qEnvironmentVariable(ChildMarker);
        const QRect area = run.form().frameGeometry().adjusted(-8, -8, 8, 8);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        return !target.isEmpty() && shot.save(target);
    }
    ShellRun run;
};

// Runs the named capture below inside Xvfb and checks the picture it keeps.
void CaptureUnderXvfb(const char* test, const char* file, const char* screen = "1360x760x24") {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    ASSERT_FALSE(xvfb.isEmpty()) << "xvfb-run is needed (scripts/install-deps.sh installs it)";
    const QString path = screenshotPath(file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QLatin1String(ChildMarker), path);
    child.setProcessEnvironment(env);
    child.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"),
                       QStringLiteral("-screen 0 ") + QLatin1String(screen),
                       QCoreApplication::applicationFilePath(),
                       QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=ScreenshotUnderX.") + QLatin1String(test)});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString()
                                   << child.readAllStandardError().toStdString();

    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 1202);
    EXPECT_GE(distinctColours(shot), 50) << "the capture looks blank";
}

} // namespace

// The captures run only inside Xvfb, started by the tests below (hence disabled for the
// ordinary run).
TEST(ScreenshotUnderX, DISABLED_CapturesTheStartScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w;
    ASSERT_TRUE(w.capture());
}

TEST(ScreenshotUnderX, DISABLED_CapturesTheGallery) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w;
    w.run.form().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Bakery"));
    QTest::mouseClick(w.run.form().findChild<QWidget*>(QStringLiteral("Image14")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.run.form().findChild<QWidget*>(QStringLiteral("Panel2"))->isVisible(); }));
    letTheWindowPaint();
    ASSERT_TRUE(w.capture());
}

// The window made tall enough for the gallery to show every installed design at once.
TEST(ScreenshotUnderX, DISABLED_CapturesTheWholeGallery) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w;
    w.run.form().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Bakery"));
    QTest::mouseClick(w.run.form().findChild<QWidget*>(QStringLiteral("Image14")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.run.form().findChild<QWidget*>(QStringLiteral("Panel2"))->isVisible(); }));
    w.run.form().resize(1202, 1330);
    letTheWindowPaint();

    const QWidget* viewport = w.run.form().findChild<QWidget*>(QStringLiteral("GalleryViewport"));
    ASSERT_NE(viewport, nullptr);
    int shown = 0;
    while (const QWidget* thumb = w.run.form().findChild<QWidget*>(QString("_%1").arg(shown))) {
        const QRect area(thumb->mapTo(viewport, QPoint(0, 0)), thumb->size());
        EXPECT_TRUE(viewport->rect().contains(area)) << "design " << shown << " is out of sight";
        ++shown;
    }
    EXPECT_GE(shown, 12);
    ASSERT_TRUE(w.capture());
}

TEST(StartScreenScreenshot, ShowsTheWindowOnARealDisplay) {
    CaptureUnderXvfb("DISABLED_CapturesTheStartScreen", "start_screen.png");
}

TEST(GalleryScreenshot, ShowsTheTemplatesOnARealDisplay) {
    CaptureUnderXvfb("DISABLED_CapturesTheGallery", "gallery.png");
}

TEST(GalleryScreenshot, ShowsAllTwelveDesignsOnARealDisplay) {
    CaptureUnderXvfb("DISABLED_CapturesTheWholeGallery", "gallery_all.png", "1360x1440x24");
}
