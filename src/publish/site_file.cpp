#include "publish/site_file.h"

#include <QCryptographicHash>
#include <QFile>

FileDigest DigestOfBytes(const QByteArray& bytes) {
    return {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

std::optional<FileDigest> DigestOf(const SiteFile& file) {
    if (file.localPath.isEmpty())
        return DigestOfBytes(file.bytes);
    QFile local(file.localPath);
    if (!local.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&local))
        return std::nullopt;
    return FileDigest{local.size(), hash.result().toHex()};
}
