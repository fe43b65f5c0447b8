/*
 * Tests picture insertion from a local web server through editor::InsertPictureChoice, and from a
 * file through the region picture command. Downloads are saved in the work folder under a
 * file-safe name. A failed download or a non-picture answer is reported with a message, leaves no
 * file behind and does not replace an existing picture. The CLI tests check that a large picture
 * is scaled, and that alt text and alignment reach the inserted img tag.
 */
#include "editor/picture_insertion.h"
#include "generator/edit_copies.h"
#include "generator/regions.h"
#include "site/text_file.h"
#include "support/local_servers.h"
#include "support/picture_fixture.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A JPEG of the given size in one solid color.
QByteArray JpegBytes(QSize size) {
    return EncodedPicture("JPEG", size, QColor(30, 90, 160));
}

// HttpService serves the files set on it from a local port. The text document and caret give
// InsertPictureChoice a place to insert.
TEST(PictureFromTheWeb, IsDownloadedUnderItsSafeNameOrReported) {
    HttpService http;
    ASSERT_TRUE(http.start());
    const QByteArray photo = JpegBytes({40, 30});
    http.setFile(QStringLiteral("pics/shop front.jpg"), photo);
    http.setFile(QStringLiteral("pics/page.jpg"), "<html>not a picture</html>");
    TempHome home;
    QDir().mkpath(home.folders().WorkDir());
    QTextDocument doc;
    QTextCursor caret(&doc);

    editor::PictureChoice choice;
    choice.fromWeb = true;
    // No scheme: "http://" is put in front.
    choice.source = QStringLiteral("127.0.0.1:%1/pics/shop%20front.jpg?size=big").arg(http.port());
    ASSERT_TRUE(editor::InsertPictureChoice(caret, choice, home.folders()));
    // The space in the URL path becomes an underscore and the query is dropped, so the file is
    // saved as shop_front.jpg.
    EXPECT_EQ(ReadFileBytes(home.folders().WorkDir() + QStringLiteral("shop_front.jpg")), photo);
    // Wrong downloads below must not touch the picture already there.
    http.setFile(QStringLiteral("other/shop front.jpg"), "not a picture");
    choice.source = http.baseUrl() + QStringLiteral("/other/shop%20front.jpg");
    // Same file name, but not a picture: the insertion fails and the earlier download stays as it
    // was.
    EXPECT_FALSE(editor::InsertPictureChoice(caret, choice, home.folders()));
    EXPECT_EQ(ReadFileBytes(home.folders().WorkDir() + QStringLiteral("shop_front.jpg")), photo);

    struct Case {
        const char* path;
        const char* message;
    };
    // A path the server does not have fails as a download. An HTML answer fails as an unreadable
    // picture.
    const Case failures[] = {
        {"/pics/missing.jpg", "The picture could not be loaded: it could not be downloaded."},
        {"/pics/page.jpg",
         "The picture could not be loaded: it is not a picture the editor can read."},
    };
    for (const Case& c : failures) {
        choice.source = http.baseUrl() + QLatin1String(c.path);
        const site::Result failed = editor::InsertPictureChoice(caret, choice, home.folders());
        EXPECT_EQ(failed.message, QString::fromUtf8(c.message)) << c.path;
        // No file named after the path's last part is left in the work folder.
        EXPECT_FALSE(QFileInfo::exists(home.folders().WorkDir() +
                                       QFileInfo(QString::fromUtf8(c.path)).fileName()));
    }
}

// A default site whose index page the tests read regions from.
struct PictureSite {
    TempHome home;
    PictureSite() { run({"new-site", "My Shop"}); }
    ProcessResult tavo(const QStringList& args) const { return RunTavo(home, args); }
    void run(const QStringList& args) const {
        const ProcessResult r = tavo(args);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    QString region(int n) const {
        return generator::GetRegionHtml(
            site::LoadTextFile(generator::PageFilePath(home.folders(), QStringLiteral("index"))),
            n);
    }
};

// The photo sits outside the site and has a space in its name. 2400 by 1800 is scaled to a width
// of 1600, which keeps the 4:3 shape at 1600 by 1200.
TEST(CliRegionPicture, InsertsAScaledPictureWithItsAltTextAndAlignment) {
    PictureSite site;
    QTemporaryDir outside;
    const QString photo = outside.path() + QStringLiteral("/big photo.jpg");
    QImage(QSize(2400, 1800), QImage::Format_RGB32).save(photo, "JPEG");
    // With no input, the region is set to empty text before the picture goes in.
    site.run({"region", "set", "index", "2"});
    site.run({"region", "picture", "index", "2", photo, "--alt", "Our shop", "--align", "right"});
    const QString html = site.region(2);
    EXPECT_TRUE(html.contains(QStringLiteral("alt=\"Our shop\" width=\"1600\" height=\"1200\" "
                                             "style=\"float:right\">")))
        << html.toStdString();
    // Takes the src value out of the region to find the saved file and check its real size.
    const QString name = html.section(QStringLiteral("src=\""), 1).section(QLatin1Char('"'), 0, 0);
    EXPECT_EQ(QImageReader(site.home.folders().WorkDir() + name).size(), QSize(1600, 1200));
}

TEST(CliRegionPicture, RefusalsAreReported) {
    PictureSite site;
    const ProcessResult missing = site.tavo({"region", "picture", "index", "1", "/no/such.jpg"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "The picture could not be loaded: the file does not exist.\n");
    // An unknown --align value and missing arguments are usage errors, exit code 2. A missing file
    // or an unknown page is refused with exit code 1.
    EXPECT_EQ(site.tavo({"region", "picture", "index", "1", "a.jpg", "--align", "up"}).exitCode, 2);
    EXPECT_EQ(site.tavo({"region", "picture", "index"}).exitCode, 2);
    EXPECT_EQ(site.tavo({"region", "picture", "nope", "1", "a.jpg"}).exitCode, 1);
}

} // namespace
