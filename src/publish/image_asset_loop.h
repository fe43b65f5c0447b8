#pragma once

#include <QString>
#include <functional>

namespace publish {

inline constexpr int ImageAssetLimit = 1000;

// Calls action for the pictures a published copy of the site needs besides its pages: the
// default picture "img.jpg" that new pages show, when text refers to it and it exists in
// workDir; then each "tavo_imgN.jpg" (N from 1 to ImageAssetLimit) that text refers to (after
// its first character) and that exists in workDir, by ascending N. A number no page shows and
// a missing file are passed over.
void ImageAssetLoop(const QString& text, const QString& workDir,
                    const std::function<void(const QString& imageName)>& action);

} // namespace publish
