#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <memory>

class Hunspell;

namespace editor {

// One language's Hunspell dictionary ("en_US.aff" and "en_US.dic" in a dictionary folder).
// Words go to Hunspell in the dictionary's own encoding; a word that encoding cannot hold is
// not a word of the language.
class SpellDictionary {
public:
    // Loads language's dictionary from the first of folders that has it; check loaded().
    SpellDictionary(const QString& language, const QStringList& folders);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary&) = delete;
    SpellDictionary& operator=(const SpellDictionary&) = delete;

    bool loaded() const { return bool(hunspell_); }
    const QString& language() const { return language_; }

    bool isCorrect(const QString& word);
    // Hunspell's suggestions, best first.
    QStringList suggestions(const QString& word);
    // Accepted from now on in this dictionary, with the capitalised forms Hunspell allows.
    void addWord(const QString& word);

private:
    bool encode(const QString& word, std::string* out);

    QString language_;
    std::unique_ptr<Hunspell> hunspell_;
    QStringEncoder encoder_;
    QStringDecoder decoder_;
};

// Where dictionaries are looked for: Debian's hunspell-* packages install into the first.
QStringList DictionaryFolders();

// The languages with a dictionary in folders ("de_DE", "en_US", "fr", ...), sorted.
QStringList AvailableLanguages(const QStringList& folders);

} // namespace editor
