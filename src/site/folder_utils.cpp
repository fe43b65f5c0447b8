/*
 * Copies and clears folders entry by entry without stopping at the first error. keepFirst holds
 * the earliest failure, so the caller gets the first problem while the rest of the work still
 * runs. File copies go through CopyFileAtomically with deferred sync, which leaves syncing the
 * disk to the caller.
 */
#include "site/folder_utils.h"

#include "site/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace site {

namespace {

Result keepFirst(const Result& earlier, const Result& later) {
    // A success is replaced by the later result; a failure stays, whatever comes after it.
    return earlier ? later : earlier;
}

} // namespace

Result CopyFolder(const QString& source, const QString& target) {
    QDir targetDir(target);
    // mkdir makes one level only, so target's parent must already exist.
    if (!targetDir.exists() && !QDir().mkdir(target))
        return Result::failure(QStringLiteral("The folder %1 could not be made.").arg(target));
    const QDir sourceDir(source);
    const auto entries = sourceDir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    Result result;
    for (const QFileInfo& entry : entries) {
        const QString destination = targetDir.filePath(entry.fileName());
        // A sub-folder is copied by recursing into the folder of the same name in target.
        if (entry.isDir())
            result = keepFirst(result, CopyFolder(entry.absoluteFilePath(), destination));
        else if (!QFileInfo::exists(destination))
            result = keepFirst(result, CopyFileAtomically(entry.absoluteFilePath(), destination,
                                                          WriteSync::Deferred));
    }
    return result;
}

Result ClearFolder(const QString& folder) {
    const QDir dir(folder);
    // A missing folder counts as already cleared.
    if (!dir.exists())
        return Result::success();
    // Only files are listed, so sub-folders and their contents are never touched.
    const auto files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    Result result;
    for (const QFileInfo& file : files)
        if (!QFile::remove(file.absoluteFilePath()))
            result = keepFirst(result, Result::failure(QStringLiteral("The file %1 could not be "
                                                                      "deleted.")
                                                           .arg(file.absoluteFilePath())));
    return result;
}

} // namespace site
