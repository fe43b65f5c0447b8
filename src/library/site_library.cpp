/*
 * Opens, deletes and creates library sites, built on the version, switch and creation steps.
 * Opening and creating both keep the open site as a version first, then move sites between the
 * library and the working folder, and load state afresh. Creating runs the caller's builder
 * between BeginCreatingSite and FinishCreatingSite, and abandons the new site when the builder
 * fails.
 */
#include "library/site_library.h"

#include "library/file_tree.h"
#include "library/library_layout.h"
#include "library/site_switch.h"
#include "library/versions.h"
#include "site/settings_store.h"

#include <QFileInfo>
#include <utility>

namespace library {

namespace {

site::Result loadOpenSite(site::SiteState& state, const site::Folders& folders) {
    // A store that cannot be read fails here, before any loading; state is replaced only after the
    // new state is filled.
    if (const site::Result readable = site::CheckSettingsStore(folders); !readable)
        return readable;
    site::SiteState loaded;
    site::LoadAccount(loaded, folders);
    site::LoadSite(loaded, folders);
    state = std::move(loaded);
    return site::Result::success();
}

} // namespace

QString OpenSiteCannotBeDeletedMessage() {
    return QStringLiteral("The open site cannot be deleted. Open another site first.");
}

site::Result OpenSite(site::SiteState& state, const site::Folders& folders, int n) {
    const LibraryLayout layout(folders);
    const int open = OpenSiteNumber(folders);
    // The test n > 0 keeps 0, the number of no open site, from ever counting as already open.
    if (n == open && n > 0)
        return site::Result::success();
    // A stored site needs both its site.ini and its work folder.
    if (n <= 0 || !QFileInfo::exists(layout.siteInfo(n)) || !QFileInfo(layout.siteWork(n)).isDir())
        return site::Result::failure(NoSuchSiteMessage(n));
    const QString name = ReadInfo(layout.siteInfo(n), "Name");
    // The open site is kept as a version before the switch, so it can be brought back.
    if (const site::Result kept =
            KeepSiteVersion(folders, QStringLiteral("Open Site %1").arg(name));
        !kept)
        return kept;
    if (const site::Result switched = SwitchToSite(folders, n); !switched)
        return switched;
    return loadOpenSite(state, folders);
}

site::Result DeleteSite(const site::Folders& folders, int n) {
    const LibraryLayout layout(folders);
    // This test comes before the existence check, so the open site gets its own message.
    if (n > 0 && n == OpenSiteNumber(folders))
        return site::Result::failure(OpenSiteCannotBeDeletedMessage());
    if (n <= 0 || !QFileInfo::exists(layout.siteInfo(n)))
        return site::Result::failure(NoSuchSiteMessage(n));
    QString dir = layout.siteDir(n);
    // siteDir ends in a slash; the chop hands RemoveTree the folder itself, which goes through the
    // trash folder.
    dir.chop(1);
    return RemoveTree(dir, layout.trashDir);
}

site::Result CreateSiteInLibrary(site::SiteState& state, const site::Folders& folders,
                                 const QString& name, const QString& what,
                                 const std::function<site::Result(site::SiteState&)>& make) {
    if (const site::Result kept = KeepSiteVersion(folders, what); !kept)
        return kept;
    int number = 0;
    if (const site::Result begun = BeginCreatingSite(folders, &number); !begun)
        return begun;
    site::SiteState next;
    // Only the account passes from the earlier site to the new one.
    next.Account = state.Account;
    site::Result made = make(next);
    if (!made) {
        // The failure returned is the builder's; AbandonCreatingSite's own outcome is not looked
        // at.
        AbandonCreatingSite(folders);
        return made;
    }
    if (const site::Result finished = FinishCreatingSite(folders, number, name); !finished)
        return finished;
    // state is replaced only once the new site is finished.
    state = std::move(next);
    return site::Result::success();
}

} // namespace library
