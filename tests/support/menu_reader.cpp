/*
 * Pulls the links out of a page's menu so tests can check them. ReadMenu cuts the page from the
 * marker to the first containerEnd after it, and reads each anchor's target, its text with tags
 * and comments stripped, and its markup. ReadMainMenu gets the main menu's style from the
 * template's index.html and returns an empty list when that gives style 0.
 */
#include "support/menu_reader.h"

#include "generator/menu_styles.h"

#include <QRegularExpression>

QList<MenuLink> ReadMenu(const QString& page, const QString& marker, const QString& containerEnd) {
    QList<MenuLink> links;
    // With no marker the result is an empty list. With no end tag after the marker, the menu runs
    // to the page's end.
    const qsizetype start = page.indexOf(marker);
    if (start < 0)
        return links;
    const qsizetype end = page.indexOf(containerEnd, start, Qt::CaseInsensitive);
    const QString menu = page.mid(start, end < 0 ? -1 : end - start);
    static const QRegularExpression link(
        QStringLiteral("<a\\b[^>]*?href=[\"']([^\"']*)[\"'][^>]*>(.*?)</a>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tagOrComment(QStringLiteral("<!--.*?-->|<[^>]*>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    qsizetype itemStart = 0;
    for (auto it = link.globalMatch(menu); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString label = m.captured(2);
        label.remove(tagOrComment);
        // The third field is the text between the previous link and this one, plus this link's
        // opening tag, e.g. "<li class=\"current\"><a href=\"about-us.html\">".
        links.append({m.captured(1), label.trimmed(),
                      menu.mid(itemStart, m.capturedStart(0) - itemStart).trimmed() +
                          m.captured(0).left(m.captured(0).indexOf(QLatin1Char('>')) + 1)});
        itemStart = m.capturedEnd(0);
    }
    return links;
}

QList<MenuLink> ReadMainMenu(const QString& page, const QString& templateIndexHtml) {
    const int style = generator::MainMenuStyleNumber(templateIndexHtml);
    if (style == 0)
        return {};
    return ReadMenu(page, generator::MainMenuMarker(),
                    generator::MainMenuStyle(style).containerEnd);
}
