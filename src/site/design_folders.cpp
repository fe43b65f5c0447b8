/*
 * Maps design templates between folder numbers under the data folder and gallery indexes. A
 * gallery index is a position in the ascending list of numbered folders that hold index.html. The
 * store's TemplateFolder value is preferred, and SelectedTemplateIndex is used only when no valid
 * folder number is stored. ResolveStoredTemplateFolder turns a stored number into a gallery index,
 * or records it as missing when that folder is not installed.
 */
#include "site/design_folders.h"

#include "site/store_file.h"
#include "site/text_utils.h"

#include <QFileInfo>

namespace site {

namespace {

// A stored folder number, or 0 for a value that is none.
int folderNumber(const QString& text) {
    // At most three characters, and the number must lie in 1 to 150: "42" gives 42, while "0",
    // "151" and "1000" give 0.
    if (!IsAllDigits(text) || text.size() > 3)
        return 0;
    const int n = text.toInt();
    return n >= 1 && n <= HighestTemplateFolder ? n : 0;
}

} // namespace

QString TemplateFolder(const Folders& folders, int folderNumber) {
    return folders.appDataDir + QStringLiteral("templates/%1/").arg(folderNumber);
}

QList<int> TemplateFolderNumbers(const Folders& folders) {
    QList<int> numbers;
    // Probes all 150 possible folders on every call, so the list always reflects the disk as it is
    // now.
    for (int n = 1; n <= HighestTemplateFolder; ++n)
        if (QFileInfo::exists(TemplateFolder(folders, n) + QStringLiteral("index.html")))
            numbers.append(n);
    return numbers;
}

int StoredTemplateFolder(const StoreFile& store, const Folders& folders) {
    if (const int n = folderNumber(store.read("TemplateFolder")))
        return n;
    const QString index = store.read("SelectedTemplateIndex");
    if (!IsAllDigits(index) || index.size() > 3)
        return 0;
    // value() gives 0 for an index past the end; for example, index 2 with folders 3, 7 and 9
    // installed gives 9.
    return TemplateFolderNumbers(folders).value(index.toInt(), 0);
}

int SiteTemplateFolder(const SiteState& state, const Folders& folders) {
    if (state.MissingTemplateFolder > 0)
        return state.MissingTemplateFolder;
    return TemplateFolderNumbers(folders).value(state.SelectedTemplateIndex, 0);
}

void ResolveStoredTemplateFolder(const StoreFile& store, const Folders& folders, SiteState& state) {
    state.MissingTemplateFolder = 0;
    const int n = folderNumber(store.read("TemplateFolder"));
    if (n == 0)
        return; // a store from before the folder was kept: the gallery index alone
    // For example, a stored 7 with folders 3, 7 and 9 installed gives index 1; if 7 is not
    // installed, the loaded index stays and 7 is marked missing.
    const qsizetype k = TemplateFolderNumbers(folders).indexOf(n);
    if (k >= 0)
        state.SelectedTemplateIndex = int(k);
    else
        state.MissingTemplateFolder = n;
}

} // namespace site
