#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace publish {

// One file an earlier publish put into the target folder. An empty hash marks a file that was
// being sent when that run ended: it belongs to the site, its content on the server is unknown.
struct ManifestEntry {
    qint64 size = -1;
    QByteArray sha256; // lower-case hex

    bool operator==(const ManifestEntry&) const = default;
};

// The files a publish put into its target folder, by path inside that folder ("index.html",
// "bin/style.css"). It lives on the server beside them, where anyone with the account can
// change it, so reading it trusts nothing.
using PublishManifest = QMap<QString, ManifestEntry>;

// Its name in the target folder.
QString PublishManifestName();

// A manifest larger than this is not one the program wrote.
inline constexpr qint64 PublishManifestLimit = 8 * 1024 * 1024;

// The manifest in bytes, or nothing when they are not a manifest the program could have written:
// not JSON of its form, or any entry with a path outside the target folder, a negative size or
// a hash that is not one. One bad entry discards all of it, so nothing is deleted on its word.
std::optional<PublishManifest> ReadPublishManifest(const QByteArray& bytes);

QByteArray PublishManifestBytes(const PublishManifest& manifest);

// A path a site's file may have inside the target folder: one name, or a folder name, "/" and
// one name; no "." or ".." parts, no backslash, no control characters, never the manifest.
bool IsSiteFilePath(const QString& path);

} // namespace publish
