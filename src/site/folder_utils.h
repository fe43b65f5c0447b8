#pragma once

#include "site/result.h"

#include <QString>

namespace site {

// Copies source into target recursively, creating target (one level) when missing. Files the
// target already has are left as they are. Goes on past an entry that cannot be copied and
// reports the first one.
Result CopyFolder(const QString& source, const QString& target);

// Deletes the files directly inside folder; sub-folders and their contents stay. Goes on past
// a file that cannot be deleted and reports the first one.
Result ClearFolder(const QString& folder);

} // namespace site
