/*
 * Decides whether words are misspelt by combining the dictionary, the person's word list and the
 * ignored set, and caches each answer under the word's dictionary form. The constructor feeds the
 * listed words into the dictionary as well, so their capitalised forms are also accepted. Every
 * call that accepts a word goes through accept, which clears the cache so no earlier answer for a
 * related form is reused.
 */
#include "editor/spell_checker.h"

#include "editor/spelling_suggestions.h"

namespace editor {

SpellChecker::SpellChecker(const QString& language, const QString& wordListPath,
                           const QStringList& dictionaryFolders)
    : dictionary_(language, dictionaryFolders), userWords_(wordListPath) {
    for (const QString& word : userWords_.words())
        dictionary_.addWord(word);
}

bool SpellChecker::isMisspelt(QStringView word) {
    // Without a dictionary nothing is cached and every word passes.
    if (!dictionary_.loaded())
        return false;
    const QString form = DictionaryForm(word);
    if (const auto found = known_.constFind(form); found != known_.constEnd())
        return *found;
    bool misspelt = !isAccepted(form);
    // A compound the dictionary lacks is right when each of its parts is.
    if (misspelt && form.contains(QLatin1Char('-'))) {
        misspelt = false;
        // For example, "well-known" missing from the dictionary passes when both "well" and
        // "known" pass; one bad part makes the whole word misspelt.
        for (const QString& part : form.split(QLatin1Char('-')))
            misspelt = misspelt || !isAccepted(part);
    }
    // Both answers are cached, so a misspelt word is not looked up again either.
    known_.insert(form, misspelt);
    return misspelt;
}

bool SpellChecker::isAccepted(const QString& form) {
    return ignored_.contains(form) || userWords_.contains(form) || dictionary_.isCorrect(form);
}

QList<SpellingWord> SpellChecker::misspeltWords(QStringView text) {
    QList<SpellingWord> misspelt;
    if (!dictionary_.loaded())
        return misspelt;
    for (const SpellingWord& word : FindSpellingWords(text))
        if (isMisspelt(text.mid(word.start, word.length)))
            misspelt.append(word);
    return misspelt;
}

QStringList SpellChecker::suggestions(QStringView word, int limit) {
    const QString form = DictionaryForm(word);
    // Hunspell's list is reordered by RankSuggestions before being cut to limit.
    QStringList found = RankSuggestions(form, dictionary_.suggestions(form));
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

void SpellChecker::accept(const QString& word) {
    dictionary_.addWord(word);
    // Other forms of the word (capitalised, with a typographic apostrophe) are asked again.
    known_.clear();
}

void SpellChecker::ignore(QStringView word) {
    const QString form = DictionaryForm(word);
    ignored_.insert(form);
    // The dictionary form goes to accept, which adds it to Hunspell and clears the cache.
    accept(form);
}

site::Result SpellChecker::addToDictionary(QStringView word) {
    const QString form = DictionaryForm(word);
    const site::Result added = userWords_.add(form);
    // The word is accepted only when the list has taken it; on failure neither the dictionary nor
    // the cache changes.
    if (added)
        accept(form);
    return added;
}

} // namespace editor
