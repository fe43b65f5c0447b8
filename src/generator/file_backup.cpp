/*
 * Snapshots files before they are overwritten and writes the snapshots back on request. remember
 * must run before the change: it records each path once, with the whole content of a file that
 * exists. restore walks the records, removing the files that were absent and rewriting the others
 * through QSaveFile.
 */
#include "generator/file_backup.h"

#include <QFile>
#include <QSaveFile>

namespace generator {

site::Result FileBackup::remember(const QString& path) {
    // A repeated path keeps its first snapshot, so a later call cannot capture content that was
    // already changed.
    for (const Saved& s : saved_)
        if (s.path == path)
            return site::Result::success();
    QFile file(path);
    Saved saved{path, file.exists(), {}};
    if (saved.existed) {
        if (!file.open(QIODevice::ReadOnly))
            return site::Result::failure(
                QStringLiteral("The file %1 could not be read.").arg(path));
        saved.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return site::Result::failure(
                QStringLiteral("The file %1 could not be read.").arg(path));
    }
    saved_.push_back(std::move(saved));
    return site::Result::success();
}

site::Result FileBackup::remember(const QStringList& paths) {
    for (const QString& path : paths)
        if (const site::Result remembered = remember(path); !remembered)
            return remembered;
    return site::Result::success();
}

void FileBackup::restore() const {
    for (const Saved& s : saved_) {
        if (!s.existed) {
            QFile::remove(s.path);
            continue;
        }
        QSaveFile file(s.path);
        if (file.open(QIODevice::WriteOnly) && file.write(s.bytes) == s.bytes.size())
            (void)file.commit();
    }
}

} // namespace generator
