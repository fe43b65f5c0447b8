/*
 * Stages the template's design files next to the working and preview "bin" folders and swaps both
 * in together. FinishSiteChange then commits them along with the stored account and page table, or
 * puts the files back.
 */
#include "generator/template_assets.h"

#include "site/folder_utils.h"
#include "site/settings_store.h"

#include <QDir>

namespace generator {

TemplateAssets::TemplateAssets(const site::Folders& folders)
    : work_(folders.WorkDir() + QStringLiteral("bin")),
      preview_(folders.PreviewDir() + QStringLiteral("bin")) {}

site::Result TemplateAssets::stage(const QString& templateFolder) {
    const QString source = templateFolder + QStringLiteral("bin/");
    // The working folder is staged before the preview one. The first failed step stops staging and
    // is returned as it is.
    for (site::FolderSwap* swap : {&work_, &preview_}) {
        site::Result staged = swap->prepare(true);
        if (staged)
            staged = site::ClearFolder(swap->staging());
        if (staged)
            staged = site::CopyFolder(source, swap->staging());
        if (!staged)
            return staged;
    }
    return site::Result::success();
}

site::Result TemplateAssets::swapIn() {
    if (const site::Result work = work_.swapIn(); !work)
        return work;
    if (const site::Result preview = preview_.swapIn(); !preview) {
        // The working folder has already been swapped, so it is undone to keep the two folders
        // matching.
        work_.undo();
        return preview;
    }
    return site::Result::success();
}

void TemplateAssets::undo() {
    preview_.undo();
    work_.undo();
}

site::Result FinishSiteChange(site::Result done, const site::SiteState& next,
                              const site::Folders& folders, TemplateAssets& assets,
                              const FileBackup& backup) {
    if (done)
        done = assets.swapIn();
    // The store goes last: once it names the new design, the files have it.
    if (done) {
        done = site::SaveAccountAndPages(next, folders);
        if (!done)
            assets.undo();
    }
    if (!done)
        backup.restore();
    return done;
}

} // namespace generator
