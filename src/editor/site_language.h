#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QLocale>
#include <QStringList>

namespace editor {

// The language a site is written in, which its spell checking uses: chosen once, stored with
// the site ("SiteLanguage"), and until then the one of the system's locale.

// The installed language closest to locale: its own ("de_DE"), then one of its language
// ("de_AT" for "de_CH", preferring "fr_FR" and "fr" for "fr_BE"), then English, then any;
// empty when none is installed.
QString DefaultSiteLanguage(const QStringList& available,
                            const QLocale& locale = QLocale::system());

// The site's stored language, or the default when none is stored.
QString SiteLanguageOf(const site::SiteState& state, const QStringList& available);

// A language's name for a person: "English (United States)", "Deutsch (Deutschland)".
QString LanguageDisplayName(const QString& language);

// Chooses the site's language and stores it. Refused for a language without a dictionary.
site::Result SetSiteLanguage(site::SiteState& state, const site::Folders& folders,
                             const QString& language, const QStringList& available);

} // namespace editor
