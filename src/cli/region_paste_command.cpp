// tavo region paste FILE N: region N opened in the region editor, standard input pasted as the
// clipboard's HTML at the end of its text, OK, then the editor's Save.
#include "cli/region_editor_run.h"
#include "editor/paste.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtGlobal>

namespace {

// Without a window there is no default font size, so moving a pasted heading between documents
// makes the font code warn about a size it never uses; the warning is no message of ours.
QtMessageHandler previousHandler = nullptr;

void quietFontSizeWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QFont::setPixelSize")))
        return;
    previousHandler(type, context, message);
}

int runRegionPaste(CliContext& c) {
    const QString clipboard = ReadStandardInput();
    previousHandler = qInstallMessageHandler(quietFontSizeWarnings);
    return RunRegionEditor(c, QStringLiteral("region paste FILE N"),
                           [&clipboard](QTextDocument& doc) {
                               QTextCursor caret(&doc);
                               caret.movePosition(QTextCursor::End);
                               PasteHtml(caret, clipboard);
                           });
}

const CliCommand regionPaste("region paste", "region paste FILE N", runRegionPaste);

} // namespace
