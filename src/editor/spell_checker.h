#pragma once

#include "editor/spell_dictionary.h"
#include "editor/spelling_words.h"
#include "editor/user_word_list.h"

#include <QHash>
#include <QSet>

namespace editor {

// Spell checking of one site's text: the site language's dictionary, the person's own word
// list and the words ignored in this run. Answers are remembered, so text checked again (as
// the editor does on every pause in typing) costs a lookup per word.
class SpellChecker {
public:
    SpellChecker(const QString& language, const QString& wordListPath,
                 const QStringList& dictionaryFolders = DictionaryFolders());

    // False when no dictionary of the language is installed: then no word is misspelt.
    bool available() const { return dictionary_.loaded(); }
    const QString& language() const { return dictionary_.language(); }

    bool isMisspelt(QStringView word);
    // The words of text that are misspelt, in text order.
    QList<SpellingWord> misspeltWords(QStringView text);
    // At most limit suggestions, best first.
    QStringList suggestions(QStringView word, int limit = 6);

    // "Ignore": the word is accepted until the program ends.
    void ignore(QStringView word);
    // "Add to Dictionary": accepted from now on, in every site and language.
    site::Result addToDictionary(QStringView word);

private:
    void accept(const QString& word);
    bool isAccepted(const QString& form);

    SpellDictionary dictionary_;
    UserWordList userWords_;
    QSet<QString> ignored_;
    QHash<QString, bool> known_; // word -> misspelt
};

} // namespace editor
