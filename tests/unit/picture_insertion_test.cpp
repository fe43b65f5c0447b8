/*
 * Tests how the editor turns a chosen picture, from disk or from the web, into a file in the
 * site's working folder and an img tag in the region document. SafePictureName and WithWebScheme
 * are checked as plain functions over tables of inputs. The PictureInsertion fixture then drives
 * InsertPictureChoice at the end of the document and inspects both the files written and the
 * exported HTML. The cases cover clashing names, symbolic links, files already in the working
 * folder, sources that cannot be loaded, scaling, alternate text, alignment and linked pictures.
 */
#include "editor/picture_insertion.h"
#include "editor/picture_local_name.h"
#include "editor/region_editing.h"
#include "editor/richtext/html_import.h"
#include "editor/web_address.h"
#include "support/picture_fixture.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Only the last path part is kept, whichever separator is used, and a name of just .. becomes
// empty. Spaces, # and % become underscores while parentheses stay. Runs of dots collapse, a
// leading dot is dropped, a non-picture extension is cut, and a tavo_img name gets a picture_
// prefix. Web addresses lose their query and fragment, and percent escapes are decoded first, so
// ..%2F..%2Fetc%2Fpasswd ends as passwd.
TEST(PictureNames, OnlyASafeLastPartIsKept) {
    struct Case {
        const char* source;
        bool fromWeb;
        const char* name;
    };
    const Case cases[] = {
        {"../x.jpg", false, "x.jpg"},
        {"/home/me/My holiday photo.JPG", false, "My_holiday_photo.JPG"},
        {"C:\\Users\\me\\beach.png", false, "beach.png"},
        {"..", false, ""},
        {"", false, ""},
        {"notes.txt", false, "notes"},
        {"page.html", false, "page"},
        {".hidden.gif", false, "hidden.gif"},
        {"a..b.bmp", false, "a.b.bmp"},
        {"menu #2 (50%).png", false, "menu__2_(50_).png"},
        {"tavo_img1.jpg", false, "picture_tavo_img1.jpg"},
        {"http://h/", true, ""},
        {"http://h", true, ""},
        {"http://h/a.jpg?w=1", true, "a.jpg"},
        {"http://h/dir/a.png#top", true, "a.png"},
        {"h/pics/my%20cat.jpeg", true, "my_cat.jpeg"},
        {"http://h/..%2F..%2Fetc%2Fpasswd", true, "passwd"},
        {"https://h/get.php?id=3", true, "get"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::SafePictureName(QString::fromUtf8(c.source), c.fromWeb),
                  QString::fromUtf8(c.name))
            << c.source;
}

TEST(PictureNames, AddressesWithoutASchemeGetHttp) {
    EXPECT_EQ(editor::WithWebScheme("example.com/a.jpg"), "http://example.com/a.jpg");
    EXPECT_EQ(editor::WithWebScheme("https://example.com/a.jpg"), "https://example.com/a.jpg");
    EXPECT_EQ(editor::WithWebScheme("FTP://example.com/a.jpg"), "FTP://example.com/a.jpg");
    EXPECT_EQ(editor::WithWebScheme("example.com/get?u=http://x/a.jpg"),
              "http://example.com/get?u=http://x/a.jpg");
}

struct PictureInsertion : PictureFixture {
    // Inserts at the caret the fixture places at the end of its document, using the temporary
    // home's folders.
    site::Result insert(const editor::PictureChoice& choice) {
        return editor::InsertPictureChoice(caretAtEnd(), choice, home.folders());
    }
};

// my_photo.png already holds the design's picture, so the first outside my photo.png becomes
// my_photo-2.png. Inserting the same file again reuses my_photo-2.png. A different picture with
// the same name takes my_photo-3.png, and no -4 file is written.
TEST_F(PictureInsertion, PicturesOfOneNameStayTwoPicturesAndTheDesignsPictureStays) {
    const QByteArray design = EncodedPicture("PNG", {2, 2});
    WriteWorkFile(home.folders(), QStringLiteral("my_photo.png"), design);
    editor::PictureChoice choice;
    choice.source = outsideFile(QStringLiteral("my photo.png"), EncodedPicture("PNG", {4, 3}));
    ASSERT_TRUE(insert(choice));
    ASSERT_TRUE(insert(choice)); // the same picture again is the same file
    QTemporaryDir other;
    choice.source = other.path() + QStringLiteral("/my photo.png");
    ASSERT_TRUE(QImage(6, 5, QImage::Format_RGB32).save(choice.source, "PNG"));
    ASSERT_TRUE(insert(choice));
    EXPECT_EQ(ReadFileBytes(work(QStringLiteral("my_photo.png"))), design);
    EXPECT_EQ(QImage(work(QStringLiteral("my_photo-2.png"))).size(), QSize(4, 3));
    EXPECT_EQ(QImage(work(QStringLiteral("my_photo-3.png"))).size(), QSize(6, 5));
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("my_photo-4.png"))));
    // The page gets the three pictures as they were inserted.
    const QString html = exported();
    QList<QSize> written;
    // Each src value is read as a working-folder file name, and its picture size is collected in
    // document order.
    for (const QString& part : html.split(QStringLiteral("src=\"")).mid(1))
        written << QImageReader(work(part.section(QLatin1Char('"'), 0, 0))).size();
    EXPECT_EQ(written, (QList<QSize>{{4, 3}, {4, 3}, {6, 5}})) << html.toStdString();
}

