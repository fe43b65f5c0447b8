/*
 * Swaps a folder's contents in through the sibling folders target.new and target.old. prepare
 * builds target.new; swapIn renames target to .old and then .new to target; undo deletes the new
 * target and renames .old back. The destructor removes both siblings, so the old contents are gone
 * for good once the object is destroyed without an undo.
 */
#include "site/folder_swap.h"

#include "site/folder_utils.h"

#include <QDir>
#include <QFileInfo>

namespace site {

namespace {

QString withoutSlash(QString path) {
    // Trailing slashes are dropped so that ".new" and ".old" name siblings rather than entries
    // inside the folder; for example, "site/" gives "site.new". A lone "/" is kept.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void removeTree(const QString& path) {
    if (QFileInfo::exists(path))
        QDir(path).removeRecursively();
}

Result cannotMake(const QString& folder) {
    return Result::failure(QStringLiteral("The folder %1 could not be made.").arg(folder));
}

} // namespace

FolderSwap::FolderSwap(const QString& target)
    : target_(withoutSlash(target)), staging_(target_ + QStringLiteral(".new")),
      old_(target_ + QStringLiteral(".old")) {}

FolderSwap::~FolderSwap() {
    removeTree(staging_);
    removeTree(old_);
}

Result FolderSwap::prepare(bool copyTarget) {
    removeTree(staging_);
    // A staging folder that survived removal is reported as an error rather than built into.
    if (QFileInfo::exists(staging_))
        return cannotMake(staging_);
    if (copyTarget && QFileInfo(target_).isDir())
        return CopyFolder(target_, staging_);
    return QDir().mkpath(staging_) ? Result::success() : cannotMake(staging_);
}

Result FolderSwap::swapIn() {
    removeTree(old_);
    const bool hadTarget = QFileInfo::exists(target_);
    // With no target yet, the swap is the single rename below.
    if (hadTarget && !QDir().rename(target_, old_))
        return Result::failure(QStringLiteral("The folder %1 could not be replaced.").arg(target_));
    if (!QDir().rename(staging_, target_)) {
        if (hadTarget)
            QDir().rename(old_, target_);
        return Result::failure(QStringLiteral("The folder %1 could not be replaced.").arg(target_));
    }
    swapped_ = true;
    return Result::success();
}

void FolderSwap::undo() {
    if (!swapped_)
        return;
    removeTree(target_);
    if (QFileInfo::exists(old_))
        QDir().rename(old_, target_);
    swapped_ = false;
}

} // namespace site
