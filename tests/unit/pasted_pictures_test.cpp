/*
 * Tests how pasted pictures become files of the site. A screenshot, or a picture in pasted HTML
 * given by data address, file URL or local path, is given a numbered picture name and scaled down
 * when large. Pictures without alt text are listed in PastedPictures.undescribed. Sources that
 * cannot be read are counted in leftOut. A picture file appears in the work folder only when the
 * region is exported, and an undo leaves no trace.
 */
#include "editor/paste.h"
#include "editor/pasted_pictures.h"
#include "editor/picture_files.h"
#include "editor/region_editing.h"
#include "support/picture_fixture.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Half transparent, as screenshots of windows often are.
QByteArray pngBytes(QSize size) {
    // The alpha of 128 makes the picture half transparent.
    return EncodedPicture("PNG", size, QColor(30, 140, 200, 128));
}

QString dataAddress(QSize size) {
    return QStringLiteral("data:image/png;base64,") +
           QString::fromLatin1(pngBytes(size).toBase64());
}

struct PastedPictureFixture : PictureFixture {
    // Returns each img src in document order, repeats included.
    QStringList sources(const QString& html) const {
        static const QRegularExpression src(QStringLiteral("<img src=\"([^\"]*)\""));
        QStringList found;
        for (auto it = src.globalMatch(html); it.hasNext();)
            found << it.next().captured(1);
        return found;
    }
    // Reads only the image header to get the size of a picture file in the work folder.
    QSize pictureSize(const QString& name) const { return QImageReader(work(name)).size(); }
};

TEST_F(PastedPictureFixture, AScreenshotBecomesAPictureFileOfTheSiteOnlyWhenTheRegionIsWritten) {
    QImage screenshot;
    // 2400 by 1200 keeps its 2:1 shape and is expected to come out at 1600 by 800.
    ASSERT_TRUE(screenshot.loadFromData(pngBytes({2400, 1200})));
    editor::PastedPictures pasted;
    ASSERT_TRUE(editor::PastePicture(caretAtEnd(), screenshot, &pasted));
    ASSERT_EQ(pasted.undescribed.size(), 1);
    // Pasting alone writes no file.
    EXPECT_FALSE(QFile::exists(home.folders().WorkDir() + editor::PictureFileName(1)));

    // The alt text is trimmed: "  Our shop  " is exported as "Our shop".
    editor::SetPictureAltText(doc, pasted.undescribed.first(), QStringLiteral("  Our shop  "));
    const QString html = exported();
    EXPECT_EQ(sources(html), QStringList{editor::PictureFileName(1)}) << html.toStdString();
    EXPECT_TRUE(html.contains(QLatin1String("alt=\"Our shop\"")));
    EXPECT_EQ(pictureSize(editor::PictureFileName(1)), QSize(1600, 800));

    // Undone, the paste leaves nothing behind.
    doc.undo();
    EXPECT_EQ(exported(), QStringLiteral("<p>Text</p>"));
    // A null image is refused.
    EXPECT_FALSE(editor::PastePicture(caretAtEnd(), QImage()));
}

TEST_F(PastedPictureFixture, HtmlPicturesFromDataAddressesAndLocalFilesBecomePictureFiles) {
    // Picture 1 already exists in the work folder, so new pictures are numbered from 2 and
    // "tavo_img1.jpg" keeps pointing at it.
    WriteWorkFile(home.folders(), editor::PictureFileName(1), QByteArray());
    ASSERT_TRUE(QImage(5, 5, QImage::Format_RGB32)
                    .save(home.folders().WorkDir() + editor::PictureFileName(1), "JPEG"));
    const QString local = outsideFile(QStringLiteral("my photo.png"), pngBytes({3000, 1500}));
    const QString notes = outsideFile(QStringLiteral("notes.png"), "not a picture at all");
    const QString data = dataAddress({40, 30});
    // The four left out are notes.png, /dev/zero, /no/such.png and the broken base64. The remote
    // address and tavo_img1.jpg are kept as they are. The same data address used twice, and the
    // same local file given as a file URL and as a path, each share one file.
    const QString html =
        QStringLiteral("<p>A<img src=\"%1\" alt=\"Data\"> B<img src=\"%2\"> "
                       "C<img src=\"%3\"> D<img src=\"%4\" width=\"20\"></p>"
                       "<p><img src=\"https://example.com/remote.jpg\" alt=\"Web\">"
                       "<img src=\"tavo_img1.jpg\" alt=\"Ours\">"
                       "<img src=\"%5\"><img src=\"/dev/zero\"><img src=\"/no/such.png\">"
                       "<img src=\"data:image/png;base64,!!!\"></p>")
            .arg(data, QUrl::fromLocalFile(local).toString(), local, data, notes);

    const editor::PastedPictures pasted = editor::PasteHtml(caretAtEnd(), html);
    EXPECT_EQ(pasted.leftOut, 4);
    // The local file, and the data picture where it is shown without its text.
    ASSERT_EQ(pasted.undescribed.size(), 2);
    // Naming picture 2 fills in only its alt-less use (D); A keeps "Data". That gives one "Data"
    // and three "Described" (B, C and D).
    for (const QString& name : pasted.undescribed)
        editor::SetPictureAltText(doc, name, QStringLiteral("Described"));

    const QString written = exported();
    // One file per picture, however often it is shown.
    EXPECT_EQ(sources(written),
              QStringList({editor::PictureFileName(2), editor::PictureFileName(3),
                           editor::PictureFileName(3), editor::PictureFileName(2),
                           "https://example.com/remote.jpg", editor::PictureFileName(1)}))
        << written.toStdString();
    EXPECT_EQ(pictureSize(editor::PictureFileName(2)), QSize(40, 30));
    // The 3000 by 1500 local picture is scaled to 1600 by 800.
    EXPECT_EQ(pictureSize(editor::PictureFileName(3)), QSize(1600, 800));
    // The left-out sources produce no fourth file.
    EXPECT_FALSE(QFile::exists(home.folders().WorkDir() + editor::PictureFileName(4)));
    EXPECT_FALSE(written.contains(QLatin1String("data:")));
    EXPECT_EQ(written.count(QLatin1String("alt=\"Data\"")), 1);
    EXPECT_EQ(written.count(QLatin1String("alt=\"Described\"")), 3);
}

// Covers decoding of data addresses. Base64 is decoded even with whitespace inside: "aGVs\n bG8="
// gives "hello". The scheme matches in any case, and a non-base64 body is percent-decoded. Bad
// base64, a missing comma or any other scheme give empty bytes.
TEST(DataAddresses, GiveThePicturesBytes) {
    struct Case {
        const char* address;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"data:image/png;base64,aGVs\n bG8=", "hello"},
        {"DATA:text/plain,a%20b", "a b"},
        {"data:image/png;base64,***", ""},
        {"data:image/png;base64", ""},
        {"https://example.com/a.png", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::DataAddressBytes(QString::fromLatin1(c.address)), c.bytes) << c.address;
}

} // namespace
