/*
 * Tests the manifest that publishing keeps on the server, which records each published path with
 * its size and SHA-256 hex digest. Writing and then reading a manifest must give it back. Reading
 * refuses the whole manifest if any shape or entry is something the writer could not have
 * produced. ComparePublishedFiles then compares local digests against the manifest to decide what
 * is sent and what is removed, and NewPaths names the sent paths the manifest did not list.
 */
#include "publish/publish_manifest.h"
#include "publish/publish_plan.h"
#include "publish/site_file.h"

#include "support/qt_print.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sixty-four hex characters, the length of a SHA-256 hex digest, so these pass the reader's hash
// check.
const QByteArray HashA(64, 'a');
const QByteArray HashB(64, 'b');

// Wraps entries in the format-1 object with a files array, the outer shape the reader accepts.
QByteArray manifestWith(const QByteArray& files) {
    return R"({"format": 1, "files": [)" + files + "]}";
}

TEST(PublishManifest, ComesBackAsItWasWritten) {
    const publish::PublishManifest manifest{{QStringLiteral("index.html"), {120, HashA}},
                                            {QStringLiteral("bin/style.css"), {7, HashB}},
                                            {QStringLiteral("about us.html"), {0, QByteArray()}}};
    EXPECT_EQ(publish::ReadPublishManifest(publish::PublishManifestBytes(manifest)), manifest);
}

