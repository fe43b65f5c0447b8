#pragma once

#include <QString>

namespace site {

// Removes the 30 characters ~!@#$%^&*()_,./{}\|+=[];':"<>? and turns every space into "-".
// Everything else stays, so a cleaned name can never name a path outside its folder.
QString SanitiseSiteName(const QString& text);

} // namespace site
