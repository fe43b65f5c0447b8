/*
 * Builds what search engines and link previews read: a sitemap, robots.txt text, and canonical and
 * Open Graph head tags. AddressHeadTags takes the title and description from ReadPageHead and the
 * picture from firstPictureAddress. WithHeadTags places such tags in front of a page's "</head>".
 */
#include "publish/site_discovery.h"

#include "generator/page_head.h"
#include "publish/html_tags.h"
#include "publish/public_address.h"
#include "site/html_text.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

namespace publish {

namespace {

// XML text content needs the same escaping of '&' and '<' as HTML text.
QString xmlText(const QString& text) {
    return site::EscapeHtmlText(text);
}

// The first picture of the page's body, as an absolute address; empty when it has none.
QString firstPictureAddress(const QString& html, const QString& pageAddress) {
    // Without a "<body" the index is -1, and the max makes the whole document the search range.
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    for (const QString& tag :
         HtmlTags(html.mid(std::max<qsizetype>(body, 0)), QStringLiteral("img"))) {
        // Entities in src are decoded before resolving; data: pictures are skipped.
        const QString source =
            site::UnescapeHtmlText(HtmlAttribute(tag, QStringLiteral("src")).value_or(QString()))
                .trimmed();
        if (source.isEmpty() || source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            continue;
        const QUrl resolved = QUrl(pageAddress).resolved(QUrl(source));
        if (resolved.scheme() == QLatin1String("http") ||
            resolved.scheme() == QLatin1String("https"))
            return resolved.toString(QUrl::FullyEncoded);
    }
    return {};
}

QString metaProperty(const QString& property, const QString& value) {
    // Each tag ends in CRLF, and the value is escaped for the attribute.
    return QStringLiteral("<meta property=\"%1\" content=\"%2\">\r\n")
        .arg(property, site::EscapeHtmlText(value));
}

} // namespace

QByteArray SitemapXml(const site::SiteState& state, const site::Folders& folders,
                      const QString& siteAddress) {
    QString urls;
    for (int i = 0; i < state.pageCount(); ++i) {
        // Only pages shown in the menu go into the sitemap.
        if (!state.Pages[i].ShowInMenu)
            continue;
        const QString fileName = state.PageSelector.at(i);
        urls +=
            QStringLiteral("  <url><loc>%1</loc>").arg(xmlText(PageAddress(siteAddress, fileName)));
        const QFileInfo file(folders.WorkDir() + fileName + QStringLiteral(".html"));
        // lastmod is the UTC day of the work file's last change, in YYYY-MM-DD form, and is left
        // out when the file does not exist.
        if (file.exists())
            urls += QStringLiteral("<lastmod>%1</lastmod>")
                        .arg(file.lastModified().toUTC().date().toString(Qt::ISODate));
        urls += QStringLiteral("</url>\n");
    }
    // No listed pages gives an empty result rather than an empty urlset.
    if (urls.isEmpty())
        return {};
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n") +
            urls + QStringLiteral("</urlset>\n"))
        .toUtf8();
}

QByteArray RobotsTxt(const QString& siteAddress, bool withSitemap) {
    QByteArray text = "User-agent: *\nAllow: /\n";
    if (withSitemap)
        text += "\nSitemap: " + siteAddress.toUtf8() + "sitemap.xml\n";
    return text;
}

QString AddressHeadTags(const QString& html, const QString& pageAddress, const QString& label) {
    const generator::TPageHead head = generator::ReadPageHead(html);
    // The label stands in only when the trimmed window title is empty.
    const QString title = head.WindowTitle.trimmed().isEmpty() ? label : head.WindowTitle.trimmed();
    QString tags = QStringLiteral("<link rel=\"canonical\" href=\"%1\">\r\n")
                       .arg(site::EscapeHtmlText(pageAddress));
    tags += metaProperty(QStringLiteral("og:type"), QStringLiteral("website"));
    tags += metaProperty(QStringLiteral("og:url"), pageAddress);
    tags += metaProperty(QStringLiteral("og:title"), title);
    // og:description and og:image are left out when there is nothing to put in them, while
    // og:title always has a value.
    if (!head.Description.trimmed().isEmpty())
        tags += metaProperty(QStringLiteral("og:description"), head.Description.trimmed());
    if (const QString picture = firstPictureAddress(html, pageAddress); !picture.isEmpty())
        tags += metaProperty(QStringLiteral("og:image"), picture);
    return tags;
}

QString WithHeadTags(const QString& html, const QString& tags) {
    // The first "</head" in any letter case is used; with no head end or no tags, the html comes
    // back unchanged.
    const qsizetype end = html.indexOf(QLatin1String("</head"), 0, Qt::CaseInsensitive);
    if (end < 0 || tags.isEmpty())
        return html;
    return html.left(end) + tags + html.mid(end);
}

} // namespace publish
