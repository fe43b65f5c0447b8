#include "generator/apply_template.h"

#include "generator/edit_copies.h"
#include "generator/file_backup.h"
#include "generator/menus.h"
#include "generator/page_head.h"
#include "generator/regions.h"
#include "generator/template_assets.h"
#include "generator/template_library.h"
#include "library/site_operation.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QFileInfo>

namespace generator {

namespace {

site::Result notChanged(const site::Result& failure) {
    return site::Result::failure(QStringLiteral("The design could not be changed. ") +
                                 failure.message);
}

// The files a template change rewrites: every page file and the editing copy.
QStringList pageFiles(const site::SiteState& state, const site::Folders& folders) {
    QStringList files = {EditingCopyPath(folders)};
    for (const QString& name : state.PageSelector)
        files << PageFilePath(folders, name);
    return files;
}

} // namespace

site::Result ApplyTemplateToPages(site::SiteState& state, const site::Folders& folders) {
    QString templateFolder;
    if (const site::Result found = FindSelectedTemplateFolder(state, folders, &templateFolder);
        !found)
        return found;
    QString templateText;
    if (const site::Result read =
            site::LoadTextFile(templateFolder + QStringLiteral("index.html"), templateText);
        !read)
        return read;

    for (int i = 0; i < state.pageCount(); ++i) {
        site::TSitePage& page = state.Pages[i];
        const QString path = PageFilePath(folders, page.FileName);
        if (!QFileInfo::exists(path))
            continue;
        QString text;
        if (const site::Result read = site::LoadTextFile(path, text); !read)
            return read;
        if (HasTransplantableRegions(text))
            text = TransplantRegions(text, templateText);
        if (const site::Result written =
                site::SaveTextFile(WritePageHead(text, page), path, site::WriteSync::Deferred);
            !written)
            return written;
        page.Changed = true;
    }
    return site::Result::success();
}

site::Result ApplyTemplate(site::SiteState& state, const site::Folders& folders, int galleryIndex) {
    // Work on a copy: the site in memory, the old design index included, changes only when
    // everything has succeeded.
    site::SiteState next = state;
    if (const site::Result selected = SelectGalleryEntry(next, folders, galleryIndex); !selected)
        return selected;
    QString templateFolder;
    if (const site::Result found = FindSelectedTemplateFolder(next, folders, &templateFolder);
        !found)
        return notChanged(found);

    // The pages as they were stay within reach: the design change is a kept version.
    library::SiteOperation op(nullptr, folders,
                              QStringLiteral("Apply Template %1").arg(galleryIndex),
                              library::KeepVersion::Yes);
    if (!op.begun())
        return notChanged(op.begun());
    FileBackup backup;
    if (const site::Result remembered = backup.remember(pageFiles(next, folders)); !remembered)
        return notChanged(op.finish(remembered));
    TemplateAssets assets(folders);
    site::Result done = assets.stage(templateFolder);
    if (done)
        done = ApplyTemplateToPages(next, folders);
    // The regeneration leaves exactly the pages hidden whose ShowInMenu is false.
    if (done)
        done = RegenerateMenus(next, folders);
    if (done)
        done = LoadPageForEditing(next, folders, QStringLiteral("index"));
    // The account keeps the new design index, and the page table the pages marked changed, or
    // a publish after a restart would leave the old design on the server.
    if (const site::Result finished =
            op.finish(FinishSiteChange(done, next, folders, assets, backup));
        !finished)
        return notChanged(finished);
    state = std::move(next);
    return site::Result::success();
}

} // namespace generator