// evil.png in the working folder is a link to a file outside it. Inserting a picture of that name
// must leave the link's target with its own bytes, and evil.png is no longer a link afterwards.
TEST_F(PictureInsertion, NothingIsWrittenThroughALinkOutOfTheWorkingFolder) {
    const QByteArray precious = EncodedPicture("PNG", {2, 2});
    const QString target = outsideFile(QStringLiteral("precious.png"), precious);
    ASSERT_TRUE(QFile::link(target, work(QStringLiteral("evil.png"))));
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + QStringLiteral("/evil.png");
    ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(source, "PNG"));
    editor::PictureChoice choice;
    choice.source = source;
    ASSERT_TRUE(insert(choice));
    EXPECT_EQ(ReadFileBytes(target), precious);
    EXPECT_FALSE(QFileInfo(work(QStringLiteral("evil.png"))).isSymLink());
}

// A bare name is looked up in the working folder. The insertion must leave that file with exactly
// its bytes.
TEST_F(PictureInsertion, AFileOfTheWorkingFolderIsFoundByNameAndNotDestroyed) {
    const QByteArray bytes = EncodedPicture("JPEG", {10, 10});
    WriteWorkFile(home.folders(), QStringLiteral("logo.jpg"), bytes);
    editor::PictureChoice choice;
    choice.source = QStringLiteral("logo.jpg");
    ASSERT_TRUE(insert(choice));
    EXPECT_EQ(ReadFileBytes(work(QStringLiteral("logo.jpg"))), bytes);
}

