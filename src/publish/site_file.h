#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace publish {

// One file of the site as it is published, by its path in the target folder.
struct SiteFile {
    QString path;           // "index.html", "bin/style.css"
    QByteArray bytes = {};  // the content, for a file made in memory (a page as it is published)
    QString localPath = {}; // otherwise the local file, published as it is
    int pageIndex = -1;     // the page whose Changed clears once this went up
};

// A content's size and SHA-256 (lower-case hex).
struct FileDigest {
    qint64 size = -1;
    QByteArray sha256;
};

FileDigest DigestOfBytes(const QByteArray& bytes);
// Reads a local file once; nothing when it cannot be read.
std::optional<FileDigest> DigestOf(const SiteFile& file);

} // namespace publish