// The manifest is on a server others can write: anything the program could not have written
// makes it unreadable as a whole, so nothing is deleted on its word.
TEST(PublishManifest, AnythingTheProgramCouldNotHaveWrittenIsUnreadable) {
    // The defaults, size 1 and an empty hash, are accepted by the reader, so each case changes
    // only the part it tests.
    const auto entry = [](const char* path, const char* size = "1", const char* hash = "\"\"") {
        return QByteArray(R"({"path": ")") + path + R"(", "size": )" + size + R"(, "sha256": )" +
               hash + "}";
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not JSON", "index.html 12"},
        {"a list, not an object", "[]"},
        {"another format", R"({"format": 2, "files": []})"},
        {"no files", R"({"format": 1})"},
        {"a parent folder", manifestWith(entry("../index.html"))},
        {"a parent folder inside", manifestWith(entry("bin/../../x.html"))},
        {"an absolute path", manifestWith(entry("/etc/passwd"))},
        {"a dot", manifestWith(entry("./index.html"))},
        {"a backslash", manifestWith(entry("bin\\\\..\\\\x.html"))},
        {"a line break (an FTP command)", manifestWith(entry("a.html\\r\\nDELE b.html"))},
        {"folders too deep", manifestWith(entry("a/b/c.html"))},
        {"the manifest itself", manifestWith(entry(".tavo-manifest.json"))},
        {"an empty path", manifestWith(entry(""))},
        {"a negative size", manifestWith(entry("a.html", "-1"))},
        {"a size with a fraction", manifestWith(entry("a.html", "1.5"))},
        {"a size as text", manifestWith(entry("a.html", "\"1\""))},
        {"a hash that is not hex", manifestWith(entry("a.html", "1", "\"xyz\""))},
        {"a path twice", manifestWith(entry("a.html") + "," + entry("a.html", "2"))},
        {"too large",
         manifestWith(entry("a.html")) + QByteArray(publish::PublishManifestLimit, ' ')},
    };
    // The escapes in these cases are meant for JSON, so the reader sees real backslashes and a
    // real CR LF. The oversized case is valid JSON padded past PublishManifestLimit with spaces.
    for (const auto& c : cases)
        EXPECT_EQ(publish::ReadPublishManifest(c.bytes), std::nullopt) << c.name;
    // A space in a name and a path one folder deep are accepted, while a path two folders deep is
    // refused above.
    EXPECT_TRUE(publish::ReadPublishManifest(manifestWith(entry("bin/a b.css"))));
}

publish::SiteFile made(const char* path, const QByteArray& bytes) {
    // A file held in memory: no disk path, and -1 as its last field.
    return {QLatin1String(path), bytes, QString(), -1};
}

// The hash is the one earlier publishes wrote to the server, for a file in memory and for one
// read from disk in several pieces alike; a file that cannot be read has none.
TEST(FileDigest, IsTheSha256OfTheWholeContent) {
    EXPECT_EQ(publish::DigestOfBytes("abc").sha256,
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Just over 700 KiB of a repeating byte pattern, so reading the file in several pieces would
    // change the digest if any piece were lost or repeated.
    QByteArray large(700 * 1024 + 13, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 % 251);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(large), large.size());
    file.close();
    const std::optional<publish::FileDigest> read =
        publish::DigestOf(publish::SiteFile{QStringLiteral("photo.jpg"), {}, path});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, large.size());
    EXPECT_EQ(read->sha256, QCryptographicHash::hash(large, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(publish::DigestOfBytes(large).sha256, read->sha256);
    // A path that does not exist gives no digest at all, rather than the digest of empty content.
    EXPECT_FALSE(publish::DigestOf(
        publish::SiteFile{QStringLiteral("gone.jpg"), {}, dir.filePath("gone.jpg")}));
}

// index.html matches in both size 4 and hash, so it is not sent. about.html has a different size
// and content, and new.html is not listed. bin/style.css is listed with no hash, so it is sent
// again. old.html exists only on the server, so it is removed. sendPaths keeps the order of files.
TEST(ComparePublishedFiles, SendsWhatIsNewOrDifferentAndRemovesWhatTheSiteNoLongerHas) {
    const QList<publish::SiteFile> files{made("index.html", "home"),
                                         made("about.html", "about, edited"),
                                         made("new.html", "new"), made("bin/style.css", "css")};
    QList<publish::FileDigest> digests;
    for (const publish::SiteFile& file : files)
        digests << publish::DigestOfBytes(file.bytes);
    const publish::PublishManifest manifest{
        {QStringLiteral("index.html"), {4, publish::DigestOfBytes("home").sha256}},
        {QStringLiteral("about.html"), {5, publish::DigestOfBytes("about").sha256}},
        // Sent when a run stopped: its content on the server is unknown.
        {QStringLiteral("bin/style.css"), {0, QByteArray()}},
        {QStringLiteral("old.html"), {3, HashA}}};

    const publish::PublishPlan plan = publish::ComparePublishedFiles(files, digests, manifest);
    EXPECT_TRUE(plan.manifestRead);
    EXPECT_EQ(plan.sendPaths(),
              (QStringList{QStringLiteral("about.html"), QStringLiteral("new.html"),
                           QStringLiteral("bin/style.css")}));
    EXPECT_EQ(plan.remove, QStringList{QStringLiteral("old.html")});
    EXPECT_EQ(publish::NewPaths(plan, manifest), QStringList{QStringLiteral("new.html")});

    // A file whose size differs goes, whatever its hash says.
    publish::PublishManifest sameHash = manifest;
    sameHash[QStringLiteral("index.html")].size = 99;
    EXPECT_TRUE(publish::ComparePublishedFiles(files, digests, sameHash)
                    .sendPaths()
                    .contains(QStringLiteral("index.html")));
    // A file that could not be read has no hash and is never taken as already there.
    QList<publish::FileDigest> unread = digests;
    unread[0] = publish::FileDigest{};
    EXPECT_TRUE(publish::ComparePublishedFiles(files, unread, manifest)
                    .sendPaths()
                    .contains(QStringLiteral("index.html")));

    // With no manifest, every file is sent, nothing is removed and every path counts as new.
    // manifestRead is false, so callers can tell that the comparison had nothing to go on.
    const publish::PublishPlan first = publish::ComparePublishedFiles(files, digests, std::nullopt);
    EXPECT_FALSE(first.manifestRead);
    EXPECT_EQ(first.send.size(), files.size());
    EXPECT_TRUE(first.remove.isEmpty());
    EXPECT_EQ(publish::NewPaths(first, std::nullopt).size(), files.size());
}

} // namespace
