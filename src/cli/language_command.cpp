// tavo language [LANGUAGE]: prints the site's language (what its spell checking uses) and the
// installed ones, or chooses LANGUAGE for the site as the editor's language menu does.
#include "cli/cli_arguments.h"
#include "editor/site_language.h"
#include "editor/spell_dictionary.h"

namespace {

constexpr char UsageText[] = "language [LANGUAGE]";

int runLanguage(CliContext& c) {
    if (c.args.size() > 1)
        return c.usage(QLatin1String(UsageText));
    if (!SiteExists(c))
        return NoSiteYet(c);
    const QStringList available = editor::AvailableLanguages(editor::DictionaryFolders());
    if (c.args.isEmpty()) {
        const QString current = editor::SiteLanguageOf(c.state, available);
        for (const QString& language : available)
            c.out << language << '\t' << editor::LanguageDisplayName(language)
                  << (language == current ? "\tsite" : "") << Qt::endl;
        return CliContext::Done;
    }
    return Finish(c, editor::SetSiteLanguage(c.state, c.folders, c.args.at(0), available));
}

const CliCommand language("language", UsageText, runLanguage);

} // namespace
