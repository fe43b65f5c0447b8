#pragma once

#include "editor/richtext/clean_html_export.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <QHash>

class QTextDocument;

namespace editor {

// The region editing cycle without its window: a region of the editing copy becomes a
// document, and a document becomes the region's HTML again with its pictures written. The
// editor screen and the tavo command both go through these.

// Region n of the editing copy "editpage_.html"; empty when the copy has no such region.
QString ReadRegionHtml(const site::Folders& folders, int n);

// The picture files the exports of one editing session have written ("tavo_img3.jpg"), by the
// name the document knows each picture by: given to every export of a session (HTML mode, the
// autosave, OK), it has each picture written once.
using WrittenPictures = QHash<QString, QString>;

// Imports region HTML into doc with WorkDir as the base folder of its pictures.
void ImportRegionHtml(QTextDocument& doc, const QString& html, const site::Folders& folders);

// The region HTML of doc: clean HTML made a whole document with CR LF line ends and cut to
// the part inside <body ...> ... </body>. Every picture not yet a
// "tavo_img" file of WorkDir is written as the next free one.
QString ExportEditorHtml(const QTextDocument& doc, const site::Folders& folders,
                         const CleanHtmlOptions& links = {}, WrittenPictures* session = nullptr);

// What the HTML mode's text box shows on switching to it: the region HTML of doc without
// the blanks and control characters around it. (Back in WYSIWYG mode the box's whole text is
// imported with ImportRegionHtml; OK in HTML mode stores it untrimmed, see
// WriteRegionToEditingCopy.)
QString HtmlModeText(const QTextDocument& doc, const site::Folders& folders,
                     const CleanHtmlOptions& links = {}, WrittenPictures* session = nullptr);

// The part of an exported document between "<body ...>" and "</body>".
QString CutHtmlBody(const QString& document);

// Opening region n: marks the page modified and changed and imports the region (a region the
// copy lacks opens as an empty document).
void OpenRegion(site::SiteState& state, const site::Folders& folders, int n, QTextDocument& doc);

// OK in WYSIWYG mode: the document goes back into region n of the editing copy.
site::Result SaveRegionDocument(site::SiteState& state, const site::Folders& folders, int n,
                                const QTextDocument& doc, const CleanHtmlOptions& links = {},
                                WrittenPictures* session = nullptr);

} // namespace editor
