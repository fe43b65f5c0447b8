// Any region HTML opened in the editor and put back: the import and the clean export, twice,
// as a region opened and closed again goes through them.
#include "fuzz_input.h"

#include "editor/richtext/clean_html_export.h"
#include "editor/richtext/html_import.h"

#include <QTemporaryDir>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartGuiApplication();
    static QTemporaryDir base;
    const QString folder = base.path() + u'/';
    QTextDocument document;
    editor::ImportHtmlFragment(document, FuzzPageText(data, size), folder);
    const QString once = editor::CleanHtml(document);
    editor::ImportHtmlFragment(document, once, folder);
    (void)editor::CleanHtml(document);
    return 0;
}
