#pragma once

#include "site/result.h"

#include <QString>

namespace site {

// Replaces a folder as a whole: the new contents are built beside it in a staging folder and
// swapped in with two renames, so a failure before the swap, or an undo after it, leaves the
// folder exactly as it was. Staging and old folders are removed when the swap is dropped.
class FolderSwap {
public:
    explicit FolderSwap(const QString& target); // with or without a trailing "/"
    ~FolderSwap();
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;

    // The folder to build the new contents in, with a trailing "/".
    QString staging() const { return staging_ + QLatin1Char('/'); }
    // Makes the staging folder, empty, or a copy of the target when copyTarget is set.
    [[nodiscard]] Result prepare(bool copyTarget);
    // The target becomes the staging folder's contents; the old contents are kept aside.
    [[nodiscard]] Result swapIn();
    // After swapIn: puts the old contents back.
    void undo();

private:
    QString target_;
    QString staging_;
    QString old_;
    bool swapped_ = false;
};

} // namespace site
