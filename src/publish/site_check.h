#pragma once

#include "publish/check_finding.h"
#include "site/folders.h"
#include "site/site_state.h"

#include <QList>

namespace publish {

inline constexpr qint64 LargePictureBytes = 1024 * 1024;
// About as much of a title as search results show.
inline constexpr int LongestTitle = 60;

// Checks every page file in page order, reading only. Links name pages exactly, as a web
// server does.
QList<CheckFinding> CheckSite(const site::SiteState& state, const site::Folders& folders);

} // namespace publish
