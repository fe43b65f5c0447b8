#include "generator/template_assets.h"

#include "site/folder_utils.h"
#include "site/settings_store.h"

#include <QDir>

TemplateAssets::TemplateAssets(const Folders& folders)
    : work_(folders.WorkDir() + QStringLiteral("bin")),
      preview_(folders.PreviewDir() + QStringLiteral("bin")) {}

Result TemplateAssets::stage(const QString& templateFolder) {
    const QString source = templateFolder + QStringLiteral("bin/");
    for (FolderSwap* swap : {&work_, &preview_}) {
        Result staged = swap->prepare(true);
        if (staged)
            staged = ClearFolder(swap->staging());
        if (staged)
            staged = CopyFolder(source, swap->staging());
        if (!staged)
            return staged;
    }
    return Result::success();
}

Result TemplateAssets::swapIn() {
    if (const Result work = work_.swapIn(); !work)
        return work;
    if (const Result preview = preview_.swapIn(); !preview) {
        work_.undo();
        return preview;
    }
    return Result::success();
}

void TemplateAssets::undo() {
    preview_.undo();
    work_.undo();
}

Result FinishSiteChange(Result done, const SiteState& next, const Folders& folders,
                        TemplateAssets& assets, const FileBackup& backup) {
    if (done)
        done = assets.swapIn();
    // The store goes last: once it names the new design, the files have it.
    if (done) {
        done = SaveAccountAndPages(next, folders);
        if (!done)
            assets.undo();
    }
    if (!done)
        backup.restore();
    return done;
}
