#pragma once

#include <QString>

namespace editor {

// The name a picture from the computer or the web gets in the working folder: only the last
// part of its path, blanks (and characters with a meaning in an address) as "_", no "..", no
// leading dot, the query and fragment of an address dropped, and the extension kept only for a
// picture format. Empty when nothing of a name is left; a name of the editor's own "tavo_img" files
// is set apart with a prefix, so a picture brought in never replaces one that other regions show.
QString SafePictureName(const QString& source, bool fromWeb);

} // namespace editor
