/*
 * Keeps the open page's unsaved edits recoverable through two files in the work folder: a marker
 * naming the modified page, and the content of the open region with its number. While editing,
 * MarkPageModified and KeepOpenRegion write them, and saving or dropping the changes removes them.
 * At the next start KeptChangesPage decides whether there is anything to offer, and
 * RestoreKeptChanges or DiscardKeptChanges then answers the offer.
 */
#include "generator/kept_changes.h"

#include "generator/copy_paths.h"
#include "generator/regions.h"
#include "site/page_table.h"
#include "site/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace generator {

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

// Gives number 0, so nothing is put back, when the file is missing or unreadable, when its shape
// is not "Region=", a number, CR LF, the content and a final CR LF, or when the number is below 1.
KeptRegion keptRegion(const site::Folders& folders) {
    QString text;
    if (!QFileInfo::exists(KeptRegionPath(folders)) ||
        !site::LoadTextFile(KeptRegionPath(folders), text))
        return {};
    const qsizetype firstLineEnd = text.indexOf(LineEnd);
    if (!text.startsWith(RegionKey) || firstLineEnd < 0 || !text.endsWith(LineEnd))
        return {};
    bool ok = false;
    // Example: for "Region=3\r\n<p>x</p>\r\n" the number is the text between the key and the first
    // CR LF, 3, and the content is "<p>x</p>".
    const int n =
        QStringView(text).sliced(RegionKey.size(), firstLineEnd - RegionKey.size()).toInt(&ok);
    if (!ok || n < 1)
        return {};
    const qsizetype first = firstLineEnd + LineEnd.size();
    // Reading gives the text back with one more CR LF than was kept.
    return {n, text.mid(first, text.size() - first - LineEnd.size())};
}

// Puts a kept region back into the editing copy; the keep goes once it is there.
site::Result restoreKeptRegion(const site::Folders& folders) {
    const KeptRegion region = keptRegion(folders);
    if (region.n == 0)
        return site::Result::success();
    QString copy;
    if (const site::Result read = site::LoadTextFile(EditingCopyPath(folders), copy); !read)
        return read;
    // A region number the editing copy no longer has is not written, but the keep is still
    // removed.
    if (RegionContentBounds(copy, region.n).found)
        if (const site::Result written = site::SaveTextFile(
                SetRegionHtml(copy, region.n, region.html), EditingCopyPath(folders));
            !written)
            return written;
    ForgetOpenRegion(folders);
    return site::Result::success();
}

// The page the marker names, empty without a marker that says the page is modified.
QString markedPage(const site::Folders& folders) {
    // The marker is split into CR LF lines; it must hold the PageModified=true line, and its first
    // FileName= line gives the page.
    const QStringList lines = site::LoadTextFile(KeptChangesMarkerPath(folders))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.contains(ModifiedLine))
        return {};
    for (const QString& line : lines)
        if (line.startsWith(FileNameKey))
            return line.mid(FileNameKey.size());
    return {};
}
} // namespace

QString KeptChangesMarkerPath(const site::Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.kept");
}

void MarkPageModified(site::SiteState& state, const site::Folders& folders) {
    state.PageModified = true;
    // Without a current page only the flag is set, and an earlier marker is left as it is.
    if (state.CurrentPageFileName.isEmpty())
        return;
    (void)site::SaveTextFile(FileNameKey + state.CurrentPageFileName + QStringLiteral("\r\n") +
                                 ModifiedLine,
                             KeptChangesMarkerPath(folders));
}

void ClearPageModified(site::SiteState& state, const site::Folders& folders) {
    state.PageModified = false;
    ForgetKeptChanges(folders);
}

void ForgetKeptChanges(const site::Folders& folders) {
    QFile::remove(KeptChangesMarkerPath(folders));
    ForgetOpenRegion(folders);
}

QString KeptRegionPath(const site::Folders& folders) {
    return folders.WorkDir() + QStringLiteral("editpage_.region");
}

void KeepOpenRegion(const site::Folders& folders, int n, const QString& html) {
    (void)site::SaveTextFile(RegionKey + QString::number(n) + LineEnd + html,
                             KeptRegionPath(folders));
}

void ForgetOpenRegion(const site::Folders& folders) {
    QFile::remove(KeptRegionPath(folders));
}

QString KeptChangesPage(const site::SiteState& state, const site::Folders& folders) {
    const QString page = markedPage(folders);
    // The page must still be in the site and the editing copy must exist, or there is nothing to
    // restore.
    if (page.isEmpty() || site::FindPage(state, page) < 0 ||
        !QFileInfo::exists(EditingCopyPath(folders)))
        return {};
    return page;
}

site::Result RestoreKeptChanges(site::SiteState& state, const site::Folders& folders) {
    const QString page = KeptChangesPage(state, folders);
    if (page.isEmpty())
        return site::Result::failure(
            QStringLiteral("The unsaved changes that were kept are gone."));
    // The region goes into the editing copy first; if that fails, state is left untouched and the
    // marker stays.
    if (const site::Result region = restoreKeptRegion(folders); !region)
        return region;
    const int index = site::FindPage(state, page);
    site::SelectPage(state, index);
    state.Pages[index].Changed = true;
    // Rewrites the marker for the page that is now current, so a second crash still offers it.
    MarkPageModified(state, folders);
    return site::Result::success();
}

void DiscardKeptChanges(const site::Folders& folders) {
    ForgetKeptChanges(folders); // the kept region with it
    QFile::remove(EditingCopyPath(folders));
}

} // namespace generator
