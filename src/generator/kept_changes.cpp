#include "generator/kept_changes.h"

#include "generator/edit_copies.h"
#include "site/page_table.h"
#include "site/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString FileNameKey = QStringLiteral("FileName=");
const QString ModifiedLine = QStringLiteral("PageModified=true");

// The page the marker names, empty without a marker that says the page is modified.
QString markedPage(const Folders& folders) {
    const QStringList lines = LoadTextFile(KeptChangesMarkerPath(folders))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.contains(ModifiedLine))
        return {};
    for (const QString& line : lines)
        if (line.startsWith(FileNameKey))
            return line.mid(FileNameKey.size());
    return {};
}
} // namespace

QString KeptChangesMarkerPath(const Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.kept");
}

void MarkPageModified(SiteState& state, const Folders& folders) {
    state.PageModified = true;
    if (state.CurrentPageFileName.isEmpty())
        return;
    (void)SaveTextFile(FileNameKey + state.CurrentPageFileName + QStringLiteral("\r\n") +
                           ModifiedLine,
                       KeptChangesMarkerPath(folders));
}

void ClearPageModified(SiteState& state, const Folders& folders) {
    state.PageModified = false;
    ForgetKeptChanges(folders);
}

void ForgetKeptChanges(const Folders& folders) {
    QFile::remove(KeptChangesMarkerPath(folders));
}

QString KeptChangesPage(const SiteState& state, const Folders& folders) {
    const QString page = markedPage(folders);
    if (page.isEmpty() || FindPage(state, page) < 0 || !QFileInfo::exists(EditingCopyPath(folders)))
        return {};
    return page;
}

Result RestoreKeptChanges(SiteState& state, const Folders& folders) {
    const QString page = KeptChangesPage(state, folders);
    if (page.isEmpty())
        return Result::failure(QStringLiteral("The unsaved changes that were kept are gone."));
    const int index = FindPage(state, page);
    SelectPage(state, index);
    state.Pages[index].Changed = true;
    MarkPageModified(state, folders);
    return Result::success();
}

void DiscardKeptChanges(const Folders& folders) {
    ForgetKeptChanges(folders);
    QFile::remove(EditingCopyPath(folders));
}
