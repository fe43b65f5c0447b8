/*
 * Checks that pictures pasted into a region become numbered picture files in the work folder. Two
 * kinds are tested: a raw picture on standard input with --picture, and a data: URL inside pasted
 * HTML. Both are JPEG files named in paste order, and a wide picture is scaled down. A paste that
 * is not a picture is refused and leaves the region as it was.
 */
#include "generator/edit_copies.h"
#include "support/picture_fixture.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// A PNG of the given size in a semi-transparent color.
QByteArray pngBytes(QSize size) {
    return EncodedPicture("PNG", size, QColor(200, 60, 20, 200));
}

TEST(CliPastePictures, AScreenshotAndADataPictureBecomePictureFilesOfTheRegion) {
    TempHome home;
    auto run = [&home](const QStringList& args, const QByteArray& input = {}) {
        return RunTavoOk(home, args, input);
    };
    run({"new-site", "Bakery", "--template", "0"});
    run({"region", "set", "index", "2"}, "<p>Our shop</p>");

    // 2400 by 1000 is scaled to a width of 1600 with the height truncated: 1000 * 1600 / 2400 =
    // 666.67, giving 666.
    run({"region", "paste", "index", "2", "--picture", "--alt", "The shop front"},
        pngBytes({2400, 1000}));
    run({"region", "paste", "index", "2"},
        "<p>Map: <img src=\"data:image/png;base64," + pngBytes({30, 20}).toBase64() + "\"></p>");
    // Both pastes join the region's existing paragraph. The pictures become tavo_img1.jpg and
    // tavo_img2.jpg in paste order. The small data picture keeps its 30 by 20 size and gets no alt
    // text.
    EXPECT_EQ(QString::fromUtf8(run({"region", "get", "index", "2"}).out).trimmed(),
              "<p>Our shop<img src=\"tavo_img1.jpg\" alt=\"The shop front\" width=\"1600\" "
              "height=\"666\">Map: <img src=\"tavo_img2.jpg\" width=\"30\" height=\"20\"></p>");
    const QString work = home.folders().WorkDir();
    EXPECT_EQ(QImageReader(work + "tavo_img1.jpg").size(), QSize(1600, 666));
    EXPECT_EQ(QImageReader(work + "tavo_img2.jpg").size(), QSize(30, 20));

    const QString before = QString::fromUtf8(run({"region", "get", "index", "2"}).out);
    const ProcessResult refused =
        RunTavo(home, {"region", "paste", "index", "2", "--picture"}, "plain words");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              "The picture could not be loaded: it is not a picture the editor can read.\n");
    EXPECT_EQ(QString::fromUtf8(run({"region", "get", "index", "2"}).out), before);
    // --alt without --picture is a usage error, exit code 2.
    EXPECT_EQ(RunTavo(home, {"region", "paste", "index", "2", "--alt", "x"}).exitCode, 2);
}

} // namespace
