// tavo region paste FILE N: region N opened in the region editor, standard input pasted as the
// clipboard's HTML at the end of its text, OK, then the editor's Save.
#include "cli/region_editor_run.h"
#include "editor/paste.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

int runRegionPaste(CliContext& c) {
    const QString clipboard = ReadStandardInput();
    return RunRegionEditor(c, QStringLiteral("region paste FILE N"),
                           [&clipboard](QTextDocument& doc) {
                               QTextCursor caret(&doc);
                               caret.movePosition(QTextCursor::End);
                               PasteHtml(caret, clipboard);
                           });
}

const CliCommand regionPaste("region paste", "region paste FILE N", runRegionPaste);

} // namespace
