/*
 * Moves a page's text between its file, the one editing copy and the preview copies, changing the
 * links at each step: inert for the editor, real on save, local for the preview. The order is
 * LoadPageForEditing to fill the copy, WriteRegionToEditingCopy for each edit, then SavePage to
 * write it back. State's PageModified and the page's Changed mark record the edits that lie
 * between those steps.
 */
#include "generator/edit_copies.h"

#include "generator/kept_changes.h"
#include "generator/link_rewriting.h"
#include "generator/regions.h"
#include "generator/unrestored_page.h"
#include "library/site_operation.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace generator {

site::Result LoadPageForEditing(site::SiteState& state, const site::Folders& folders,
                                const QString& fileName) {
    // An empty name returns success without reading, writing or selecting anything.
    if (fileName.isEmpty())
        return site::Result::success();
    const int index = site::FindPage(state, fileName);
    if (index < 0)
        return site::Result::failure(
            QStringLiteral("There is no page \"%1\" in this site.").arg(fileName));
    const QString pagePath = PageFilePath(folders, fileName);
    if (!QFileInfo::exists(pagePath))
        return site::Result::failure(
            QStringLiteral("The page \"%1\" cannot be opened: its file %2 is missing.")
                .arg(fileName, pagePath));

    QString page;
    if (const site::Result read = site::LoadTextFile(pagePath, page); !read)
        return read;
    // The copy is overwritten only after the page was read, so a failed read leaves the previous
    // copy and selection as they were.
    const site::Result written = site::SaveTextFile(MakeLinksInert(page), EditingCopyPath(folders));
    if (!written)
        return written;
    // The fresh copy matches the page file, so there is nothing modified. The page is selected
    // only after its copy exists.
    ClearPageModified(state, folders);
    site::SelectPage(state, index);
    return site::Result::success();
}

site::Result SavePage(site::SiteState& state, const site::Folders& folders) {
    // With no open page there is nothing to save, and that counts as success.
    if (state.CurrentPageFileName.isEmpty())
        return site::Result::success();
    const QString copy = EditingCopyPath(folders);
    if (!QFileInfo::exists(copy))
        return site::Result::failure(
            QStringLiteral("The page \"%1\" was not saved: its editing copy %2 is missing.")
                .arg(state.CurrentPageFileName, copy));
    // An editing copy that cannot be read must not be saved over the page as an empty text.
    QString edited;
    if (const site::Result read = site::LoadTextFile(copy, edited); !read)
        return site::Result::failure(
            QStringLiteral("The page \"%1\" was not saved. ").arg(state.CurrentPageFileName) +
            read.message);
    // The page file and its Changed mark in the store go together or not at all.
    library::SiteOperation op(&state, folders, QStringLiteral("Save Page"));
    if (!op.begun())
        return op.begun();
    // A page the login could not bring back becomes the site's own once it was edited.
    const QString text =
        state.PageModified ? WithoutUnrestoredMark(MakeLinksReal(edited)) : MakeLinksReal(edited);
    const site::Result written = site::SaveTextFile(
        text, PageFilePath(folders, state.CurrentPageFileName), site::WriteSync::Deferred);
    // From this point on, every way out goes through op.finish, whether the write failed or the
    // table was saved.
    if (!written)
        return op.finish(written);
    // This runs only after the page file was written; a failed write keeps PageModified set, so
    // the edit still counts as unsaved.
    ClearPageModified(state, folders);
    // The page's Changed mark, set when its region was edited, must survive a restart so the
    // next publish uploads the page.
    return op.finish(site::SavePages(state, folders));
}

site::Result PreviewSite(const site::SiteState& state, const site::Folders& folders,
                         QString* previewFile) {
    // Each failure is remembered but the work goes on: result keeps only the first failure, and
    // every other page and picture is still tried.
    site::Result result;
    if (!QDir().mkpath(folders.PreviewDir()))
        result = site::Result::failure(
            QStringLiteral("The folder %1 could not be made.").arg(folders.PreviewDir()));
    for (int i = 0; i < state.pageCount(); ++i) {
        const QString name = state.PageSelector.at(i);
        QString page;
        site::Result written = site::LoadTextFile(PageFilePath(folders, name), page);
        if (written)
            written = site::SaveTextFile(MakePreviewLinks(page), PreviewFilePath(folders, name),
                                         site::WriteSync::Deferred);
        if (!written && result)
            result = written;
    }
    // Pictures are copied in number order and stop at the first gap. With tavo_img1 and tavo_img2
    // present and tavo_img3 missing, tavo_img4 is never copied. Numbers above 1000 are never
    // looked at.
    for (int n = 1; n <= 1000; ++n) {
        const QString picture = QStringLiteral("tavo_img%1.jpg").arg(n);
        const QString source = folders.WorkDir() + picture;
        if (!QFileInfo::exists(source))
            break;
        const QString target = folders.PreviewDir() + picture;
        if (const site::Result copied =
                site::CopyFileAtomically(source, target, site::WriteSync::Deferred);
            !copied && result)
            result = copied;
    }
    if (previewFile) {
        const int selected = state.SelectedPageIndex;
        const QString name = selected >= 0 && selected < state.pageCount()
                                 ? state.PageSelector.at(selected)
                                 : QString();
        *previewFile = PreviewFilePath(folders, name);
    }
    return result;
}

site::Result WriteRegionToEditingCopy(site::SiteState& state, const site::Folders& folders, int n,
                                      const QString& content) {
    const QString copy = EditingCopyPath(folders);
    QString text;
    if (const site::Result read = site::LoadTextFile(copy, text); !read)
        return read;
    // The region is checked before anything is written, so a copy without region n stays
    // untouched.
    if (!RegionContentBounds(text, n).found)
        return site::Result::failure(QStringLiteral("The page \"%1\" has no editable region %2.")
                                         .arg(state.CurrentPageFileName)
                                         .arg(n));
    if (const site::Result written = site::SaveTextFile(SetRegionHtml(text, n, content), copy);
        !written)
        return written;
    // A current page missing from the page table gets no Changed mark, and that is not reported as
    // an error.
    MarkPageModified(state, folders);
    if (const int index = site::FindPage(state, state.CurrentPageFileName); index >= 0)
        state.Pages[index].Changed = true;
    return site::Result::success();
}

} // namespace generator
