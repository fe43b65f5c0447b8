/*
 * Holds the person's added words in memory as a set, filled from a UTF-8 file with one word a
 * line. add merges in what the file holds now, inserts the word, then writes the whole sorted list
 * through QSaveFile, so the old file stays in place unless the commit succeeds. isStorableWord is
 * the single rule for both reading and adding: lines that fail it are silently dropped.
 */
#include "editor/user_word_list.h"

#include "site/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace editor {

namespace {

// A word is one line of letters; anything with a line break or control character in it is not.
bool isStorableWord(const QString& word) {
    // The length limit counts QString units. Because callers trim first, the space check only
    // rejects spaces inside the word, so "New York" cannot be added.
    if (word.isEmpty() || word.size() > 100)
        return false;
    for (const QChar c : word)
        if (c.category() == QChar::Other_Control || c.isSpace())
            return false;
    return true;
}

QSet<QString> readWords(const QString& path) {
    QSet<QString> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    // Lines are split on '\n' and trimmed, which also removes a '\r' from files with "\r\n" line
    // ends; blank lines fail isStorableWord.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (isStorableWord(word))
            words.insert(word);
    }
    return words;
}

} // namespace

UserWordList::UserWordList(const QString& path) : path_(path), words_(readWords(path)) {}

site::Result UserWordList::add(const QString& word) {
    const QString trimmed = word.trimmed();
    if (!isStorableWord(trimmed))
        return site::Result::failure(
            QStringLiteral("\"%1\" cannot be added to the dictionary.").arg(word));
    // Words written by another run since this list was read end up in both the file and the set.
    // If the write below fails, the word stays in words_ for this run anyway.
    words_.unite(readWords(path_));
    words_.insert(trimmed);
    // Sorting makes the file's order independent of the set's hashing; the final '\n' ends the
    // last line.
    QStringList sorted(words_.begin(), words_.end());
    sorted.sort();
    QSaveFile file(path_);
    const QByteArray text = (sorted.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // The words are the person's own (names, places): private, like the store.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(text) != text.size() || !file.commit())
        return site::Result::failure(
            QStringLiteral("The word could not be added to the dictionary in %1.").arg(path_));
    return site::Result::success();
}

QString UserWordListPath(const QString& settingsFile) {
    // The file sits in the settings file's folder, named after site::StoreName with " words.txt"
    // added.
    return QFileInfo(settingsFile).absolutePath() + QLatin1Char('/') +
           QLatin1String(site::StoreName) + QStringLiteral(" words.txt");
}

} // namespace editor
