// Times RegenerateMenus after a page moved, on sites of 10, 100 and 1000 pages made from the
// first bundled design, against the floor of just writing the same final page files.
#include "generator/edit_copies.h"
#include "generator/menus.h"
#include "generator/template_library.h"
#include "site/folders.h"
#include "site/page_table.h"
#include "site/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// With three runs the median is the second of the sorted times.
constexpr int Runs = 3;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every page starts as a copy of the selected design's index.html; the first is named index,
// labelled Home and marked as the home page.
site::SiteState makeSite(const site::Folders& folders, int pageCount) {
    site::SiteState state;
    const QString index =
        generator::SelectedTemplateFolder(state, folders) + QStringLiteral("index.html");
    for (int i = 0; i < pageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("index") : QStringLiteral("page-%1").arg(i);
        int slot = 0;
        (void)site::AppendPage(state, name, &slot);
        site::TSitePage& page = state.Pages[slot];
        page.FileName = name;
        page.Label_ = i == 0 ? QStringLiteral("Home") : QStringLiteral("Page %1").arg(i);
        page.ShowInMenu = true;
        page.IsHomePage = i == 0;
        QFile::copy(index, generator::PageFilePath(folders, name));
    }
    return state;
}

void measure(int pageCount) {
    QTemporaryDir dir;
    site::Folders folders{dir.path() + QStringLiteral("/"), site::AppDataDir(),
                          dir.path() + QStringLiteral("/store.ini")};
    QDir().mkpath(folders.PreviewDir());
    site::SiteState state = makeSite(folders, pageCount);
    (void)generator::RegenerateMenus(state, folders); // the sample menus become the site's menus

    std::vector<double> regenerate;
    generator::MenuRunStats stats;
    for (int run = 0; run < Runs; ++run) {
        // As a drop does: the last page moved to the second place, so every menu changes.
        site::MovePage(state, pageCount - 1, 1);
        // Reset before each run, so the counts printed are those of the last run.
        stats = {};
        QElapsedTimer timer;
        timer.start();
        if (const site::Result r = generator::RegenerateMenus(state, folders, &stats); !r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.message));
            return;
        }
        regenerate.push_back(timer.nsecsElapsed() / 1e6);
    }

    // Read after the runs, these texts are the page files as the last regenerate left them, in
    // PageSelector order.
    std::vector<QString> texts;
    for (int i = 0; i < pageCount; ++i)
        texts.push_back(
            site::LoadTextFile(generator::PageFilePath(folders, state.PageSelector.at(i))));
    std::vector<double> floor;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The floor writes the same final texts with deferred sync and does no menu work, so the
        // ratio shows what regenerating costs beyond writing.
        for (int i = 0; i < pageCount; ++i)
            (void)site::SaveTextFile(texts[i],
                                     generator::PageFilePath(folders, state.PageSelector.at(i)),
                                     site::WriteSync::Deferred);
        floor.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double t = median(regenerate);
    const double f = median(floor);
    std::printf("%5d pages  regenerate %9.1f ms  model files read %d  bytes written %11lld  "
                "write floor %9.1f ms  ratio %.2f\n",
                pageCount, t, stats.modelFilesRead, static_cast<long long>(stats.bytesWritten), f,
                t / f);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only the application data folder is given, which is enough to list the installed design
    // templates; with none installed the bench exits with 1.
    if (site::TemplateFolderNumbers(site::Folders{QString(), site::AppDataDir(), QString()})
            .isEmpty()) {
        std::fprintf(stderr, "no design template installed in %s\n",
                     qPrintable(site::AppDataDir()));
        return 1;
    }
    for (const int n : {10, 100, 1000})
        measure(n);
    return 0;
}
