/*
 * Pastes into a RichTextEdit through the system clipboard and Ctrl+V, then reads back the names of
 * the document's image fragments. A picture alone, or one with HTML of just that img, becomes a
 * picture the document holds itself, named with the tavo-scaled: prefix, and its name is reported
 * through picturesPasted. HTML with text around a picture is pasted as that HTML, and the remote
 * src stays the name. A local picture file given as a URL is also taken in as a held picture.
 */
#include "editor/ui/rich_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The names of the pictures the editor's document shows, in order.
QStringList pictureNames(const QTextDocument& doc) {
    QStringList names;
    // It walks every block and every fragment inside it, so pictures are found in any paragraph,
    // in document order.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

void paste(RichTextEdit& edit, QMimeData* mime) {
    // The clipboard takes ownership of the QMimeData, so each case below allocates a fresh one
    // instead of reusing the last.
    QApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

TEST(ClipboardPictures, APictureIsPastedAsOneHeldByTheDocumentWhateverHtmlComesBesideIt) {
    RichTextEdit edit;
    edit.show();
    QSignalSpy pasted(&edit, &RichTextEdit::picturesPasted);
    QImage screenshot(2000, 500, QImage::Format_RGB32);
    screenshot.fill(Qt::darkCyan);

    // A screenshot: the clipboard holds the picture alone.
    auto* mime = new QMimeData;
    mime->setImageData(screenshot);
    paste(edit, mime);
    QStringList names = pictureNames(*edit.document());
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].startsWith(QLatin1String("tavo-scaled:")));
    // The 2000 by 500 screenshot is held at 1600 by 400: it is scaled down to a width of 1600 and
    // keeps its 4:1 ratio.
    EXPECT_EQ(edit.document()
                  ->resource(QTextDocument::ImageResource, QUrl(names[0]))
                  .value<QImage>()
                  .size(),
              QSize(1600, 400));
    ASSERT_EQ(pasted.count(), 1);
    // The signal's first argument carries a PastedPictures; its undescribed list must equal the
    // document's picture names, here the one screenshot.
    EXPECT_EQ(pasted.at(0).at(0).value<editor::PastedPictures>().undescribed, names);

    // A picture copied in a browser comes with HTML of just that picture.
    edit.clear();
    mime = new QMimeData;
    mime->setImageData(screenshot);
    mime->setHtml(QStringLiteral("<img src=\"https://example.com/big.png\">"));
    paste(edit, mime);
    names = pictureNames(*edit.document());
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].startsWith(QLatin1String("tavo-scaled:")));

    // Text with a picture is pasted as the HTML it is.
    edit.clear();
    mime = new QMimeData;
    mime->setImageData(screenshot);
    mime->setHtml(QStringLiteral("<p>Our <img src=\"https://example.com/big.png\"> shop</p>"));
    paste(edit, mime);
    EXPECT_EQ(pictureNames(*edit.document()), QStringList{"https://example.com/big.png"});
    EXPECT_TRUE(edit.toPlainText().contains(QLatin1String("Our")));

    // Picture files copied in a file manager.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(file));
    edit.clear();
    mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(file)});
    // The path is also offered as plain text, yet the URL must win, so a picture and not the
    // path's text is pasted.
    mime->setText(file);
    paste(edit, mime);
    names = pictureNames(*edit.document());
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].startsWith(QLatin1String("tavo-scaled:"))) << names[0].toStdString();
}

} // namespace
