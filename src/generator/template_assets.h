#pragma once

#include "site/folder_swap.h"
#include "site/folders.h"
#include "site/result.h"

// The chosen template's design files for WorkDir "bin/" and "preview/bin/". Each is built
// beside its folder (the folder's files as they are, its top-level files removed, then the
// template's "bin/" copied in without overwriting) and swapped in as a whole, so an operation
// that fails later can put the old design files back.
class TemplateAssets {
public:
    explicit TemplateAssets(const Folders& folders);

    [[nodiscard]] Result stage(const QString& templateFolder);
    // Both folders get their new files, or neither does.
    [[nodiscard]] Result swapIn();
    void undo();

private:
    FolderSwap work_;
    FolderSwap preview_;
};
