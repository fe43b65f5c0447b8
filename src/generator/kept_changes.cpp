#include "generator/kept_changes.h"

#include "generator/copy_paths.h"
#include "generator/regions.h"
#include "site/page_table.h"
#include "site/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString FileNameKey = QStringLiteral("FileName=");
const QString ModifiedLine = QStringLiteral("PageModified=true");
const QString RegionKey = QStringLiteral("Region=");
const QString LineEnd = QStringLiteral("\r\n");

// The kept region's number and content; number 0 when nothing (whole) is kept.
struct KeptRegion {
    int n = 0;
    QString html;
};

KeptRegion keptRegion(const Folders& folders) {
    QString text;
    if (!QFileInfo::exists(KeptRegionPath(folders)) || !LoadTextFile(KeptRegionPath(folders), text))
        return {};
    const qsizetype firstLineEnd = text.indexOf(LineEnd);
    if (!text.startsWith(RegionKey) || firstLineEnd < 0 || !text.endsWith(LineEnd))
        return {};
    bool ok = false;
    const int n =
        QStringView(text).sliced(RegionKey.size(), firstLineEnd - RegionKey.size()).toInt(&ok);
    if (!ok || n < 1)
        return {};
    const qsizetype first = firstLineEnd + LineEnd.size();
    // Reading gives the text back with one more CR LF than was kept.
    return {n, text.mid(first, text.size() - first - LineEnd.size())};
}

// Puts a kept region back into the editing copy; the keep goes once it is there.
Result restoreKeptRegion(const Folders& folders) {
    const KeptRegion region = keptRegion(folders);
    if (region.n == 0)
        return Result::success();
    QString copy;
    if (const Result read = LoadTextFile(EditingCopyPath(folders), copy); !read)
        return read;
    if (RegionContentBounds(copy, region.n).found)
        if (const Result written =
                SaveTextFile(SetRegionHtml(copy, region.n, region.html), EditingCopyPath(folders));
            !written)
            return written;
    ForgetOpenRegion(folders);
    return Result::success();
}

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
    ForgetOpenRegion(folders);
}

QString KeptRegionPath(const Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.region");
}

void KeepOpenRegion(const Folders& folders, int n, const QString& html) {
    (void)SaveTextFile(RegionKey + QString::number(n) + LineEnd + html, KeptRegionPath(folders));
}

void ForgetOpenRegion(const Folders& folders) {
    QFile::remove(KeptRegionPath(folders));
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
    if (const Result region = restoreKeptRegion(folders); !region)
        return region;
    const int index = FindPage(state, page);
    SelectPage(state, index);
    state.Pages[index].Changed = true;
    MarkPageModified(state, folders);
    return Result::success();
}

void DiscardKeptChanges(const Folders& folders) {
    ForgetKeptChanges(folders); // the kept region with it
    QFile::remove(EditingCopyPath(folders));
}
