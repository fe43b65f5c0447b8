/*
 * Exports the site to a folder. A target inside the working folder is refused. Otherwise each
 * static site file is written from bytes or copied from a local file, and the working folder's
 * bin/ assets are copied after. At most one problem is reported, checked in order: missing page
 * files, then files that could not be copied, then assets.
 */
#include "publish/export_site.h"

#include "publish/static_site.h"
#include "site/folder_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace publish {

namespace {

site::Result unwritable(const QString& folder) {
    return site::Result::failure(
        QStringLiteral("The site could not be exported: the folder %1 cannot be written.")
            .arg(QDir::toNativeSeparators(folder)));
}

bool replaceCopy(const QString& source, const QString& target) {
    // QFile::copy does not overwrite an existing file, so the old one is removed first.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool writeBytes(const QByteArray& bytes, const QString& target) {
    // QSaveFile writes to a temporary file and replaces target only on commit, so a failed write
    // leaves any earlier file as it was.
    QSaveFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The path with every link resolved, also when its last parts do not exist yet.
QString resolvedPath(const QString& path) {
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    // Walks up to the nearest existing ancestor, collecting the missing tail, and stops at "/".
    // For example, with only /a/link existing, /a/link/new/x gives a rest of /new/x, which is
    // appended to the canonical form of /a/link.
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest.prepend(QLatin1Char('/') + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

// Exporting into the working folder would copy the site into itself, "bin/" into "bin/bin/"
// and so on.
bool isInside(const QString& path, const QString& folder) {
    const QString inner = resolvedPath(path);
    const QString outer = resolvedPath(folder);
    // The added slash keeps a sibling such as /site2 from counting as inside /site.
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

} // namespace

QString DoneExportingMessage() {
    return QStringLiteral("Done Exporting.");
}

site::Result ExportSiteToFolder(const site::SiteState& state, const site::Folders& folders,
                                const QString& folder) {
    // Ends with a slash so each file's relative path can be appended directly.
    const QString target = QDir(folder).absolutePath() + QLatin1Char('/');
    const QString workDir = folders.WorkDir();
    if (isInside(target, workDir))
        return site::Result::failure(
            QStringLiteral("The site cannot be exported into its own working "
                           "folder %1. Please choose another folder.")
                .arg(QDir::toNativeSeparators(target)));
    if (!QDir().mkpath(target))
        return unwritable(target);

    net::UploadReport report;
    QStringList notCopied;
    // StaticSiteFiles records pages whose files are missing in report, which is read after the
    // loop.
    for (const SiteFile& file : StaticSiteFiles(state, folders, report)) {
        if (file.localPath.isEmpty()) {
            // A page that cannot be written ends the export at once, while a file that fails to
            // copy is only noted and the rest go on.
            if (!writeBytes(file.bytes, target + file.path))
                return unwritable(target);
        } else if (!replaceCopy(file.localPath, target + file.path)) {
            notCopied << file.path;
        }
    }
    const site::Result assets =
        site::CopyFolder(workDir + QStringLiteral("bin/"), target + QStringLiteral("bin/"));

    QStringList missing;
    for (const net::UploadFailure& failure : report.failed())
        if (failure.why == net::UploadFailure::Why::Missing)
            missing << failure.name;
    // Only the first problem found is returned, in this order: missing pages, uncopied files, then
    // assets.
    if (!missing.isEmpty())
        return site::Result::failure(
            QStringLiteral("The site was exported without these missing page files: %1.")
                .arg(missing.join(QStringLiteral(", "))));
    if (!notCopied.isEmpty())
        return site::Result::failure(
            QStringLiteral("The site was exported, but these pictures could "
                           "not be copied: %1.")
                .arg(notCopied.join(QStringLiteral(", "))));
    if (!assets)
        return site::Result::failure(
            QStringLiteral("The site was exported, but its design files could "
                           "not all be copied. ") +
            assets.message);
    return {true, DoneExportingMessage()};
}

} // namespace publish
