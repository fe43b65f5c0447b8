/*
 * Builds page paths by appending to the folder strings with no separator added, so for "index" the
 * page file is WorkDir() + "index.html".
 */
#include "generator/copy_paths.h"

namespace generator {

QString EditingCopyPath(const site::Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.html");
}

QString PageFilePath(const site::Folders& folders, const QString& fileName) {
    return folders.WorkDir() + fileName + QStringLiteral(".html");
}

QString PreviewFilePath(const site::Folders& folders, const QString& fileName) {
    return folders.PreviewDir() + fileName + QStringLiteral(".html");
}

} // namespace generator
