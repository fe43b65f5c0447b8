// tavo region picture FILE N SOURCE [--alt TEXT] [--align none|left|right|center]: region N
// opened in the region editor, the caret at the end of its text, "Add an Image" with SOURCE
// (a path: from the computer; an address: from the web), the picture dialog's OK, the editor's
// OK, then the editor's Save.
#include "cli/cli_arguments.h"
#include "cli/region_editor_run.h"
#include "cli/service_cli.h"
#include "editor/picture_insertion.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr char UsageText[] =
    "region picture FILE N SOURCE [--alt TEXT] [--align none|left|right|center]";

// An address has a scheme ("http://h/a.jpg"); anything else is a path on this computer.
bool isAddress(const QString& source) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(source).hasMatch();
}

int runRegionPicture(CliContext& c) {
    const QString usage = QLatin1String(UsageText);
    CliOptions options;
    if (c.args.size() < 3 || !ParseCount(c.args.at(1)) ||
        !ParseCliOptions(c.args.mid(3), {QStringLiteral("--alt"), QStringLiteral("--align")}, {},
                         options))
        return c.usage(usage);
    editor::PictureChoice choice;
    choice.source = c.args.at(2);
    choice.fromWeb = isAddress(choice.source);
    choice.altText = options.value("--alt").value_or(QString());
    if (const auto align = options.value("--align")) {
        const auto parsed = editor::ParsePictureAlignment(*align);
        if (!parsed)
            return c.usage(usage);
        choice.alignment = *parsed;
    }
    int status = CliContext::Done;
    if (PageIndexOrFail(c, c.args.at(0), &status) < 0)
        return status;
    // The dialog stays open on a picture that cannot be loaded: nothing is inserted or saved.
    editor::LoadedPicture picture;
    if (const site::Result loaded = editor::LoadPicture(choice, c.folders, &picture); !loaded)
        return c.fail(loaded.message);
    c.args = c.args.mid(0, 2);
    // Without a link the insertion cannot fail: only a full link table refuses a picture.
    return RunRegionEditor(c, usage, [&](QTextDocument& doc) {
        QTextCursor caret(&doc);
        caret.movePosition(QTextCursor::End);
        const site::Result inserted = editor::InsertPicture(caret, picture, choice);
        Q_ASSERT(inserted);
    });
}

const CliCommand regionPicture("region picture", UsageText, runRegionPicture);

} // namespace
