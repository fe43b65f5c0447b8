/*
 * Copies, mirrors and removes folder trees by hard-linking files where possible and copying
 * atomically where not. Every file replacement goes through a temporary name and a rename, and
 * temporary files are skipped on every walk. MirrorTree reuses LinkOrCopyFile per file and
 * recurses into folders; LinkTree works on raw system calls; RemoveTree moves a tree into a trash
 * folder before deleting it.
 */
#include "library/file_tree.h"

#include "site/atomic_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace library {

namespace {

constexpr auto EntryFilter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Shared failure message for folders and files that could not be created.
site::Result cannot(const QString& what, const QString& path) {
    return site::Result::failure(QStringLiteral("The %1 %2 could not be made.").arg(what, path));
}

// lstat does not follow symbolic links, so a link is reported as itself.
bool statOf(const QString& path, struct stat& st) {
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Two paths name the same file when device and inode match, which is how an existing hard link is
// recognised.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

site::Result LinkOrCopyFile(const QString& source, const QString& target) {
    const QString temporary =
        target + QLatin1String(site::TemporaryFileMarker) + QStringLiteral(".link");
    const QByteArray tmp = QFile::encodeName(temporary);
    ::unlink(tmp.constData());
    if (::link(QFile::encodeName(source).constData(), tmp.constData()) != 0)
        return site::CopyFileAtomically(source, target, site::WriteSync::Deferred);
    // rename replaces target in one step, so readers see either the old file or the new link,
    // never a missing one.
    if (::rename(tmp.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tmp.constData());
        return cannot(QStringLiteral("file"), target);
    }
    return site::Result::success();
}

// Plain system calls: a version of a site of a thousand pages is a few thousand links, and
// nothing else may cost more than they do.
site::Result LinkTree(const QString& source, const QString& target) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // An existing target folder is accepted, so entries are linked into it.
    if (::mkdir(to.constData(), 0700) != 0 && errno != EEXIST)
        return cannot(QStringLiteral("folder"), target);
    DIR* dir = ::opendir(from.constData());
    if (!dir)
        return site::Result::failure(
            QStringLiteral("The folder %1 could not be read.").arg(source));
    site::Result made;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Skips the directory's own entries and any name carrying the temporary marker.
        if (name == "." || name == ".." ||
            name.find(site::TemporaryFileMarker) != std::string_view::npos)
            continue;
        const QByteArray sourcePath = from + '/' + entry->d_name;
        const QByteArray targetPath = to + '/' + entry->d_name;
        unsigned char type = entry->d_type;
        // Some file systems leave d_type unknown; lstat then settles it, and an entry that cannot
        // be read is skipped.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::lstat(sourcePath.constData(), &st) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // Only folders and regular files are taken; symbolic links and other kinds are passed
        // over.
        if (type == DT_DIR)
            made = LinkTree(QFile::decodeName(sourcePath), QFile::decodeName(targetPath));
        else if (type == DT_REG && ::link(sourcePath.constData(), targetPath.constData()) != 0)
            made =
                site::CopyFileAtomically(QFile::decodeName(sourcePath),
                                         QFile::decodeName(targetPath), site::WriteSync::Deferred);
        // Stops at the first failure; the directory is still closed and that failure is returned.
        if (!made)
            break;
    }
    ::closedir(dir);
    return made;
}

site::Result MirrorTree(const QString& source, const QString& target) {
    struct stat st {};
    // A file standing where the folder must go is removed so the folder can be made.
    if (statOf(target, st) && !S_ISDIR(st.st_mode))
        QFile::remove(target);
    if (!QDir().mkpath(target))
        return cannot(QStringLiteral("folder"), target);
    QSet<QString> kept;
    const QFileInfoList entries = QDir(source).entryInfoList(EntryFilter);
    for (const QFileInfo& entry : entries) {
        // Symbolic links and temporary files are not mirrored and, as they are not added to kept,
        // a target entry of that name is removed afterwards.
        if (entry.isSymLink() || site::IsTemporaryFileName(entry.fileName()))
            continue;
        const QString to = target + QLatin1Char('/') + entry.fileName();
        kept.insert(entry.fileName());
        site::Result made;
        if (entry.isDir()) {
            made = MirrorTree(entry.filePath(), to);
        } else if (entry.isFile()) {
            struct stat from {};
            struct stat there {};
            const bool exists = statOf(to, there);
            // A folder standing where a file must go is removed; exists stays true, but a folder
            // never matches the source file, so the file is then linked.
            if (exists && S_ISDIR(there.st_mode))
                QDir(to).removeRecursively();
            // A target that is already a link to the same file is left alone, which makes a rerun
            // after a crash cheap.
            if (!(exists && statOf(entry.filePath(), from) && sameFile(from, there)))
                made = LinkOrCopyFile(entry.filePath(), to);
        }
        if (!made)
            return made;
    }
    const QFileInfoList present = QDir(target).entryInfoList(EntryFilter);
    for (const QFileInfo& entry : present) {
        if (kept.contains(entry.fileName()))
            continue;
        // Folders are emptied recursively, but a symbolic link to a folder is only unlinked, so
        // nothing outside the target is deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    return site::Result::success();
}

site::Result RemoveTree(const QString& path, const QString& trash) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return site::Result::success();
    if (!QDir().mkpath(trash))
        return cannot(QStringLiteral("folder"), trash);
    const QString aside =
        trash + QLatin1Char('/') + QString::number(QRandomGenerator::global()->generate64(), 36);
    // Moves path out of place in one rename before any deletion.
    if (!QDir().rename(path, aside))
        return site::Result::failure(QStringLiteral("%1 could not be removed.").arg(path));
    if (QFileInfo(aside).isDir() && !QFileInfo(aside).isSymLink())
        QDir(aside).removeRecursively();
    else
        QFile::remove(aside);
    return site::Result::success();
}

QDateTime NewestFileTime(const QString& folder) {
    // Stays invalid when the folder holds no files.
    QDateTime newest;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QDateTime changed = it.fileInfo().lastModified();
        if (!newest.isValid() || changed > newest)
            newest = changed;
    }
    return newest;
}

} // namespace library
