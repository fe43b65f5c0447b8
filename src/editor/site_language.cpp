/*
 * Picks, names and stores a site's spell-checking language from the installed dictionaries.
 * DefaultSiteLanguage narrows from the locale's full name to its language, then to English, then
 * to the first installed name. SiteLanguageOf uses that default only while the site state holds no
 * choice. SetSiteLanguage changes the state only for an installed language and puts the old value
 * back when saving fails.
 */
#include "editor/site_language.h"

#include "site/settings_store.h"

namespace editor {

namespace {

// "de_DE" for "de": the language's home variety, which Debian names that way.
QString homeVariety(const QString& language) {
    return language + QLatin1Char('_') + language.toUpper();
}

QString firstOfLanguage(const QStringList& available, const QString& language) {
    // The home variety comes first, then the bare language, and only then any other variety in
    // list order: for "fr" with "fr_BE" and "fr_CA" installed, "fr_BE" is chosen.
    for (const QString& preferred : {homeVariety(language), language})
        if (available.contains(preferred))
            return preferred;
    for (const QString& name : available)
        if (name.startsWith(language + QLatin1Char('_')))
            return name;
    return {};
}

} // namespace

QString DefaultSiteLanguage(const QStringList& available, const QLocale& locale) {
    if (available.isEmpty())
        return {};
    const QString name = locale.name(); // "de_CH", or "C" for no locale
    if (available.contains(name))
        return name;
    // The part before "_": "de_CH" gives "de", while "C" stays "C" and normally matches nothing,
    // so the search moves on to English.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (const QString same = firstOfLanguage(available, language); !same.isEmpty())
        return same;
    if (available.contains(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    if (const QString english = firstOfLanguage(available, QStringLiteral("en"));
        !english.isEmpty())
        return english;
    return available.first();
}

QString SiteLanguageOf(const site::SiteState& state, const QStringList& available) {
    return state.SiteLanguage.isEmpty() ? DefaultSiteLanguage(available) : state.SiteLanguage;
}

QString LanguageDisplayName(const QString& language) {
    // A name QLocale does not know gives the C locale, and the raw name is shown instead.
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return language;
    QString name = locale.nativeLanguageName();
    // Native names can begin in lower case, as "français" does, so the first letter is raised.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    if (language.contains(QLatin1Char('_')) && !locale.nativeTerritoryName().isEmpty())
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name.isEmpty() ? language : name;
}

site::Result SetSiteLanguage(site::SiteState& state, const site::Folders& folders,
                             const QString& language, const QStringList& available) {
    if (!available.contains(language))
        return site::Result::failure(
            QStringLiteral("There is no dictionary for the language \"%1\".").arg(language));
    const QString before = state.SiteLanguage;
    // The new value is put into the state before saving, since SaveSiteLanguage is given the whole
    // state.
    state.SiteLanguage = language;
    const site::Result saved = site::SaveSiteLanguage(state, folders);
    if (!saved)
        state.SiteLanguage = before;
    return saved;
}

} // namespace editor
