#pragma once

#include "editor/spell_checker.h"
#include "publish/check_finding.h"
#include "site/folders.h"
#include "site/site_state.h"

#include <QList>

namespace publish {

namespace CheckKind {
inline const QString Spelling = QStringLiteral("spelling"); // a misspelt word
} // namespace CheckKind

// The spell checker of a site's check: the site's language and the person's word list.
editor::SpellChecker SiteSpellChecker(const site::SiteState& state, const site::Folders& folders);

// The text of the page's editable regions, region after region, as a visitor reads it.
QString RegionsText(const QString& pageHtml);

// One finding for every misspelt word of the page's regions, once per page, in reading order;
// the detail is the word as written.
void AppendSpellingFindings(const QString& file, const QString& pageHtml,
                            editor::SpellChecker& checker, QList<CheckFinding>& findings);

} // namespace publish
