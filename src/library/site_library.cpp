#include "library/site_library.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "library/site_switch.h"
#include "library/versions.h"
#include "site/settings_store.h"

#include <QFileInfo>
#include <utility>

namespace {

Result loadOpenSite(SiteState& state, const Folders& folders) {
    if (const Result readable = CheckSettingsStore(folders); !readable)
        return readable;
    SiteState loaded;
    LoadAccount(loaded, folders);
    LoadSite(loaded, folders);
    state = std::move(loaded);
    return Result::success();
}

} // namespace

QString OpenSiteCannotBeDeletedMessage() {
    return QStringLiteral("The open site cannot be deleted. Open another site first.");
}

Result OpenSite(SiteState& state, const Folders& folders, int n) {
    const LibraryLayout layout(folders);
    const int open = OpenSiteNumber(folders);
    if (n == open && n > 0)
        return Result::success();
    if (n <= 0 || !QFileInfo::exists(layout.siteInfo(n)) || !QFileInfo(layout.siteWork(n)).isDir())
        return Result::failure(NoSuchSiteMessage(n));
    const QString name = ReadInfo(layout.siteInfo(n), "Name");
    if (const Result kept = KeepSiteVersion(folders, QStringLiteral("Open Site %1").arg(name));
        !kept)
        return kept;
    if (const Result switched = SwitchToSite(folders, n); !switched)
        return switched;
    return loadOpenSite(state, folders);
}

Result DeleteSite(const Folders& folders, int n) {
    const LibraryLayout layout(folders);
    if (n > 0 && n == OpenSiteNumber(folders))
        return Result::failure(OpenSiteCannotBeDeletedMessage());
    if (n <= 0 || !QFileInfo::exists(layout.siteInfo(n)))
        return Result::failure(NoSuchSiteMessage(n));
    QString dir = layout.siteDir(n);
    dir.chop(1);
    return RemoveTree(dir, layout.trashDir);
}

Result CreateSiteInLibrary(SiteState& state, const Folders& folders, const QString& name,
                           const QString& what, const std::function<Result(SiteState&)>& make) {
    if (const Result kept = KeepSiteVersion(folders, what); !kept)
        return kept;
    int number = 0;
    if (const Result begun = BeginCreatingSite(folders, &number); !begun)
        return begun;
    SiteState next;
    next.Account = state.Account;
    Result made = make(next);
    if (!made) {
        AbandonCreatingSite(folders);
        return made;
    }
    if (const Result finished = FinishCreatingSite(folders, number, name); !finished)
        return finished;
    state = std::move(next);
    return Result::success();
}
