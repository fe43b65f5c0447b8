// Opens the window on a real X server (Xvfb) and keeps screenshots of the start screen, the
// template gallery and the page editor.
#include "shell_fixture.h"

#include "browser/web_browser.h"
#include "editor/ui/edit_view.h"
#include "editor/ui/region_overlay.h"
#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "generator/new_site.h"
#include "pages/page_list_operations.h"
#include "shell/site_screens.h"
#include "site/text_file.h"
#include "ui/component_names.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
    ShownWindow(const char* storedSiteName, const ScreenInstaller& install)
        : run(storedSiteName, install) {}
    void show() {
        run.form().move(40, 40);
        run.form().show();
        letTheWindowPaint();
    }
    // What the X server shows of the window (and a margin around it).
    QImage screen() {
        const QRect area = run.form().frameGeometry().adjusted(-8, -8, 8, 8);
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage();
    }
    // Keeps the screen in the file the parent named, or in one beside it ending in _suffix.
    bool capture(const QString& suffix = {}) {
        QString target = qEnvironmentVariable(ChildMarker);
        if (!suffix.isEmpty())
            target.replace(QStringLiteral(".png"), QLatin1Char('_') + suffix + ".png");
        return !target.isEmpty() && screen().save(target);
    }
    // Where a point of widget w is in screen().
    QPoint inScreen(const QWidget* w, QPoint p) {
        return w->mapToGlobal(p) - run.form().frameGeometry().topLeft() + QPoint(8, 8);
    }
    ShellRun run;
};

// A page of two regions with a coloured background, region 2 far down.
const char* const EditorPage =
    "<!DOCTYPE html>\n<html><head><title>Home</title></head>"
    "<body style=\"margin:0;background:#d8e6c8;font:16px sans-serif\">\n"
    "<div style=\"padding:20px\"><div id=\"tavodiv1\"><h1>Fresh bread daily</h1>"
    "<p>Our bakery opens at seven.</p></div><!-- tavodiv1 --></div>\n"
    "<div style=\"height:1400px;background:#c8d8e8\"></div>\n"
    "<div style=\"padding:20px\"><div id=\"tavodiv2\"><p>Find us on the market square.</p>"
    "</div><!-- tavodiv2 --></div>\n</body></html>\n";

// The stored site's two pages, both the page above.
void WriteEditorPages(const site::Folders& folders) {
    QDir().mkpath(folders.WorkDir());
    for (const char* page : {"index", "about"})
        EXPECT_TRUE(
            site::SaveTextFile(QLatin1String(EditorPage), generator::PageFilePath(folders, page)));
}

bool near(QColor a, QColor b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Runs the named capture below inside Xvfb and checks the picture it keeps.
void CaptureUnderXvfb(const char* test, const char* file, const char* screen = "1360x760x24",
                      const QStringList& alsoKept = {}) {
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

    for (const QString& suffix : QStringList{QString()} + alsoKept) {
        QString kept = path;
        if (!suffix.isEmpty())
            kept.replace(QStringLiteral(".png"), QLatin1Char('_') + suffix + ".png");
        const QImage shot(kept);
        ASSERT_FALSE(shot.isNull()) << kept.toStdString();
        EXPECT_GE(shot.width(), 1202);
        EXPECT_GE(distinctColours(shot), 50) << "the capture looks blank";
    }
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
    w.run.form().findChild<QLineEdit*>(component::Edit1)->setText(QStringLiteral("Bakery"));
    QTest::mouseClick(w.run.form().findChild<QWidget*>(component::Image14), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.run.form().findChild<QWidget*>(component::Panel2)->isVisible(); }));
    letTheWindowPaint();
    ASSERT_TRUE(w.capture());
}

// The window made tall enough for the gallery to show every installed design at once.
TEST(ScreenshotUnderX, DISABLED_CapturesTheWholeGallery) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w;
    w.run.form().findChild<QLineEdit*>(component::Edit1)->setText(QStringLiteral("Bakery"));
    QTest::mouseClick(w.run.form().findChild<QWidget*>(component::Image14), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.run.form().findChild<QWidget*>(component::Panel2)->isVisible(); }));
    w.run.form().resize(1202, 1330);
    letTheWindowPaint();

    const QWidget* viewport = w.run.form().findChild<QWidget*>(component::GalleryViewport);
    ASSERT_NE(viewport, nullptr);
    int shown = 0;
    while (const QWidget* thumb =
               w.run.form().findChild<QWidget*>(component::GalleryThumbnail(shown))) {
        const QRect area(thumb->mapTo(viewport, QPoint(0, 0)), thumb->size());
        EXPECT_TRUE(viewport->rect().contains(area)) << "design " << shown << " is out of sight";
        ++shown;
    }
    EXPECT_GE(shown, 12);
    ASSERT_TRUE(w.capture());
}

