#pragma once

#include <QString>

namespace pages {

// A page's file name is made of ASCII letters, digits and hyphens, so every menu, server and
// browser names the file alike: the text is trimmed, the 30 characters
// ~!@#$%^&*()_,./{}\|+=[];':"<>? go, every space becomes "-", letters with accents lose them
// ("Żółw" gives "Zolw"), Cyrillic and Greek letters are written in Latin ones ("Привет" gives
// "Privet"), and whatever else is left goes too; a run of hyphens becomes one, and none starts
// or ends the name. Letters keep their case.
QString CleanPageFileName(const QString& text);

// True when text holds a line break, which neither a file name nor a menu label may hold.
bool HasLineBreak(const QString& text);

} // namespace pages
