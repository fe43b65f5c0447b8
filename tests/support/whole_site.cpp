/*
 * Test helpers that build large sites and check that the stored state holds together. MakeBigSite
 * creates a site, adds pages up to pageCount whose files are copies of the template's index.html,
 * then regenerates the menus and saves. ExpectOpenSiteWhole reloads the store and checks the page
 * files, sampled menus and leftover temporary files. ExpectStoredSitesWhole checks the library's
 * other sites, and FolderBytes snapshots a folder for comparison.
 */
#include "support/whole_site.h"

#include "generator/edit_copies.h"
#include "generator/menus.h"
#include "generator/new_site.h"
#include "generator/template_library.h"
#include "library/library_layout.h"
#include "site/atomic_file.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/store_file.h"
#include "site/text_file.h"
#include "support/menu_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

void MakeBigSite(const TempHome& home, int pageCount) {
    site::SiteState state;
    const site::Folders& folders = home.folders();
    // A failed ASSERT returns only from this helper, not from the calling test.
    ASSERT_TRUE(generator::CreateNewSite(state, folders, QStringLiteral("Big"), 0));
    const QString index = site::LoadTextFile(generator::SelectedTemplateFolder(state, folders) +
                                             QStringLiteral("index.html"));
    // Numbering continues after the new site's own pages: with 3 pages and pageCount 5, it adds
    // page-4 and page-5. If pageCount is not above the current count, no pages are added.
    for (int i = state.pageCount() + 1; i <= pageCount; ++i) {
        const QString name = QStringLiteral("page-%1").arg(i);
        int slot = 0;
        ASSERT_TRUE(site::AppendPage(state, name, &slot));
        site::TSitePage& page = state.Pages[slot];
        page = site::TSitePage{};
        page.FileName = name;
        page.Label_ = QStringLiteral("Page %1").arg(i);
        page.ShowInMenu = true;
        // Each added page starts as the template's index.html. Its menu is filled in by
        // RegenerateMenus below.
        ASSERT_TRUE(site::SaveTextFile(index, generator::PageFilePath(folders, name),
                                       site::WriteSync::Deferred));
    }
    ASSERT_TRUE(generator::RegenerateMenus(state, folders));
    ASSERT_TRUE(site::SaveAccountAndPages(state, folders));
}

void ExpectOpenSiteWhole(const TempHome& home, int sampleEvery) {
    const site::Folders& folders = home.folders();
    ASSERT_TRUE(site::CheckSettingsStore(folders));
    const site::SiteState state = StoredSite(home);
    for (const QString& name : state.PageSelector)
        ASSERT_TRUE(QFileInfo::exists(generator::PageFilePath(folders, name))) << name;
    const QString model = site::LoadTextFile(generator::SelectedTemplateFolder(state, folders) +
                                             QStringLiteral("index.html"));
    // Only every sampleEvery-th page's menu is read. For example, sampleEvery 10 over 25 pages
    // reads pages 0, 10 and 20.
    for (int p = 0; p < state.pageCount(); p += sampleEvery) {
        const QList<MenuLink> menu = ReadMainMenu(
            site::LoadTextFile(generator::PageFilePath(folders, state.PageSelector[p])), model);
        // Every menu must list every page in table order. A page hidden from the menu still has an
        // item, and its label must be empty.
        ASSERT_EQ(menu.size(), state.pageCount()) << "menu of " << state.PageSelector[p];
        for (int r = 0; r < state.pageCount(); ++r) {
            const site::TSitePage& page = state.Pages[r];
            // A new site keeps the design's sample links until its first page operation.
            QString target = menu[r].target;
            if (target == QLatin1String("./"))
                target = QStringLiteral("index.html");
            // For example, a link to "about-us.php" is compared as "about-us.html".
            if (target.endsWith(QLatin1String(".php")))
                target = target.chopped(4) + QStringLiteral(".html");
            ASSERT_EQ(target, page.FileName + QStringLiteral(".html"))
                << "menu of " << state.PageSelector[p];
            ASSERT_EQ(menu[r].label, page.ShowInMenu ? page.Label_ : QString())
                << "menu of " << state.PageSelector[p] << ", item " << r;
        }
    }
    // Any name under the user's data folder that marks an interrupted write counts as left behind:
    // a temporary name, ".new" or ".old".
    QDirIterator it(home.path() + QStringLiteral("/data"),
                    QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        ASSERT_FALSE(site::IsTemporaryFileName(name) || name.endsWith(QLatin1String(".new")) ||
                     name.endsWith(QLatin1String(".old")))
            << "left behind: " << it.filePath();
    }
}

void ExpectStoredSitesWhole(const TempHome& home) {
    const library::LibraryLayout layout(home.folders());
    const QStringList sites =
        QDir(layout.root + QStringLiteral("sites")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& n : sites) {
        // Folder names are site numbers; toInt() reads a non-numeric name as 0.
        const QString store = layout.siteStore(n.toInt());
        if (!QFileInfo::exists(store))
            continue; // the open site
        const site::StoreFile values(store);
        ASSERT_TRUE(values.readResult()) << store;
        // The loop runs from index 0 through PageCount inclusive. Each page's file must exist in
        // that site's work folder as its name plus ".html".
        const int last = values.read("PageCount").toInt();
        for (int i = 0; i <= last; ++i) {
            const QString file =
                values.read(QStringLiteral("Page_FileName_%1").arg(i).toStdString());
            ASSERT_TRUE(QFileInfo::exists(layout.siteWork(n.toInt()) + QLatin1Char('/') + file +
                                          QStringLiteral(".html")))
                << "site " << n << " page " << file;
        }
    }
}

// Maps each file's path, relative to folder, to its bytes, hidden files included. Files that
// cannot be opened are left out. QMap keeps its keys sorted, so two snapshots compare directly.
QMap<QString, QByteArray> FolderBytes(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile file(it.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.insert(root.relativeFilePath(it.filePath()), file.readAll());
    }
    return files;
}
