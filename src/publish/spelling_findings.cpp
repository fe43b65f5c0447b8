/*
 * Finds misspelt words in the text visitors read in a page's editable regions. RegionsText
 * extracts that text region by region, and AppendSpellingFindings runs the checker from
 * SiteSpellChecker over it, adding one finding per distinct word.
 */
#include "publish/spelling_findings.h"

#include "editor/richtext/html_import.h"
#include "editor/site_language.h"
#include "generator/regions.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace publish {

// The language is picked from those the dictionary folders offer, and the person's word list is
// located from the settings file's path.
editor::SpellChecker SiteSpellChecker(const site::SiteState& state, const site::Folders& folders) {
    const QStringList folderList = editor::DictionaryFolders();
    return editor::SpellChecker(
        editor::SiteLanguageOf(state, editor::AvailableLanguages(folderList)),
        editor::UserWordListPath(folders.settingsFile), folderList);
}

QString RegionsText(const QString& pageHtml) {
    static const QRegularExpression start(QStringLiteral("<div id=\"tavodiv([0-9]+)\">"));
    QString text;
    QSet<int> seen;
    for (auto it = start.globalMatch(pageHtml); it.hasNext();) {
        // Each positive region number is read once, so a repeated start marker does not repeat its
        // text, and number 0 is skipped.
        const int n = it.next().captured(1).toInt();
        if (n <= 0 || seen.contains(n))
            continue;
        seen.insert(n);
        // Scripts and styles are no text; the parser would show a style's rules.
        static const QRegularExpression code(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
        QString html = generator::GetRegionHtml(pageHtml, n);
        html.remove(code);
        // The importer the editor uses reads entities and inline markup as a browser does.
        QTextDocument doc;
        editor::ImportHtmlFragment(doc, html, QString());
        // A line break between regions keeps the last word of one region from joining the first
        // word of the next.
        text += doc.toPlainText() + QLatin1Char('\n');
    }
    return text;
}

void AppendSpellingFindings(const QString& file, const QString& pageHtml,
                            editor::SpellChecker& checker, QList<CheckFinding>& findings) {
    if (!checker.available())
        return;
    const QString text = RegionsText(pageHtml);
    QSet<QString> reported;
    for (const editor::SpellingWord& word : checker.misspeltWords(text)) {
        const QString written = text.mid(word.start, word.length);
        // A spelling is reported once per page, compared as written, so "Teh" and "teh" are two
        // findings.
        if (reported.contains(written))
            continue;
        reported.insert(written);
        findings.append({file, CheckKind::Spelling, written});
    }
}

} // namespace publish
