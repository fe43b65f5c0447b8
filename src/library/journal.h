#pragma once

#include "site/folders.h"
#include "site/result.h"

#include <QString>
#include <optional>

namespace library {

// The record of the operation under way: written (synced) before its first change, removed after
// its last. One found at start-up names an operation that a crash or a kill cut off.
struct Journal {
    enum class Kind {
        // Changes to the open site: rolled back to the snapshot in record.
        Undo,
        // The open site from put into the library and site to brought out (either may be 0):
        // carried on to its end.
        Switch,
        // Site to being made after site from was put into the library: rolled back, so site
        // from is open again.
        Create,
    };
    Kind kind = Kind::Undo;
    QString record; // Undo: the snapshot folder
    int from = 0;
    int to = 0;
};

[[nodiscard]] site::Result WriteJournal(const site::Folders& folders, const Journal& journal);
std::optional<Journal> ReadJournal(const site::Folders& folders);
bool JournalExists(const site::Folders& folders);
[[nodiscard]] site::Result RemoveJournal(const site::Folders& folders);

} // namespace library
