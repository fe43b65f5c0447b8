#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QString>
#include <optional>

namespace library {

// One operation that changes several files of the open site, done whole or not at all, even
// when a crash or a kill cuts it off at any moment:
//
//     SiteOperation op(&state, folders, QStringLiteral("Delete Page about-us"), KeepVersion::Yes);
//     if (!op.begun())
//         return op.begun();
//     Result result = ...;            // change the page files and the store
//     return op.finish(result);
//
// Beginning makes a snapshot of the site (hard links to its files and a copy of its store,
// library/site_snapshot.h), then writes the journal naming it. finish() commits a result that
// succeeded: the file system is synced once (so the operation's writes may use
// WriteSync::Deferred) and the journal removed. A failed result, or an operation dropped without
// finish(), is rolled back: the files, the store and the caller's state as they were at the
// beginning. An operation cut off by a crash is rolled back by RecoverSiteLibrary at the next
// start of the window or of any tavo command, before anything reads the site.
//
// With KeepVersion::Yes the snapshot stays as a kept version of the site, listed under what
// (the "Versions..." list); otherwise it is dropped at the commit. An operation begun while
// another is under way (one operation calling another) joins it: the outer one commits or rolls
// back the whole. One operation runs at a time: the site lock and the window's one worker see
// to that.
enum class KeepVersion { No, Yes };

class SiteOperation {
public:
    // state: the caller's site, put back as it was on a roll-back; may be null.
    SiteOperation(site::SiteState* state, const site::Folders& folders, const QString& what,
                  KeepVersion keep = KeepVersion::No);
    ~SiteOperation();
    SiteOperation(const SiteOperation&) = delete;
    SiteOperation& operator=(const SiteOperation&) = delete;

    // Whether the operation may go on; a failure says why nothing was changed.
    const site::Result& begun() const { return begun_; }
    // Commits result when it succeeded, rolls back when it did not; returns result, or why the
    // commit failed (and was rolled back).
    site::Result finish(const site::Result& result);

private:
    void rollBack();

    site::Folders folders_;
    site::SiteState* state_ = nullptr;
    std::optional<site::SiteState> before_;
    QString record_;
    int site_ = 0;
    bool kept_ = false;
    bool joined_ = false;
    bool active_ = false;
    site::Result begun_;
};

// At start-up, before anything reads the site, with the site lock held: an operation a crash
// cut off is rolled back (a switch between sites carried to its end), the site the store and the
// working folder hold is given its place in the library, and temporary files of cut-off writes
// are removed. A failure means the site could not be repaired and must not be used.
[[nodiscard]] site::Result RecoverSiteLibrary(const site::Folders& folders);

// Whether a recovery has something to do (a cut-off operation).
bool NeedsRecovery(const site::Folders& folders);

} // namespace library
