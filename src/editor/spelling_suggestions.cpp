/*
 * Puts a word's spelling suggestions in order of how likely they were meant. RankSuggestions
 * lowercases the typed word and each suggestion, then measures the edits between them with
 * editDistance. It sorts each edit into a kind with isSubsequence and isSwap, and uses
 * addsSeparator to flag forms that bring in a blank, apostrophe or hyphen. One Ranked record per
 * suggestion is then sorted on those keys, with the original position breaking ties.
 */
#include "editor/spelling_suggestions.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace editor {

namespace {

// Edits between a and b (insertions, deletions, substitutions, swaps of neighbours).
int editDistance(const QString& a, const QString& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // d[i][j] holds the edits between the first i characters of a and the first j of b, so an
    // empty string is as far as the other's length.
    std::vector<std::vector<int>> d(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts as one edit: "teh" to "the" is 1 here, not the 2
            // substitutions it would otherwise take.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, d[i - 2][j - 2] + 1);
            d[i][j] = best;
        }
    return d[n][m];
}

// Greedy scan: true when part's characters occur in whole in the same order, gaps allowed, as
// "ths" in "this"; an empty part always matches.
bool isSubsequence(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

// The same letters with neighbours swapped: a slip as common as a missed key.
bool isSwap(const QString& typed, const QString& suggestion) {
    if (typed.size() != suggestion.size())
        return false;
    QString a = typed;
    QString b = suggestion;
    // Comparing sorted copies accepts any rearrangement of the same letters, not only a swap of
    // neighbours.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool addsSeparator(const QString& word, const QString& suggestion) {
    // Compares against the word as typed, case kept, so only a separator the word lacks counts.
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('\''), QLatin1Char('-')})
        if (suggestion.contains(c) && !word.contains(c))
            return true;
    return false;
}

struct Ranked {
    bool separator;
    int distance;
    int kind; // 0 letters added or swapped, 1 letters changed, 2 letters dropped
    // Position in Hunspell's list, the last sort key, so equal suggestions keep Hunspell's order.
    int order;
    QString suggestion;
};

} // namespace

QStringList RankSuggestions(const QString& word, const QStringList& suggestions) {
    const QString typed = word.toLower();
    std::vector<Ranked> ranked;
    for (int i = 0; i < suggestions.size(); ++i) {
        const QString& s = suggestions[i];
        const QString lower = s.toLower();
        const int distance = editDistance(typed, lower);
        // Letters only added: the length grows by exactly the distance and the typed word survives
        // inside the suggestion ("ths" to "this": 4 - 3 = 1 = distance). Letters only dropped is
        // the mirror case ("ths" to "th": 3 - 2 = 1).
        int kind = 1;
        if ((lower.size() - typed.size() == distance && isSubsequence(typed, lower)) ||
            isSwap(typed, lower))
            kind = 0;
        else if (typed.size() - lower.size() == distance && isSubsequence(lower, typed))
            kind = 2;
        ranked.push_back({addsSeparator(word, s), distance, kind, i, s});
    }
    // Tuple order puts false before true, so separator forms sink. For "Ths": This (1, kind 0),
    // Ohs and Chs (1, kind 1), Th (1, kind 2).
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.separator, a.distance, a.kind, a.order) <
               std::tie(b.separator, b.distance, b.kind, b.order);
    });
    QStringList ordered;
    for (const Ranked& r : ranked)
        ordered << r.suggestion;
    return ordered;
}

} // namespace editor
