// The settings store as any file may hold it (a backup carries one): the store reader, the
// account and the page table loaded from it, and a save of what was read.
#include "fuzz_input.h"

#include "site/folders.h"
#include "site/settings_store.h"
#include "site/site_state.h"
#include "site/store_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const site::Folders& scratchFolders() {
    static QTemporaryDir dir;
    static const site::Folders folders{dir.path() + QStringLiteral("/temp/"),
                                       dir.path() + QStringLiteral("/data/"),
                                       dir.path() + QStringLiteral("/store.ini")};
    return folders;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartCoreApplication();
    const site::Folders& folders = scratchFolders();
    {
        QFile file(folders.settingsFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            FuzzFailure("the scratch store cannot be written", folders.settingsFile);
        file.write(FuzzBytes(data, size));
    }

    const site::StoreFile store(folders.settingsFile);
    for (const char* name : {"PageCount", "UnixName", "Page_FileName_1", "FTPPort"})
        (void)store.read(name);
    (void)store.bytesWithout([](std::string_view name) { return name.starts_with("Page_"); });
    (void)site::DecodeStoreValue(std::string_view(reinterpret_cast<const char*>(data), size));

    site::SiteState state;
    (void)site::CheckSettingsStore(folders);
    site::LoadAccount(state, folders);
    if (site::LoadSite(state, folders))
        (void)site::SaveAccountAndPages(state, folders);
    return 0;
}
