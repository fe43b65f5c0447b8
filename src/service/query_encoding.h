#pragma once

#include <QByteArray>
#include <QString>

// How values travel to the hosting service: its code page and its query encoding.

namespace service {

// The query encoding of one 8-bit value: letters, digits and !$'()*-.@_ stay, a space becomes
// "+", every other byte becomes %XX.
QByteArray EncodeQueryValue(const QByteArray& value);

// A text as a query value: converted to windows-1252, then encoded.
QString QueryValue(const QString& text);

// The password as the service keeps it: the text it holds after the code page (a character
// windows-1252 lacks arrives as "?"). The FTP log-in of a hosted upload sends this text.
QString ServicePasswordText(const QString& password);

} // namespace service
