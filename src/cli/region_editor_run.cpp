/*
 * Reads standard input as UTF-8 and runs one region edit. The page is opened first, region N is
 * loaded into a QTextDocument, the caller's callback changes it, the region is saved, and then the
 * page is saved.
 */
#include "cli/region_editor_run.h"

#include "cli/cli_arguments.h"
#include "editor/region_editing.h"
#include "generator/edit_copies.h"

#include <QFile>
#include <QTextDocument>

QString ReadStandardInput() {
    QFile in;
    // Standard input that cannot be opened yields an empty string rather than a failure.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll());
}

int RunRegionEditor(CliContext& c, const QString& usage,
                    const std::function<void(QTextDocument&)>& edit) {
    const std::optional<int> n = c.args.size() == 2 ? ParseCount(c.args.at(1)) : std::nullopt;
    if (!n)
        return c.usage(usage);
    int status = CliContext::Done;
    if (!OpenPageFirst(c, c.args.at(0), &status))
        return status;
    QTextDocument doc;
    editor::OpenRegion(c.state, c.folders, *n, doc);
    edit(doc);
    // If the region save fails, its message is reported and the page save never runs.
    if (const site::Result saved = editor::SaveRegionDocument(c.state, c.folders, *n, doc); !saved)
        return c.fail(saved.message);
    return Finish(c, generator::SavePage(c.state, c.folders));
}
