#pragma once

#include "site/atomic_file.h"
#include "site/result.h"

#include <QString>

namespace site {

// The whole file as lines, each followed by CR LF, decoded from windows-1252. A missing file
// gives the empty text, and so does one that cannot be read: use the overload below wherever
// the text is written back somewhere.
QString LoadTextFile(const QString& path);

// The same, telling the two apart: a missing file is the empty text, while a file that exists
// but cannot be read is a failure, so an operation never writes a page from a text it lost.
[[nodiscard]] Result LoadTextFile(const QString& path, QString& text);

// Writes TextFileBytes(text) as the whole of path. A file that cannot be written is reported,
// and the old file stays as it was (WriteFileAtomically).
[[nodiscard]] Result SaveTextFile(const QString& text, const QString& path,
                                  WriteSync sync = WriteSync::Now);

// The bytes SaveTextFile writes for text: windows-1252, every character the code page lacks as
// a numeric character reference ("&#1055;"), and one CR LF.
QByteArray TextFileBytes(const QString& text);

} // namespace site
