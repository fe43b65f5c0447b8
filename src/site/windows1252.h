#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace site {

// The single-byte code page page files are kept in.
QString DecodeWindows1252(const QByteArray& bytes);

// Characters the code page cannot hold become '?' (what the service's requests carry).
QByteArray EncodeWindows1252(QStringView text);

// Characters the code page cannot hold become numeric character references ("&#1055;"), so
// text in any script reaches an HTML page whole and a browser shows it as typed.
QByteArray EncodeWindows1252WithReferences(QStringView text);

// True when the code page holds the character.
bool InWindows1252(char32_t c);

} // namespace site
