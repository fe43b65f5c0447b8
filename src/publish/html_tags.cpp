/*
 * Finds start tags and attribute values using case-insensitive regular expressions built around
 * the given tag or attribute name.
 */
#include "publish/html_tags.h"

#include <QRegularExpression>

namespace publish {

std::optional<QString> HtmlAttribute(const QString& tag, const QString& name) {
    // The name must follow whitespace, so "src" does not match inside "data-src". Group 1 holds a
    // double-quoted value, group 2 a single-quoted one and group 3 an unquoted one.
    const QRegularExpression pattern(
        QStringLiteral("\\s%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    for (int group = 1; group <= 3; ++group)
        if (match.capturedStart(group) >= 0)
            return match.captured(group);
    return QString();
}

QStringList HtmlTags(const QString& html, const QString& tagName) {
    // The word boundary keeps "a" from matching an <abbr> tag.
    const QRegularExpression pattern(QStringLiteral("<%1\\b[^>]*>").arg(tagName),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = pattern.globalMatch(html); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

} // namespace publish
