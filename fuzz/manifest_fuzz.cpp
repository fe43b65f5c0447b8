// The publish manifest as the server holds it, where anyone with the account can change it:
// read without harm, and what is accepted names only files inside the target folder and is
// written back the same.
#include "fuzz_input.h"

#include "publish/publish_manifest.h"

#include <QDir>

namespace {

// Checked apart from the reader's own test: a relative path that stays below its folder.
bool insideFolder(const QString& path) {
    return !path.isEmpty() && !path.startsWith(u'/') && QDir::cleanPath(path) == path &&
           path != QLatin1String("..") && !path.startsWith(QLatin1String("../"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<publish::PublishManifest> manifest =
        publish::ReadPublishManifest(FuzzBytes(data, size));
    if (!manifest)
        return 0;
    for (auto entry = manifest->cbegin(); entry != manifest->cend(); ++entry)
        if (!publish::IsSiteFilePath(entry.key()) || !insideFolder(entry.key()) ||
            entry.value().size < 0)
            FuzzFailure("the manifest accepts an entry outside the target folder", entry.key());
    if (publish::ReadPublishManifest(publish::PublishManifestBytes(*manifest)) != manifest)
        FuzzFailure("the manifest does not read back as written", QString());
    return 0;
}
