/*
 * Helpers for picture tests: single-colour pictures encoded in memory, files written outside the
 * working folder, and a fixture document that is set up before each test and read back through the
 * editor's export.
 */
#include "support/picture_fixture.h"

#include "editor/region_editing.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

// Uses ARGB32 so that a colour's alpha reaches formats able to keep it. If saving fails, the
// returned array stays empty.
QByteArray EncodedPicture(const char* format, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

void PictureFixture::SetUp() {
    QDir().mkpath(home.folders().WorkDir());
    // The working folder must exist before the import writes into it.
    editor::ImportRegionHtml(doc, QStringLiteral("<p>Text</p>"), home.folders());
}

QString PictureFixture::outsideFile(const QString& name, const QByteArray& bytes) const {
    const QString path = outside.path() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

QTextCursor PictureFixture::caretAtEnd() {
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    return caret;
}

QString PictureFixture::exported() const {
    return editor::ExportEditorHtml(doc, home.folders()).trimmed();
}
