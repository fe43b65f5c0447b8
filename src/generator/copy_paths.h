#pragma once

#include "site/folders.h"

#include <QString>

namespace generator {

// Where a page and its copies live: the page file in WorkDir, the editor's one editing copy
// "editpage_.html" beside it, and the preview copies in "preview/".

QString EditingCopyPath(const site::Folders& folders);
QString PageFilePath(const site::Folders& folders, const QString& fileName);
QString PreviewFilePath(const site::Folders& folders, const QString& fileName);

} // namespace generator
