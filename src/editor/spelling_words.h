#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace editor {

// The words of a text that spell checking looks at. Numbers, words with digits, words in
// capitals, web and e-mail addresses and single letters are left alone; hyphens and
// apostrophes inside a word belong to it.
struct SpellingWord {
    int start = 0; // 0-based position in the text
    int length = 0;

    bool operator==(const SpellingWord&) const = default;
};

QList<SpellingWord> FindSpellingWords(QStringView text);

// The word as a dictionary expects it: a typographic apostrophe becomes "'".
QString DictionaryForm(QStringView word);

} // namespace editor
