#include "editor/spelling_words.h"

namespace editor {

namespace {

bool isApostrophe(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || isApostrophe(c);
}

// A stretch between blanks that is an address rather than words.
bool isAddress(QStringView chunk) {
    return chunk.contains(QLatin1Char('@')) || chunk.contains(QLatin1String("://")) ||
           chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

void addWord(QStringView text, int start, int end, QList<SpellingWord>& words) {
    // Quotes around a word are no part of it.
    while (start < end && isApostrophe(text[start]))
        ++start;
    while (end > start && isApostrophe(text[end - 1]))
        --end;
    if (end - start < 2)
        return;
    bool lowerCase = false;
    for (int i = start; i < end; ++i) {
        if (text[i].isDigit() || text[i] == QLatin1Char('_'))
            return;
        lowerCase = lowerCase || text[i].isLower();
    }
    // Words in capitals are names and abbreviations ("LLP", "NASA") more often than words.
    if (lowerCase)
        words.append({start, end - start});
}

} // namespace

QList<SpellingWord> FindSpellingWords(QStringView text) {
    QList<SpellingWord> words;
    const int size = int(text.size());
    int chunkStart = 0;
    while (chunkStart < size) {
        while (chunkStart < size && text[chunkStart].isSpace())
            ++chunkStart;
        int chunkEnd = chunkStart;
        while (chunkEnd < size && !text[chunkEnd].isSpace())
            ++chunkEnd;
        if (!isAddress(text.mid(chunkStart, chunkEnd - chunkStart))) {
            int i = chunkStart;
            while (i < chunkEnd) {
                while (i < chunkEnd && !isWordCharacter(text[i]))
                    ++i;
                const int start = i;
                // A hyphen between letters joins them into one word ("Wi-Fi").
                while (i < chunkEnd && (isWordCharacter(text[i]) ||
                                        (text[i] == QLatin1Char('-') && i > start &&
                                         i + 1 < chunkEnd && isWordCharacter(text[i + 1]))))
                    ++i;
                addWord(text, start, i, words);
            }
        }
        chunkStart = chunkEnd;
    }
    return words;
}

QString DictionaryForm(QStringView word) {
    QString form = word.toString();
    form.replace(QChar(0x2019), QLatin1Char('\''));
    return form;
}

} // namespace editor
