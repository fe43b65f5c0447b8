#pragma once

#include <QString>
#include <QTextImageFormat>
#include <functional>

class QTextDocument;

namespace editor {

// Clean HTML of a document's content: semantic tags (p, h1-h6, strong, em, u, s, sub, sup,
// ul/ol/li, a, img, br, tables), inline style only for what was set by hand (colour,
// background, font, size, alignment, indent), never the editor's own defaults or private
// properties. Regions keep their look because the designs style plain tags.
struct CleanHtmlOptions {
    // false drops the inline styles too (pasted HTML keeps only its structure).
    bool userStyles = true;
    // Supplies the src written for a picture; without it the picture's own name is written.
    std::function<QString(const QTextImageFormat&)> pictureSource;
    // For a link item with tag > 0: true with the target and extra attributes (for example
    // "target=_blank") when the program knows the link; otherwise the imported href is kept.
    std::function<bool(int tag, QString* href, QString* extraAttributes)> hyperlink;
};

// The body content, one block per line ("\n" between them); empty for an empty document.
QString CleanHtml(const QTextDocument& doc, const CleanHtmlOptions& options = {});

} // namespace editor
