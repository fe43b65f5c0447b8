#pragma once

#include "site/folders.h"

#include <QString>

// Where a page and its copies live: the page file in WorkDir, the editor's one editing copy
// "editpage_.html" beside it, and the preview copies in "preview/".

QString EditingCopyPath(const Folders& folders);
QString PageFilePath(const Folders& folders, const QString& fileName);
QString PreviewFilePath(const Folders& folders, const QString& fileName);
