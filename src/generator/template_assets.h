#pragma once

#include "generator/file_backup.h"
#include "site/folder_swap.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace generator {

// The chosen template's design files for WorkDir "bin/" and "preview/bin/". Each is built
// beside its folder (the folder's files as they are, its top-level files removed, then the
// template's "bin/" copied in without overwriting) and swapped in as a whole, so an operation
// that fails later can put the old design files back.
class TemplateAssets {
public:
    explicit TemplateAssets(const site::Folders& folders);

    [[nodiscard]] site::Result stage(const QString& templateFolder);
    // Both folders get their new files, or neither does.
    [[nodiscard]] site::Result swapIn();
    void undo();

private:
    site::FolderSwap work_;
    site::FolderSwap preview_;
};

// The end of an operation on the whole site that rewrote the page files kept in backup and
// staged the design files in assets: when the steps so far succeeded (done), the design files
// are swapped in and the account and page table of next stored in one write. Any failure puts
// the design and page files back and is returned.
site::Result FinishSiteChange(site::Result done, const site::SiteState& next,
                              const site::Folders& folders, TemplateAssets& assets,
                              const FileBackup& backup);

} // namespace generator
