#include "editor/html_import.h"

#include "editor/rich_text_style_sheet.h"

#include <QTextDocument>
#include <QUrl>

void ImportHtmlFragment(QTextDocument& doc, const QString& html, const QString& baseFolder) {
    doc.setDefaultFont(DefaultEditorFont());
    // Pictures load when the document is laid out, so the base stays with the document.
    doc.setBaseUrl(QUrl::fromLocalFile(baseFolder));
    // The parser takes a carriage return for text, which would leave a blank at the end of
    // every paragraph of a file with CR LF line ends.
    // Blanks around the fragment are no content, but would end up in its first or last
    // paragraph.
    QString text = html.trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc.setHtml(text);
    doc.clearUndoRedoStacks();
}

QString PictureFilePath(const QTextDocument& doc, const QString& reference) {
    const QUrl url(reference);
    const QUrl resolved = url.isRelative() ? doc.baseUrl().resolved(url) : url;
    if (resolved.isLocalFile())
        return resolved.toLocalFile();
    // A bare absolute path ("/home/...") is a file too.
    if (resolved.scheme().isEmpty() && reference.startsWith(QLatin1Char('/')))
        return reference;
    return {};
}