// Each failure yields a false result whose message names the reason, and no case changes the
// exported document. The last case pins that a file: address stays refused as a web address even
// though a later part of it reads http.
TEST_F(PictureInsertion, PicturesThatCannotBeLoadedAreReportedAndNothingIsInserted) {
    const QString text = outsideFile(QStringLiteral("notes.txt"), "just words");
    struct Case {
        QString source;
        bool fromWeb;
        const char* message;
    };
    const Case cases[] = {
        {QString(), false, "The picture could not be loaded: no file was chosen."},
        {QStringLiteral("/no/such/file.jpg"), false,
         "The picture could not be loaded: the file does not exist."},
        {text, false, "The picture could not be loaded: it is not a picture the editor can read."},
        {QStringLiteral("http://127.0.0.1:9/"), true,
         "The picture could not be loaded: the address does not name a file."},
        {QStringLiteral("file:///etc/hosts.png?http://"), true,
         "The picture could not be loaded: the address is not a web address."},
    };
    const QString before = exported();
    for (const Case& c : cases) {
        editor::PictureChoice choice;
        choice.source = c.source;
        choice.fromWeb = c.fromWeb;
        const site::Result result = insert(choice);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(exported(), before);
}

// A picture whose longer side is over 1600 is scaled to 1600 with its ratio kept. 3200x1000 halves
// to 1600x500, 900x2400 scales by two thirds to 600x1600, and 1600x1600 is left as it is.
TEST_F(PictureInsertion, LargePicturesAreScaledToAtMost1600Pixels) {
    struct Case {
        QSize original;
        QSize shown;
    };
    const Case cases[] = {
        {{3200, 1000}, {1600, 500}},
        {{900, 2400}, {600, 1600}},
        {{1600, 1600}, {1600, 1600}},
    };
    for (const Case& c : cases) {
        // Clears the region, so the picture's file name is the first quoted value in the export.
        editor::ImportRegionHtml(doc, QString(), home.folders());
        editor::PictureChoice choice;
        choice.source = outsideFile(QStringLiteral("big.png"), EncodedPicture("PNG", c.original));
        ASSERT_TRUE(insert(choice));
        const QString html = exported();
        const QString name = html.section(QLatin1Char('"'), 1, 1);
        EXPECT_EQ(QImageReader(work(name)).size(), c.shown) << html.toStdString();
    }
}

// A JPEG that needs no scaling is copied byte for byte into tavo_img1.jpg. The fixture's paragraph
// Text stays in front of the picture.
TEST_F(PictureInsertion, AJpegWithinTheLimitIsExportedAsItsOwnBytes) {
    const QByteArray original = EncodedPicture("JPEG", {1600, 1200});
    editor::PictureChoice choice;
    choice.source = outsideFile(QStringLiteral("shot.jpg"), original);
    ASSERT_TRUE(insert(choice));
    EXPECT_EQ(exported(), "<p>Text<img src=\"tavo_img1.jpg\"></p>");
    EXPECT_EQ(ReadFileBytes(work(QStringLiteral("tavo_img1.jpg"))), original);
}

// Left and right become floats, Center becomes a block with automatic side margins, and None adds
// no style. Empty alternate text writes no alt attribute, and quotes in it are written as &quot;.
TEST_F(PictureInsertion, AlternateTextAndAlignmentAreWritten) {
    struct Case {
        editor::PictureAlignment alignment;
        const char* alt;
        const char* tag;
    };
    const Case cases[] = {
        {editor::PictureAlignment::None, "", "<img src=\"tavo_img%1.jpg\">"},
        {editor::PictureAlignment::Left, "Our \"cafe\"",
         "<img src=\"tavo_img%1.jpg\" alt=\"Our &quot;cafe&quot;\" style=\"float:left\">"},
        {editor::PictureAlignment::Right, "x",
         "<img src=\"tavo_img%1.jpg\" alt=\"x\" style=\"float:right\">"},
        {editor::PictureAlignment::Center, "",
         "<img src=\"tavo_img%1.jpg\" "
         "style=\"display:block;margin-left:auto;margin-right:auto\">"},
    };
    const QString source = outsideFile(QStringLiteral("a.jpg"), EncodedPicture("JPEG", {8, 8}));
    // The same source is inserted once per case and each insertion takes the next number, so %1
    // runs from 1 to 4.
    int number = 0; // each case writes the next picture file
    for (const Case& c : cases) {
        editor::ImportRegionHtml(doc, QString(), home.folders());
        editor::PictureChoice choice;
        choice.source = source;
        choice.altText = QString::fromUtf8(c.alt);
        choice.alignment = c.alignment;
        ASSERT_TRUE(insert(choice));
        const QString once = exported();
        EXPECT_EQ(once, QStringLiteral("<p>") + QString::fromUtf8(c.tag).arg(++number) +
                            QStringLiteral("</p>"));
        // Opening the region again keeps the picture where it was, inside its paragraph.
        editor::ImportRegionHtml(doc, once, home.folders());
        EXPECT_EQ(exported(), once);
    }
}

// A picture inserted with a link appends its own entry after the existing one, taking the count
// from 1 to 2. The export wraps the img in an anchor, adding target=_blank because NewWindow is
// set.
TEST_F(PictureInsertion, AHyperlinkedPictureGetsItsOwnEntry) {
    editor::EditorHyperLinks links;
    editor::TEditorHyperLink first;
    first.Url = QStringLiteral("index.html");
    links.Append(first);
    editor::TEditorHyperLink link;
    link.Url = QStringLiteral("about-us.html");
    link.NewWindow = true;
    editor::PictureChoice choice;
    choice.source = outsideFile(QStringLiteral("a.jpg"), EncodedPicture("JPEG", {8, 8}));
    // A caret of its own is built here because this call also passes the link list and the link,
    // which the fixture's helper does not.
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    ASSERT_TRUE(editor::InsertPictureChoice(caret, choice, home.folders(), &links, &link));
    ASSERT_EQ(links.Count(), 2);
    EXPECT_EQ(editor::ExportEditorHtml(doc, home.folders(), links.ExportOptions()).trimmed(),
              "<p>Text<a href=\"about-us.html\" target=_blank><img src=\"tavo_img1.jpg\"></a></p>");
}

} // namespace
