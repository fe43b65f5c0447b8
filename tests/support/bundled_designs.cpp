/*
 * Scans folder numbers 1 through 150 only, so a design numbered above 150 is never listed.
 */
#include "bundled_designs.h"

#include <QFileInfo>

QList<int> BundledDesignFolders() {
    QList<int> folders;
    for (int n = 1; n <= 150; ++n)
        if (QFileInfo::exists(BundledTemplatesDir + QString::number(n) + "/index.html"))
            folders << n;
    return folders;
}
