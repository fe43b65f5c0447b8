/*
 * Tests two folder helpers against files in a temporary folder. CopyFolder copies a whole tree,
 * never replaces a file already at the target, and creates only the last folder of the target
 * path. ClearFolder deletes the files directly inside a folder, hidden ones included, and keeps
 * subfolders and their contents.
 */
#include "site/folder_utils.h"

#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates any missing parent folders first. If the open fails, this records a fatal failure and
// returns without writing.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file reads as <missing>, so it fails an equality check instead of matching an empty
// file.
QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(CopyFolder, CopiesRecursivelyAndNeverOverwrites) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    const QString dst = dir.filePath("dst");
    put(src + "/style.css", "new css");
    put(src + "/logo.png", "logo");
    put(src + "/img/a/b.jpg", "deep");
    put(dst + "/style.css", "old css");

    EXPECT_TRUE(site::CopyFolder(src, dst));
    EXPECT_EQ(get(dst + "/style.css"), "old css");
    EXPECT_EQ(get(dst + "/logo.png"), "logo");
    EXPECT_EQ(get(dst + "/img/a/b.jpg"), "deep");
}

// The target's parent does not exist, so the copy fails and creates neither the target nor its
// parent.
TEST(CopyFolder, CreatesOnlyOneLevelOfTarget) {
    QTemporaryDir dir;
    put(dir.filePath("src/a.txt"), "a");
    EXPECT_FALSE(site::CopyFolder(dir.filePath("src"), dir.filePath("no/parent")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

TEST(ClearFolder, DeletesTopLevelFilesOnly) {
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    put(bin + "/style.css", "css");
    put(bin + "/.hidden", "h");
    put(bin + "/sub/keep.png", "png");

    EXPECT_TRUE(site::ClearFolder(bin));
    EXPECT_FALSE(QFileInfo::exists(bin + "/style.css"));
    EXPECT_FALSE(QFileInfo::exists(bin + "/.hidden"));
    EXPECT_EQ(get(bin + "/sub/keep.png"), "png");

    EXPECT_TRUE(site::ClearFolder(dir.filePath("missing"))); // nothing to do, nothing created
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

} // namespace
