#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace publish {

// Reading tags out of a page's text, as a browser would find them in ordinary pages.

// Every start tag named tagName ("img", "a"), whole, in document order.
QStringList HtmlTags(const QString& html, const QString& tagName);

// The value of attribute name in one tag's text (quoted or not), and whether the tag has it.
std::optional<QString> HtmlAttribute(const QString& tag, const QString& name);

} // namespace publish
