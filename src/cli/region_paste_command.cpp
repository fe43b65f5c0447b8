// tavo region paste FILE N [--picture [--alt TEXT]]: region N opened in the region editor,
// standard input pasted at the end of its text as the clipboard's HTML (its data: and local
// pictures becoming pictures of the site), or with --picture as the clipboard's picture (a
// screenshot), the description question answered with TEXT or skipped, OK, then the editor's
// Save.
#include "cli/region_editor_run.h"
#include "cli/service_cli.h"
#include "editor/paste.h"
#include "editor/picture_reading.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QtGlobal>

namespace {

constexpr char UsageText[] = "region paste FILE N [--picture [--alt TEXT]]";

// Without a window there is no default font size, so moving a pasted heading between documents
// makes the font code warn about a size it never uses; the warning is no message of ours.
QtMessageHandler previousHandler = nullptr;

void quietFontSizeWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QFont::setPixelSize")))
        return;
    previousHandler(type, context, message);
}

QByteArray standardInputBytes() {
    QFile in;
    return in.open(stdin, QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QTextCursor caretAtEnd(QTextDocument& doc) {
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    return caret;
}

int runRegionPaste(CliContext& c) {
    CliOptions options;
    if (c.args.size() < 2 || !ParseCliOptions(c.args.mid(2), {QStringLiteral("--alt")},
                                              {QStringLiteral("--picture")}, options))
        return c.usage(QLatin1String(UsageText));
    const bool picture = options.switches.contains(QStringLiteral("--picture"));
    const std::optional<QString> alt = options.value("--alt");
    if (alt && !picture)
        return c.usage(QLatin1String(UsageText));
    c.args = c.args.mid(0, 2);
    previousHandler = qInstallMessageHandler(quietFontSizeWarnings);
    if (!picture) {
        const QString clipboard = ReadStandardInput();
        return RunRegionEditor(c, QLatin1String(UsageText), [&clipboard](QTextDocument& doc) {
            editor::PasteHtml(caretAtEnd(doc), clipboard);
        });
    }
    // What the clipboard holds is read first: no picture, nothing pasted or saved.
    QImage clipboardPicture;
    if (const site::Result read = editor::ReadPictureBytes(standardInputBytes(), &clipboardPicture);
        !read)
        return c.fail(read.message);
    return RunRegionEditor(c, QLatin1String(UsageText), [&](QTextDocument& doc) {
        editor::PastedPictures pasted;
        const site::Result inserted =
            editor::PastePicture(caretAtEnd(doc), clipboardPicture, &pasted);
        Q_ASSERT(inserted);
        for (const QString& name : pasted.undescribed)
            editor::SetPictureAltText(doc, name, alt.value_or(QString()));
    });
}

const CliCommand regionPaste("region paste", UsageText, runRegionPaste);

} // namespace
