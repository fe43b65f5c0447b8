#pragma once

#include <QString>

// Text the user typed (a window title, a description, a menu label) as it goes into a page's
// HTML, and back. Escaping & < > and " keeps it text: a quote cannot end the attribute that
// holds it and a "<" cannot open a tag.
QString EscapeHtmlText(const QString& text);

// The four escapes above, and the character references of a quote or an apostrophe that a
// template may hold, turned back into their characters; anything else stays as it is.
QString UnescapeHtmlText(const QString& html);
