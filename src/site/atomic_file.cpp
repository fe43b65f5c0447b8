/*
 * Writes files with POSIX calls so that the target is only ever replaced by a rename. The bytes go
 * to a fresh temporary file beside the target, are fully written, are fsynced unless deferred, and
 * are closed with the result checked. Only then is the temporary file renamed over the path. Every
 * failure unlinks the temporary file and turns errno into a Result message, using the disk-full
 * wording for ENOSPC and EDQUOT. The marker in temporary names lets RemoveTemporaryFiles find
 * leftovers, and SyncFileSystemOf does the single syncfs that deferred writes rely on.
 */
#include "site/atomic_file.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace site {

namespace {

bool isDiskFull(int error) {
    // An exhausted disk quota is reported the same way as a full disk.
    return error == ENOSPC || error == EDQUOT;
}

Result writeFailure(const QString& path, int error) {
    if (isDiskFull(error))
        return Result::failure(DiskFullMessage(path));
    return Result::failure(QStringLiteral("The file %1 could not be written: %2.")
                               .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// A new, empty temporary file beside path; its descriptor, or -1 with errno set.
int createTemporary(const QString& path, int mode, QByteArray& temporary) {
    // The name is the target's encoded path, the marker, a dot and a random number in base 36, so
    // the temporary file sits in the target's folder and the later rename stays within one file
    // system.
    const QByteArray base = QFile::encodeName(path) + TemporaryFileMarker + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = base + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        // An interrupted write is retried as it stands.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that makes no progress ends the loop as an EIO failure.
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

QString DiskFullMessage(const QString& path) {
    return QStringLiteral("There is not enough disk space to save %1.").arg(path);
}

Result WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteSync sync, int mode) {
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    // lstat rather than stat, so a symbolic link is seen as itself and refused by the regular-file
    // check instead of being followed.
    const bool existed = ::lstat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return Result::failure(
            QStringLiteral("The file %1 is not a regular file: it has been left as it is.")
                .arg(path));
    if (mode < 0)
        mode = existed ? int(old.st_mode & 07777) : 0666; // the umask applies to a new file

    QByteArray temporary;
    const int fd = createTemporary(path, mode, temporary);
    if (fd < 0)
        return writeFailure(path, errno);
    // The umask does not narrow what the file had, or what the caller asked for.
    bool ok = !(existed || mode != 0666) || ::fchmod(fd, mode_t(mode)) == 0;
    ok = ok && writeAll(fd, bytes.constData(), bytes.size());
    ok = ok && (sync == WriteSync::Deferred || ::fsync(fd) == 0);
    // errno is captured before close, which could overwrite it.
    int error = ok ? 0 : errno;
    // A failed close fails the write, but only when nothing failed earlier, so the first error is
    // the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // rename replaces the target in one step; a reader sees either the old file or the new one,
    // never a partial one.
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return writeFailure(path, error);
    }
    return Result::success();
}

Result CopyFileAtomically(const QString& source, const QString& target, WriteSync sync, int mode) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Result::failure(QStringLiteral("The file %1 could not be read.").arg(source));
    const QByteArray bytes = in.readAll();
    // The whole source is read into memory first; a read error after opening shows up through
    // error(), not through the size of bytes.
    if (in.error() != QFileDevice::NoError)
        return Result::failure(QStringLiteral("The file %1 could not be read.").arg(source));
    return WriteFileAtomically(target, bytes, sync, mode);
}

bool IsTemporaryFileName(const QString& fileName) {
    // A name containing the marker anywhere counts as temporary.
    return fileName.contains(QLatin1String(TemporaryFileMarker));
}

void RemoveTemporaryFiles(const QString& folder, bool recursive) {
    // Hidden and system files are included, so a leftover whose name starts with a dot is found
    // too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        if (IsTemporaryFileName(it.fileName()))
            QFile::remove(it.filePath());
    }
}

Result SyncFileSystemOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return writeFailure(path, errno);
    // syncfs flushes the whole file system holding path; errno is saved before close can change
    // it.
    const bool synced = ::syncfs(fd) == 0;
    const int error = errno;
    ::close(fd);
    return synced ? Result::success() : writeFailure(path, error);
}

} // namespace site
