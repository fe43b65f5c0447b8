// Times the site library: switching between two sites of 300 pages (goal: under 1 s), and
// keeping a version of a site of 1000 pages of which one page changed (goals: under 200 ms and
// under 1 MB of new disk).
#include "generator/edit_copies.h"
#include "generator/menus.h"
#include "generator/new_site.h"
#include "generator/template_library.h"
#include "library/site_library.h"
#include "library/versions.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

// Each figure is the median of this many runs.
constexpr int Runs = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A new site of pageCount pages, its menus regenerated and stored; it becomes the open site.
bool makeSite(site::SiteState& state, const site::Folders& folders, const QString& name,
              int pageCount) {
    // The site starts from template 0 with that template's own pages. The loop adds pages numbered
    // after them up to pageCount, so a template of 3 pages gets page-4 to page-300.
    if (!generator::CreateNewSite(state, folders, name, 0))
        return false;
    // Every added page and its preview is a copy of the template's index.html.
    const QString index = site::LoadTextFile(generator::SelectedTemplateFolder(state, folders) +
                                             QStringLiteral("index.html"));
    for (int i = state.pageCount() + 1; i <= pageCount; ++i) {
        const QString file = QStringLiteral("page-%1").arg(i);
        int slot = 0;
        if (!site::AppendPage(state, file, &slot))
            return false;
        site::TSitePage& page = state.Pages[slot];
        // The slot is reset to a default record first, so it holds only the fields set below.
        page = site::TSitePage{};
        page.FileName = file;
        page.Label_ = QStringLiteral("Page %1").arg(i);
        page.ShowInMenu = true;
        // The bulk writes use deferred sync; both the page file and its preview must be written,
        // or the site is not made.
        if (!site::SaveTextFile(index, generator::PageFilePath(folders, file),
                                site::WriteSync::Deferred) ||
            !site::SaveTextFile(index, generator::PreviewFilePath(folders, file),
                                site::WriteSync::Deferred))
            return false;
    }
    // Menus are regenerated once, after all pages exist, and account and pages are then saved
    // together.
    return generator::RegenerateMenus(state, folders) && site::SaveAccountAndPages(state, folders);
}

// The disk the folder takes: every inode once, folders included.
qint64 diskBytes(const QString& folder) {
    // Each inode is counted once, so files that are hard links to one another add their size only
    // once. lstat counts a symlink as itself, and entries that cannot be statted are skipped.
    QSet<quint64> seen;
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(it.filePath()).constData(), &st) != 0)
            continue;
        if (seen.contains(quint64(st.st_ino)))
            continue;
        seen.insert(quint64(st.st_ino));
        // st_blocks times 512 is the space allocated on disk, not the file length.
        bytes += qint64(st.st_blocks) * 512;
    }
    return bytes;
}

site::Folders scratchFolders(const QTemporaryDir& dir) {
    return site::Folders{dir.path() + QStringLiteral("/data/"), site::AppDataDir(),
                         dir.path() + QStringLiteral("/config/store.ini")};
}

// Two sites of 300 pages are made. The runs alternate opening 1 and 2 (run 0 opens 1, run 1 opens
// 2), so each run is a switch.
bool measureSwitch() {
    QTemporaryDir dir;
    const site::Folders folders = scratchFolders(dir);
    site::SiteState state;
    if (!makeSite(state, folders, QStringLiteral("Alpha"), 300) ||
        !makeSite(state, folders, QStringLiteral("Beta"), 300))
        return false;
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!library::OpenSite(state, folders, run % 2 ? 2 : 1))
            return false;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("switch between two sites of 300 pages  %8.1f ms (median of %d)  goal 1000 ms\n",
                median(times), Runs);
    return true;
}

bool measureVersion() {
    QTemporaryDir dir;
    const site::Folders folders = scratchFolders(dir);
    site::SiteState state;
    if (!makeSite(state, folders, QStringLiteral("Big"), 1000))
        return false;
    // One version is kept before timing, so every timed run keeps a version that follows an
    // earlier one.
    if (!library::KeepSiteVersion(folders, QStringLiteral("Before")))
        return false;
    std::vector<double> times;
    std::vector<double> disk;
    for (int run = 0; run < Runs; ++run) {
        const QString page = generator::PageFilePath(folders, QStringLiteral("page-500"));
        // Each run appends a paragraph to page-500, so exactly one page differs from the version
        // before.
        if (!site::SaveTextFile(site::LoadTextFile(page) + QStringLiteral("<p>run %1</p>").arg(run),
                                page))
            return false;
        // Disk is measured over the whole temporary directory before and after, so the difference,
        // in KB, counts whatever the version added anywhere.
        const qint64 before = diskBytes(dir.path());
        QElapsedTimer timer;
        timer.start();
        if (!library::KeepSiteVersion(folders, QStringLiteral("Run %1").arg(run)))
            return false;
        times.push_back(timer.nsecsElapsed() / 1e6);
        disk.push_back(double(diskBytes(dir.path()) - before) / 1024.0);
    }
    std::printf("version of a site of 1000 pages, one changed  %8.1f ms  %8.1f KB new disk "
                "(medians of %d)  goals 200 ms, 1024 KB\n",
                median(times), median(disk), Runs);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // measureVersion runs only if measureSwitch succeeded; either failure prints the same message.
    if (!measureSwitch() || !measureVersion()) {
        std::fprintf(stderr, "the sites could not be made\n");
        return 1;
    }
    return 0;
}
