/*
 * Runs read-only checks over each page file of the site and collects CheckFinding entries, each
 * with the page's FileName, a kind and a message. CheckSite first gathers the set of page names
 * for the link check. It then loads each page and runs the head, picture, link and spelling checks
 * in that order, so findings come grouped by page in page order. A page whose .html file is
 * missing gets one MissingPage finding and no other checks.
 */
#include "publish/site_check.h"

#include "generator/page_head.h"
#include "publish/html_tags.h"
#include "publish/spelling_findings.h"
#include "site/text_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace publish {

namespace {

// The head's title is compared with this after trimming.
const QString PlaceholderTitle = QStringLiteral("Window Title");

// A link to a page of this site: relative, no scheme, ending in ".php" or ".html" once its
// query and fragment are gone. The page's FileName, or nothing for any other link.
std::optional<QString> linkedPage(const QString& href) {
    // Query and fragment are cut off first: "news.php?id=2#top" becomes "news.php" and returns
    // "news". "my%20page.html" returns "my page". Anything with ':' (a scheme) or a leading '/' is
    // not a page link.
    const QString address =
        href.trimmed().section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    if (address.isEmpty() || address.contains(QLatin1Char(':')) ||
        address.startsWith(QLatin1Char('/')))
        return std::nullopt;
    for (const QLatin1String suffix : {QLatin1String(".php"), QLatin1String(".html")})
        if (address.endsWith(suffix, Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(address.chopped(suffix.size()).toUtf8());
    return std::nullopt;
}

// Counts in units of LargePictureBytes with one decimal: 1572864 bytes gives "1.5".
QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / double(LargePictureBytes), 'f', 1);
}

void checkHead(const QString& file, const QString& html, QList<CheckFinding>& findings) {
    const generator::TPageHead head = generator::ReadPageHead(html);
    // The branches are exclusive, so a page gets at most one title finding: empty first, then the
    // placeholder, then length (a 75-character title is over 60 and gives LongTitle).
    const QString title = head.WindowTitle.trimmed();
    if (title.isEmpty())
        findings.append(
            {file, CheckKind::WindowTitle, QStringLiteral("The window title is empty.")});
    else if (title == PlaceholderTitle)
        findings.append({file, CheckKind::WindowTitle,
                         QStringLiteral("The window title is still \"Window Title\".")});
    else if (title.size() > LongestTitle)
        findings.append({file, CheckKind::LongTitle,
                         QStringLiteral("The window title is %1 characters long; search results "
                                        "show about %2.")
                             .arg(title.size())
                             .arg(LongestTitle)});
    // Checked on its own, so a page can have both a title and a description finding.
    if (head.Description.trimmed().isEmpty())
        findings.append(
            {file, CheckKind::Description, QStringLiteral("The page has no description.")});
}

void checkPictures(const QString& file, const QString& html, const QString& workDir,
                   QList<CheckFinding>& findings) {
    // Each distinct src is measured once per page, while the alt check runs for every img, repeats
    // included.
    QSet<QString> seen;
    for (const QString& tag : HtmlTags(html, QStringLiteral("img"))) {
        const QString source = HtmlAttribute(tag, QStringLiteral("src")).value_or(QString());
        if (HtmlAttribute(tag, QStringLiteral("alt")).value_or(QString()).trimmed().isEmpty())
            findings.append({file, CheckKind::PictureAlt,
                             QStringLiteral("The picture %1 has no alternate text.").arg(source)});
        // Sources with ':' (http:, data: and the like) are not local files, so their size is not
        // checked.
        if (source.isEmpty() || source.contains(QLatin1Char(':')) || seen.contains(source))
            continue;
        seen.insert(source);
        // The decoded src is appended to the work folder. A missing file fails isFile and gives no
        // finding.
        const QFileInfo picture(workDir + QUrl::fromPercentEncoding(source.toUtf8()));
        // Strictly over 1 MiB: a picture of exactly 1048576 bytes passes.
        if (picture.isFile() && picture.size() > LargePictureBytes)
            findings.append({file, CheckKind::LargePicture,
                             QStringLiteral("The picture %1 is %2 MB; pictures over 1 MB load "
                                            "slowly.")
                                 .arg(source, megabytes(picture.size()))});
    }
}

void checkLinks(const QString& file, const QString& html, const QSet<QString>& pages,
                QList<CheckFinding>& findings) {
    // Deduplicated by the href text, so two different hrefs to the same missing page are both
    // reported.
    QSet<QString> reported;
    for (const QString& tag : HtmlTags(html, QStringLiteral("a"))) {
        const QString href = HtmlAttribute(tag, QStringLiteral("href")).value_or(QString());
        const std::optional<QString> page = linkedPage(href);
        if (!page || pages.contains(*page) || reported.contains(href))
            continue;
        reported.insert(href);
        findings.append(
            {file, CheckKind::BrokenLink,
             QStringLiteral("The link to %1 leads to a page that does not exist.").arg(href)});
    }
}

} // namespace

QList<CheckFinding> CheckSite(const site::SiteState& state, const site::Folders& folders) {
    const QString workDir = folders.WorkDir();
    QSet<QString> pages;
    // Page names come from PageSelector, and links must match them exactly, case included.
    for (int i = 0; i < state.pageCount(); ++i)
        pages.insert(state.PageSelector.at(i));

    // Built once and shared by every page's spelling check.
    editor::SpellChecker speller = SiteSpellChecker(state, folders);
    QList<CheckFinding> findings;
    for (int i = 0; i < state.pageCount(); ++i) {
        const QString file = state.PageSelector.at(i);
        const QString path = workDir + file + QStringLiteral(".html");
        if (!QFileInfo(path).isFile()) {
            findings.append({file, CheckKind::MissingPage,
                             QStringLiteral("The page file %1.html is missing.").arg(file)});
            continue;
        }
        const QString html = site::LoadTextFile(path);
        checkHead(file, html, findings);
        checkPictures(file, html, workDir, findings);
        checkLinks(file, html, pages, findings);
        AppendSpellingFindings(file, html, speller, findings);
    }
    return findings;
}

} // namespace publish
