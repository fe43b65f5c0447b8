#include "site/text_file.h"
#include "site/windows1252.h"

#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(LoadTextFile, EndsEveryLineWithCrLf) {
    const std::pair<QByteArray, QString> cases[] = {
        {"", ""},
        {"x", "x\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
        {"a\rb\n", "a\rb\r\n"}, // a lone CR is not a line end
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    for (const auto& [bytes, text] : cases) {
        writeBytes(path, bytes);
        EXPECT_EQ(site::LoadTextFile(path), text) << bytes.toStdString();
    }
}

TEST(LoadTextFile, MissingFileIsEmptyAndAnUnreadableOneIsReported) {
    EXPECT_EQ(site::LoadTextFile("/nonexistent/folder/page.html"), QString());
    QString text = QStringLiteral("stale");
    EXPECT_TRUE(site::LoadTextFile("/nonexistent/folder/page.html", text));
    EXPECT_EQ(text, QString());

    // A folder in the file's place exists but cannot be read as text, even by root.
    QTemporaryDir dir;
    text = QStringLiteral("stale");
    const site::Result read = site::LoadTextFile(dir.path(), text);
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.message.contains(dir.path())) << read.message;
    EXPECT_EQ(text, QString());
}

TEST(Windows1252, MapsTheHighControlsAndReplacesWhatItCannotHold) {
    const QString text = QString::fromUtf8("\u20ac \u00e9 \u2019 \u4e2d \U0001F600 \u0081");
    EXPECT_EQ(site::EncodeWindows1252(text), QByteArray("\x80 \xe9 \x92 ? ? \x81"));
    EXPECT_EQ(site::DecodeWindows1252(QByteArray("\x80 \xe9 \x92 \x81")),
              QString::fromUtf8("\u20ac \u00e9 \u2019 \u0081"));
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(site::EncodeWindows1252(site::DecodeWindows1252(all)), all);
}

// Long pages are read and written in blocks: a special character before, inside or after an
// ASCII run, at every offset of a block, must come out where it was.
TEST(Windows1252, LongTextKeepsEverySpecialCharacterWhereItStands) {
    const QString specials[] = {QString::fromUtf8("\u20ac"), QString::fromUtf8("\u00e9"),
                                QString::fromUtf8("\u4e2d"), QString::fromUtf8("\U0001F600")};
    const QByteArray bytes[] = {"\x80", "\xe9", "&#20013;", "&#128512;"};
    for (int at = 0; at < 20; ++at) {
        for (int k = 0; k < 4; ++k) {
            const QString text = QString(at, u'a') + specials[k] + QString(19 - at, u'b');
            const QByteArray expected = QByteArray(at, 'a') + bytes[k] + QByteArray(19 - at, 'b');
            EXPECT_EQ(site::EncodeWindows1252WithReferences(text), expected) << at << ' ' << k;
            if (k < 2) {
                EXPECT_EQ(site::DecodeWindows1252(expected), text) << at << ' ' << k;
            }
        }
    }
}

TEST(SaveTextFile, WritesTextAndOneCrLfInTheCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    ASSERT_TRUE(site::SaveTextFile("x", path));
    EXPECT_EQ(readBytes(path), QByteArray("x\r\n"));

    // What the code page lacks goes in as a character reference, one per character.
    ASSERT_TRUE(site::SaveTextFile(QString::fromUtf8("caf\u00e9 \u4e2d \U0001F600"), path));
    EXPECT_EQ(readBytes(path), QByteArray("caf\xe9 &#20013; &#128512;\r\n"));

    // Loading and saving adds one CR LF each round, nothing else.
    ASSERT_TRUE(site::SaveTextFile(site::LoadTextFile(path), path));
    EXPECT_EQ(readBytes(path), QByteArray("caf\xe9 &#20013; &#128512;\r\n\r\n"));
}

TEST(SaveTextFile, ReportsAFileItCannotWrite) {
    QTemporaryDir dir;
    const site::Result missingFolder = site::SaveTextFile("x", dir.filePath("missing/page.html"));
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.message.isEmpty());

    // A directory in the file's place cannot be replaced by a page.
    QDir().mkpath(dir.filePath("taken.html"));
    EXPECT_FALSE(site::SaveTextFile("x", dir.filePath("taken.html")).ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.html")).isDir());
}

} // namespace
