/*
 * Stores and reads the library journal as a small key-value info file at the layout's journal
 * path. A journal's kind is written by name, through the KindNames table, together with its record
 * and its from and to numbers. The file's presence alone marks a journal as pending: ReadJournal
 * and JournalExists both test for it, and RemoveJournal deletes it.
 */
#include "library/journal.h"

#include "library/library_layout.h"

#include <QFile>
#include <QFileInfo>

namespace library {

namespace {

// Indexed by Journal::Kind, so the names must stay in the enum's order.
constexpr const char* KindNames[] = {"undo", "switch", "create"};

} // namespace

site::Result WriteJournal(const site::Folders& folders, const Journal& journal) {
    return WriteInfo(LibraryLayout(folders).journalFile,
                     {{"Kind", QLatin1String(KindNames[int(journal.kind)])},
                      {"Record", journal.record},
                      {"From", QString::number(journal.from)},
                      {"To", QString::number(journal.to)}});
}

std::optional<Journal> ReadJournal(const site::Folders& folders) {
    const QString path = LibraryLayout(folders).journalFile;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    Journal journal;
    const QString kind = ReadInfo(path, "Kind");
    // A kind name not in the table leaves the kind as a freshly constructed Journal holds it.
    for (int k = 0; k < 3; ++k)
        if (kind == QLatin1String(KindNames[k]))
            journal.kind = Journal::Kind(k);
    journal.record = ReadInfo(path, "Record");
    journal.from = ReadInfoNumber(path, "From");
    journal.to = ReadInfoNumber(path, "To");
    return journal;
}

bool JournalExists(const site::Folders& folders) {
    return QFileInfo::exists(LibraryLayout(folders).journalFile);
}

site::Result RemoveJournal(const site::Folders& folders) {
    const QString path = LibraryLayout(folders).journalFile;
    // A journal that is already absent counts as removed.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return site::Result::failure(QStringLiteral("The file %1 could not be removed.").arg(path));
    return site::Result::success();
}

} // namespace library
