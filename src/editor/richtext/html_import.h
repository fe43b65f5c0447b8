#pragma once

#include <QString>

class QTextDocument;
class QTextCharFormat;

namespace editor {

// Replaces doc's whole content by an HTML fragment. Relative picture references are found in
// baseFolder (an absolute folder path with a trailing "/"); where the HTML names no font the
// editor's default font applies. The undo history starts afresh.
void ImportHtmlFragment(QTextDocument& doc, const QString& html, const QString& baseFolder);

// The local file a picture reference of doc stands for; empty for a reference that is not a
// local file.
QString PictureFilePath(const QTextDocument& doc, const QString& reference);

// A link's href as it came in, and the target window it came in with ("_blank"; empty for
// none). The engine has no place for the target, so the import keeps it in the href: read
// links through these.
QString LinkHref(const QTextCharFormat& format);
QString LinkTarget(const QTextCharFormat& format);

} // namespace editor
