#pragma once

#include <QString>

namespace site {

// Text the user typed (a window title, a description, a menu label) as it goes into a page's
// HTML, and back. Escaping & < > and " keeps it text: a quote cannot end the attribute that
// holds it and a "<" cannot open a tag.
QString EscapeHtmlText(const QString& text);

// The four escapes above and every numeric character reference ("&#39;", "&#1055;", "&#x41F;",
// as page files hold the characters their code page lacks) turned back into their characters;
// anything else stays as it is.
QString UnescapeHtmlText(const QString& html);

// The numeric character references of the characters windows-1252 lacks (as
// EncodeWindows1252WithReferences writes them) turned back into their characters; every other
// reference, and all else, stays as it is.
QString DecodeUnencodableReferences(const QString& text);

} // namespace site
