#pragma once

#include "site/folders.h"
#include "site/result.h"

#include <QString>

namespace site {

// One writer per site. The window holds the site for as long as it is open; a changing tavo
// command holds it from loading the site until it has saved, so commands started together
// run one after another instead of each saving over the others' pages. Commands that only
// read take no lock. The lock is the system's lock on a file in the user's folder: it ends
// with its holder, even by a crash, and the file says who holds it.
class SiteLock {
public:
    explicit SiteLock(const Folders& folders);
    ~SiteLock();
    SiteLock(const SiteLock&) = delete;
    SiteLock& operator=(const SiteLock&) = delete;

    // For a tavo command: waits silently, up to waitMs, while another command holds the
    // site; refuses at once while the window has it open.
    [[nodiscard]] Result lockForCommand(int waitMs = 60000);
    // For the window: refuses when another window has the site open; waits up to waitMs for
    // a command that is running.
    [[nodiscard]] Result lockForWindow(int waitMs = 60000);

    static QString OpenInWindowMessage();

private:
    Result lock(const char* holder, int waitMs, const QString& windowMessage,
                const QString& busyMessage);
    QString path_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace site
