#pragma once

#include <QList>
#include <QString>

// The design templates in the source tree's data/templates, which the build installs.
inline const QString BundledTemplatesDir = QStringLiteral(TAVO_SOURCE_DIR "/data/templates/");

// Folder numbers of the installed designs (a folder counts when it holds "index.html"), in
// ascending order as the gallery lists them.
QList<int> BundledDesignFolders();