// The page editor: the frame over a region lets the page show through, also with the page
// scrolled; the region editor opens over the whole window dimmed, the page included.
TEST(ScreenshotUnderX, DISABLED_CapturesThePageEditor) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w("bakery", InstallSiteScreens);
    const site::Folders& folders = w.run.home.folders();
    WriteEditorPages(folders);
    w.show();
    TForm1& form = w.run.form();
    form.activateWindow();
    auto* editor = form.findChild<EditView*>();
    form.EnterScreen(EditorScreen);
    ASSERT_TRUE(editor->OpenPage(QStringLiteral("index")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->pageShown(); }, 20000));
    letTheWindowPaint();
    QWidget* port = editor->scrollBox()->viewport();
    RegionOverlay* overlay = editor->regionOverlay();
    const QImage page = w.screen();

    QCursor::setPos(port->mapToGlobal(QPoint(300, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->hoveredRegionNumber() == 1; }, 5000));
    letTheWindowPaint(300);
    const QImage hovered = w.screen();
    ASSERT_TRUE(w.capture(QStringLiteral("hover")));
    // Inside the frame the page shows through its light tint: no black box.
    const QPoint inside = w.inScreen(overlay, QPoint(overlay->width() - 30, 12));
    const QColor under = page.pixelColor(inside);
    const QColor framed = hovered.pixelColor(inside);
    const double a = 34 / 255.0;
    const QColor tinted(int(under.red() * (1 - a) + 45 * a), int(under.green() * (1 - a) + 112 * a),
                        int(under.blue() * (1 - a) + 240 * a));
    EXPECT_TRUE(near(framed, tinted))
        << framed.name().toStdString() << " over " << under.name().toStdString();

    // Scrolled to region 2, its frame clipped to the box.
    const int secondTop = overlay->regionTable().at(1).Top;
    editor->scrollBox()->verticalScrollBar()->setValue(secondTop - port->height() + 20);
    QCursor::setPos(port->mapToGlobal(QPoint(300, port->height() - 12)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->hoveredRegionNumber() == 2; }, 5000));
    letTheWindowPaint(300);
    ASSERT_TRUE(w.capture(QStringLiteral("scrolled")));
    const QImage scrolled = w.screen();

    // The region editor, opened within the four seconds after Save: everything around its card
    // is the window as it is now halved, the page too.
    QTest::mouseClick(form.findChild<QWidget*>(component::Image35), Qt::LeftButton);
    ASSERT_TRUE(form.saveLocked());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.findChild<QWidget*>(component::Image107)->isVisible(); }, 5000));
    letTheWindowPaint();
    ASSERT_TRUE(w.capture());
    const QImage dimmed = w.screen();
    const QPoint pagePoint = w.inScreen(port, QPoint(20, 20));
    const QColor bright = scrolled.pixelColor(pagePoint);
    const QColor dark = dimmed.pixelColor(pagePoint);
    EXPECT_TRUE(near(dark, QColor(bright.red() / 2, bright.green() / 2, bright.blue() / 2), 3))
        << dark.name().toStdString() << " is not " << bright.name().toStdString() << " halved";
}

// The next start after a kill offers the unsaved changes back.
TEST(ScreenshotUnderX, DISABLED_CapturesTheRestoreQuestion) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w("bakery", InstallSiteScreens);
    const site::Folders& folders = w.run.home.folders();
    WriteEditorPages(folders);
    ASSERT_TRUE(site::SaveTextFile(QLatin1String(EditorPage), generator::EditingCopyPath(folders)));
    ASSERT_TRUE(site::SaveTextFile(QStringLiteral("FileName=about\r\nPageModified=true"),
                                   generator::KeptChangesMarkerPath(folders)));
    w.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.run.form().findChild<QWidget*>(component::KeptChangesCard)->isVisible(); },
        5000));
    letTheWindowPaint();
    ASSERT_TRUE(w.capture());
}

// Two sites and a deleted page: the Page Manager's links, the list of sites, the versions and
// the start screen that keeps the open site.
TEST(ScreenshotUnderX, DISABLED_CapturesTheSiteLibrary) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ShownWindow w;
    w.run.windows = {};
    {
        const site::Folders& folders = w.run.home.folders();
        site::SiteState state;
        ASSERT_TRUE(generator::CreateNewSite(state, folders, QStringLiteral("Alpha Bakery"), 0));
        ASSERT_TRUE(generator::CreateNewSite(state, folders, QStringLiteral("Beta Garden"), 1));
        ASSERT_TRUE(pages::DeletePageInList(state, folders, 2));
    }
    w.run.state = site::SiteState{};
    w.run.windows = CreateProgramWindows(w.run.state, w.run.home.folders(), {}, InstallSiteScreens);
    w.show();
    ASSERT_TRUE(w.capture(QStringLiteral("pagelist")));
    QTest::mouseClick(w.run.form().findChild<QWidget*>(component::PageListSitesLink),
                      Qt::LeftButton);
    letTheWindowPaint();
    ASSERT_TRUE(w.capture(QStringLiteral("sites")));
    w.run.form().HideOverlay();
    QTest::mouseClick(w.run.form().findChild<QWidget*>(component::VersionsLink), Qt::LeftButton);
    letTheWindowPaint();
    ASSERT_TRUE(w.capture(QStringLiteral("versions")));
    w.run.form().HideOverlay();
    QTest::mouseClick(w.run.form().findChild<QWidget*>(component::Image48), Qt::LeftButton);
    letTheWindowPaint();
    ASSERT_TRUE(w.capture());
}

TEST(SiteLibraryScreenshot, ShowsTheSitesAndVersionsOnARealDisplay) {
    CaptureUnderXvfb(
        "DISABLED_CapturesTheSiteLibrary", "site_library.png", "1360x760x24",
        {QStringLiteral("pagelist"), QStringLiteral("sites"), QStringLiteral("versions")});
}

TEST(PageEditorScreenshot, FramesShowThePageAndTheEditorDimsIt) {
    CaptureUnderXvfb("DISABLED_CapturesThePageEditor", "page_editor.png", "1360x760x24",
                     {QStringLiteral("hover"), QStringLiteral("scrolled")});
}

TEST(PageEditorScreenshot, ShowsTheRestoreQuestion) {
    CaptureUnderXvfb("DISABLED_CapturesTheRestoreQuestion", "restore_question.png");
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
