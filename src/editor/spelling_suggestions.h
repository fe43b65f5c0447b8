#pragma once

#include <QStringList>

namespace editor {

// Hunspell's suggestions put in the order a person most likely meant them. Hunspell has no
// idea how common a word is ("Ths" gets "Th", "Ohs" and "Chs" before "This"), so suggestions
// closest to the typed word come first, and among those the ones that add the letters a quick
// typist leaves out or put back letters swapped; forms with a blank, hyphen or apostrophe the
// word did not have go last.
QStringList RankSuggestions(const QString& word, const QStringList& suggestions);

} // namespace editor
