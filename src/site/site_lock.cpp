/*
 * Takes an exclusive, non-blocking flock on site.lock in the temp folder, retrying every 10 ms,
 * and writes the holder's kind, window or command, into the file. A refused caller reads that kind
 * to pick its message. The descriptor stays open across attempts and is closed by the destructor,
 * which ends the flock.
 */
#include "site/site_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace site {

namespace {

constexpr char WindowHolder[] = "window";
constexpr char CommandHolder[] = "command";
constexpr int PauseMs = 10;

// What the lock file says about its holder.
QByteArray holderOf(int fd) {
    char buffer[16] = {};
    // At most 15 bytes are read from offset 0, so the buffer stays terminated. A failed or empty
    // read gives an empty holder.
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    return n > 0 ? QByteArray(buffer, int(n)).trimmed() : QByteArray();
}

} // namespace

SiteLock::SiteLock(const Folders& folders)
    : path_(folders.tempFolder + QStringLiteral("site.lock")) {}

SiteLock::~SiteLock() {
    if (fd_ < 0)
        return;
    // The next holder must not read this one's name.
    if (held_)
        (void)::ftruncate(fd_, 0);
    ::close(fd_);
}

QString SiteLock::OpenInWindowMessage() {
    return QStringLiteral("The site is open in Tavo Website Builder. Close it first.");
}

Result SiteLock::lockForCommand(int waitMs) {
    return lock(CommandHolder, waitMs, OpenInWindowMessage(),
                QStringLiteral("The site is busy with another tavo command. Please try again."));
}

Result SiteLock::lockForWindow(int waitMs) {
    return lock(WindowHolder, waitMs,
                QStringLiteral("Tavo Website Builder is already open on this site."),
                QStringLiteral("The site is busy with a tavo command. Please try again in a "
                               "moment."));
}

Result SiteLock::lock(const char* holder, int waitMs, const QString& windowMessage,
                      const QString& busyMessage) {
    if (held_)
        return Result::success();
    if (fd_ < 0) {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs this process
        // starts.
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return Result::failure(QStringLiteral("The site lock %1 could not be made: %2.")
                                       .arg(path_, QString::fromLocal8Bit(std::strerror(errno))));
    }
    for (int waited = 0;; waited += PauseMs) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            const std::size_t size = std::strlen(holder);
            // Truncating first matters: writing window over command alone would leave windowd in
            // the file.
            if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, holder, size, 0) != ssize_t(size))
                return Result::failure(
                    QStringLiteral("The site lock %1 could not be written.").arg(path_));
            return Result::success();
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Result::failure(QStringLiteral("The site lock %1 could not be taken: %2.")
                                       .arg(path_, QString::fromLocal8Bit(std::strerror(errno))));
        // A window holder is refused at once, since a window keeps the site while it is open. Only
        // a command holder is waited out.
        if (holderOf(fd_) == WindowHolder)
            return Result::failure(windowMessage);
        // The wait is counted in 10 ms steps rather than measured, so a waitMs of 60000 allows
        // 6001 attempts.
        if (waited >= waitMs)
            return Result::failure(busyMessage);
        QThread::msleep(PauseMs);
    }
}

} // namespace site
