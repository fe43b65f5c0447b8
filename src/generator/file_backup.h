#pragma once

#include "site/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace generator {

// Remembers files before an operation overwrites them, so a failed operation can put them
// back as they were (or remove them when they did not exist).
class FileBackup {
public:
    // Fails for a file that exists but cannot be read: it could not be put back.
    [[nodiscard]] site::Result remember(const QString& path);
    [[nodiscard]] site::Result remember(const QStringList& paths);
    void restore() const;

private:
    struct Saved {
        QString path;
        bool existed = false;
        QByteArray bytes;
    };
    std::vector<Saved> saved_;
};

} // namespace generator
