/*
 * Reads and writes the JSON manifest that records which files a publish put into a target folder.
 * ReadPublishManifest checks the whole document and every entry, and it returns nullopt at the
 * first problem. A partly bad manifest therefore yields no entries at all. PublishManifestBytes
 * writes the same form back: a format number, a writer label and a "files" array of path, size and
 * sha256 objects. Reading checks each path with IsSiteFilePath.
 */
#include "publish/publish_manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace publish {

namespace {

// Written on output and required on input; a manifest with any other or a missing "format" is
// refused.
constexpr int ManifestFormat = 1;
// A name, or a folder and a name: "bin/style.css" splits into 2 parts, while "a/b/c" splits into 3
// and is refused.
constexpr int MostParts = 2;
constexpr int LongestName = 255;

// Judges one slash-free part. Empty parts fail, so "a//b", "/a" and "a/" are all refused, and the
// length counts UTF-16 units.
bool isSafeName(const QString& name) {
    if (name.isEmpty() || name.size() > LongestName || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            return false;
    return true;
}

bool isHash(const QString& text) {
    // Anything else must be 64 characters of digits or 'a' to 'f', so an upper-case hash is
    // refused.
    if (text.isEmpty())
        return true; // a file that was being sent
    if (text.size() != 64)
        return false;
    for (const QChar c : text)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

} // namespace

QString PublishManifestName() {
    return QStringLiteral(".tavo-manifest.json");
}

// Splitting on '/' means no part can hold a slash, so isSafeName only has to reject the other
// characters.
bool IsSiteFilePath(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > MostParts || path == PublishManifestName())
        return false;
    for (const QString& part : parts)
        if (!isSafeName(part))
            return false;
    return true;
}

std::optional<PublishManifest> ReadPublishManifest(const QByteArray& bytes) {
    // Checked before parsing, so oversized input is never handed to the JSON parser.
    if (bytes.size() > PublishManifestLimit)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // toInt(-1) turns a missing or non-numeric format into -1, which never matches.
    if (root.value(QLatin1String("format")).toInt(-1) != ManifestFormat ||
        !root.value(QLatin1String("files")).isArray())
        return std::nullopt;
    PublishManifest manifest;
    for (const QJsonValue& value : root.value(QLatin1String("files")).toArray()) {
        // An entry that is not an object becomes an empty object; its "path" is then not a string,
        // and the whole manifest is refused.
        const QJsonObject file = value.toObject();
        const QJsonValue path = file.value(QLatin1String("path"));
        const QJsonValue size = file.value(QLatin1String("size"));
        const QJsonValue hash = file.value(QLatin1String("sha256"));
        if (!path.isString() || !size.isDouble() || !hash.isString())
            return std::nullopt;
        // JSON numbers arrive as doubles. The bound is checked before the cast so the cast stays
        // in range, and the round-trip rejects fractions: 12.5 becomes 12, 12.0 differs from 12.5,
        // so it is refused.
        const double bytesLong = size.toDouble();
        if (!IsSiteFilePath(path.toString()) || bytesLong < 0 || bytesLong > 1e15 ||
            bytesLong != double(qint64(bytesLong)) || !isHash(hash.toString()) ||
            manifest.contains(path.toString()))
            return std::nullopt;
        // The hash passed isHash, so it is empty or hex text and is kept as bytes.
        manifest.insert(path.toString(), {qint64(bytesLong), hash.toString().toLatin1()});
    }
    return manifest;
}

QByteArray PublishManifestBytes(const PublishManifest& manifest) {
    QJsonArray files;
    // QMap iterates in key order, so the array is sorted by path; sizes go out as doubles, which
    // the reader's whole-number check accepts back.
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it)
        files.append(QJsonObject{{QStringLiteral("path"), it.key()},
                                 {QStringLiteral("size"), double(it->size)},
                                 {QStringLiteral("sha256"), QString::fromLatin1(it->sha256)}});
    const QJsonObject root{{QStringLiteral("format"), ManifestFormat},
                           {QStringLiteral("written-by"), QStringLiteral("Tavo Website Builder")},
                           {QStringLiteral("files"), files}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace publish
