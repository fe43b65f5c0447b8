// A design must survive editing: every region of every bundled design, opened in the region
// editor and closed with OK without a change, leaves the page looking as before.
#include "browser/web_browser.h"
#include "editor/region_editing.h"
#include "generator/regions.h"
#include "gui/browser_wait.h"
#include "site/folder_utils.h"
#include "site/text_file.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

constexpr int HighestRegion = 5;
constexpr double MostDifferingPixels = 0.005;
const QSize ShotSize(1100, 1500);

QStringList BundledDesigns() {
    const QDir templates(QStringLiteral(TAVO_SOURCE_DIR "/data/templates"));
    QStringList designs;
    for (const QString& name : templates.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        name.toInt(&number);
        if (number)
            designs << templates.filePath(name);
    }
    return designs;
}

// Every region of text opened and closed with OK without a change.
QString RoundTrip(const QString& text, const site::Folders& folders) {
    QString result = text;
    for (int n = 1; n <= HighestRegion; ++n) {
        if (!generator::RegionContentBounds(result, n).found)
            continue;
        QTextDocument doc;
        editor::ImportRegionHtml(doc, generator::GetRegionHtml(result, n), folders);
        result = generator::SetRegionHtml(result, n, editor::ExportEditorHtml(doc, folders));
    }
    return result;
}

// The share of pixels that differ visibly between two shots of one size.
double DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 ||
                qAbs(qBlue(p) - qBlue(q)) > 8)
                ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}

struct DesignRoundTrip : ::testing::Test {
    QTemporaryDir dir;
    site::Folders folders;
    WebBrowser browser;

    void SetUp() override {
        browser.resize(ShotSize);
        browser.show();
    }
    // Runs script and waits up to a second for its answer.
    QVariant answerOf(const QString& script) {
        // The answer may come after this returns, so it lands in memory of its own.
        const auto answer = std::make_shared<std::optional<QVariant>>();
        browser.page()->runJavaScript(script, [answer](const QVariant& v) { *answer = v; });
        for (int i = 0; i < 100 && !answer->has_value(); ++i)
            QTest::qWait(10);
        return answer->value_or(QVariant());
    }
    // Loaded is not yet painted: a picture is decoded, and then drawn in a later frame, so
    // the page sets a flag two frames after every picture has been decoded.
    bool picturesPainted() {
        return answerOf(QStringLiteral(
                            "if (window.tavoPainted === undefined) {"
                            "  window.tavoPainted = false;"
                            "  document.fonts.ready.then(() => Promise.all("
                            "    Array.from(document.images).map(i => i.decode().catch(() => {})))"
                            "  ).then(() => requestAnimationFrame(() => requestAnimationFrame("
                            "    () => { window.tavoPainted = true; })));"
                            "}"
                            "window.tavoPainted"))
            .toBool();
    }
    QImage grabView() { return browser.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Shows path and waits until the view holds its picture: every picture painted, the
    // view no longer showing the magenta page shown in between, and three grabs alike.
    QImage shot(const QString& path) {
        showBetweenPage();
        EXPECT_TRUE(NavigateAndWait(browser, path)) << path.toStdString();
        for (int i = 0; i < 100 && !picturesPainted(); ++i)
            QTest::qWait(50);
        // Then three grabs alike in a row, as a busy machine may paint late.
        QImage last = grabView();
        for (int i = 0, alike = 0; i < 100 && alike < 2; ++i) {
            QTest::qWait(50);
            const QImage next = grabView();
            alike = next == last && !isBetweenPage(next) ? alike + 1 : 0;
            last = next;
        }
        return last;
    }
    void showBetweenPage() {
        const QString path = dir.path() + QStringLiteral("/between.html");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<html><body style=\"background:#ff00ff\"></body></html>");
        file.close();
        EXPECT_TRUE(NavigateAndWait(browser, path));
        for (int i = 0; i < 100 && !isBetweenPage(grabView()); ++i)
            QTest::qWait(50);
    }
    static bool isBetweenPage(const QImage& image) {
        return image.pixel(image.width() / 2, image.height() / 2) == qRgb(255, 0, 255);
    }
};

TEST_F(DesignRoundTrip, EveryRegionOfEveryDesignLooksTheSameAfterOk) {
    const QStringList designs = BundledDesigns();
    ASSERT_FALSE(designs.isEmpty());
    const QString shots = QStringLiteral(TAVO_BIN_DIR "/../screenshots/round-trip/");
    QDir().mkpath(shots);
    for (const QString& design : designs) {
        // A folder of its own per design: the browser may remember pictures by their path.
        folders.tempFolder =
            dir.path() + QLatin1Char('/') + QDir(design).dirName() + QLatin1Char('/');
        const QString work = folders.WorkDir();
        QDir().mkpath(work);
        EXPECT_TRUE(site::CopyFolder(design + QLatin1Char('/'), work));
        QFile::copy(BuiltDataDir() + QStringLiteral("img.jpg"), work + QStringLiteral("img.jpg"));
        for (const QString& page :
             QDir(design).entryList({QStringLiteral("*.html")}, QDir::Files)) {
            const QString text = site::LoadTextFile(work + page);
            if (!text.contains(generator::RegionStartMarker(1)))
                continue;
            SCOPED_TRACE((design + QLatin1Char('/') + page).toStdString());
            const QString once = RoundTrip(text, folders);
            EXPECT_EQ(RoundTrip(once, folders).toStdString(), once.toStdString());
            // The same HTML looks the same; only a changed page needs the browser.
            if (once == text)
                continue;
            ASSERT_TRUE(site::SaveTextFile(once, work + QStringLiteral("after_") + page));

            const QImage before = shot(work + page);
            const QImage after = shot(work + QStringLiteral("after_") + page);
            const double differing = DifferingPixels(before, after);
            EXPECT_LE(differing, MostDifferingPixels);
            if (differing > MostDifferingPixels || qEnvironmentVariableIsSet("TAVO_KEEP_SHOTS")) {
                const QString name = QDir(design).dirName() + QLatin1Char('-') + page;
                before.save(shots + name + QStringLiteral("-before.png"));
                after.save(shots + name + QStringLiteral("-after.png"));
                EXPECT_TRUE(site::SaveTextFile(once, shots + name + QStringLiteral("-after.html")));
            }
        }
    }
}

} // namespace
