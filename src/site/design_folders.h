#pragma once

#include "site/folders.h"
#include "site/site_state.h"

#include <QList>
#include <QString>

namespace site {

class StoreFile;

// Design templates live in AppDataDir "templates/1/" ... "templates/150/"; a folder counts
// exactly when it holds "index.html". The program never writes into them.
inline constexpr int HighestTemplateFolder = 150;

// The folder numbers of the installed templates, ascending: the gallery order. A template's
// 0-based position in this list is its gallery index.
QList<int> TemplateFolderNumbers(const Folders& folders);

// AppDataDir "templates/" n "/".
QString TemplateFolder(const Folders& folders, int folderNumber);

// The gallery index alone names another design once a folder before it is added to or removed
// from the installation, so the store keeps the folder number of the site's design too
// ("TemplateFolder"). These give that number: the one stored, or, for a store from before it was
// kept, the folder at the stored gallery index; 0 when no installed folder is known.
int StoredTemplateFolder(const StoreFile& store, const Folders& folders);
int SiteTemplateFolder(const SiteState& state, const Folders& folders);

// After the gallery index is loaded: the site's stored folder number takes the gallery index
// of that folder, or, when the installation no longer has it, marks the design as missing.
void ResolveStoredTemplateFolder(const StoreFile& store, const Folders& folders, SiteState& state);

} // namespace site
