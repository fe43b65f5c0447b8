#include "generator/copy_paths.h"

QString EditingCopyPath(const Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.html");
}

QString PageFilePath(const Folders& folders, const QString& fileName) {
    return folders.WorkDir() + fileName + QStringLiteral(".html");
}

QString PreviewFilePath(const Folders& folders, const QString& fileName) {
    return folders.PreviewDir() + fileName + QStringLiteral(".html");
}
