#pragma once

#include "site/result.h"

#include <QSet>
#include <QString>

namespace editor {

// The words a person added to the dictionary ("Add to Dictionary"), for every site and
// language: a UTF-8 text file beside the settings store, one word a line.
class UserWordList {
public:
    // Reads the list; a missing or unreadable file is an empty list.
    explicit UserWordList(const QString& path);

    bool contains(const QString& word) const { return words_.contains(word); }
    const QSet<QString>& words() const { return words_; }

    // Adds word and writes the list anew, atomically, keeping words another run of the
    // program added meanwhile.
    site::Result add(const QString& word);

private:
    QString path_;
    QSet<QString> words_;
};

// The list's file for the store at settingsFile: "Rodevovar O9 Vide words.txt" beside it.
QString UserWordListPath(const QString& settingsFile);

} // namespace editor
