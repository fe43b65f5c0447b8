// Times the region editor's two conversions on a region of about 50 KB of formatted text:
// the import (opening a region) and the clean export (OK), against a plain
// QTextDocument::toHtml of the same document. In a build with the window it also times the
// whole cycle in the page editor: from the click that opens the region until the editor shows
// it, and from OK until the edit view has reloaded the page and fitted itself to it.
#include "editor/region_editing.h"
#include "editor/richtext/clean_html_export.h"
#include "site/folders.h"

#ifdef TAVO_BENCH_WITH_WINDOW
#include "editor/ui/edit_view.h"
#include "generator/edit_copies.h"
#include "shell/main_window.h"
#include "shell/site_screens.h"
#include "shell/startup.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "ui/component_names.h"
#include "ui/image_button.h"

#include <QApplication>
#include <functional>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each measurement is taken this many times and the median is reported, so one unusually slow or
// fast run does not move the result; with 5 values the median is the third after sorting.
constexpr int Runs = 5;

// Takes the samples by value, so sorting leaves the caller's vector untouched. It picks element
// size/2, which for an even count is the upper of the two middle values; the vector must not be
// empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Repeats one block (a heading, a paragraph with bold, italic, a link, a coloured span and an
// entity, then a two-item list) until the length reaches bytes. The length is tested before each
// block, so the result overshoots by up to one block. size() counts UTF-16 characters, not bytes.
// Sections are numbered from 0, so each heading and link target differs.
QString formattedRegion(int bytes) {
    QString html;
    for (int i = 0; html.size() < bytes; ++i) {
        html += QStringLiteral("<h2>Section %1</h2>\r\n").arg(i);
        html += QStringLiteral("<p>Plain text with <strong>bold words</strong>, <em>italic "
                               "ones</em>, <a href=\"page-%1.html\">a link</a> and <span "
                               "style=\"color:#c00000\">a coloured phrase</span> &amp; more.</p>"
                               "\r\n")
                    .arg(i);
        html += QStringLiteral("<ul>\r\n<li>First point</li>\r\n<li>Second <u>point</u></li>"
                               "\r\n</ul>\r\n");
    }
    return html;
}

// nsecsElapsed divided by 1e6 keeps fractional milliseconds, which elapsed() would cut to whole
// ones.
double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

#ifdef TAVO_BENCH_WITH_WINDOW
// Runs the event loop in slices of at most 5 ms until condition holds, so queued work can happen
// in between. The condition is checked before the clock, so an already-true condition returns at
// once; false comes only after more than timeoutMs has passed.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The page editor of a site whose home page holds region as region 1: each run opens the
// region as a click on its frame does and presses OK.
bool timeEditorCycle(const QString& region, std::vector<double>& opens,
                     std::vector<double>& reloads) {
    QTemporaryDir home;
    // The XDG variables are set before Folders::fromEnvironment is called, so folders based on
    // them lie under the temporary home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    const site::Folders folders = site::Folders::fromEnvironment();
    QDir().mkpath(folders.WorkDir());
    site::SiteState stored;
    stored.Account.UnixName = QStringLiteral("bench");
    // The stored site has one page, index, whose file wraps region in the div tavodiv1 and its
    // closing marker comment. Any failed write or save ends the cycle with false.
    if (!site::AppendPage(stored, QStringLiteral("index")) ||
        !site::SaveTextFile(
            QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>Home</title></head>"
                           "<body>\r\n<div id=\"tavodiv1\">") +
                region + QStringLiteral("</div><!-- tavodiv1 -->\r\n</body></html>"),
            generator::PageFilePath(folders, QStringLiteral("index"))) ||
        !site::SaveAccount(stored, folders) || !site::SavePages(stored, folders))
        return false;

    // The windows get a fresh, empty state; stored is not passed on.
    site::SiteState state;
    ProgramWindows windows = CreateProgramWindows(state, folders, {}, InstallSiteScreens);
    TForm1& form = *windows.form1;
    form.resize(1200, 800);
    form.show();
    auto* editor = form.findChild<EditView*>();
    auto* ok = form.findChild<ImageButton*>(component::Image43);
    // The editor screen is entered and the page opened before the loop, and the initial load is
    // waited out, so no timed run includes it.
    form.EnterScreen(EditorScreen);
    if (!editor || !ok || !editor->OpenPage(QStringLiteral("index")) ||
        !waitFor([&] { return editor->pageShown(); }))
        return false;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        editor->OpenRegion(1);
        // OpenRegion is timed as a synchronous call: the overlay must already be shown when it
        // returns, or the cycle fails instead of waiting.
        if (!form.overlayShown())
            return false;
        opens.push_back(msSince(timer));
        timer.restart();
        // Emitting clicked runs the OK button's handlers directly, without a mouse event; the
        // reload time runs until pageShown reports true.
        emit ok->clicked();
        if (!waitFor([&] { return editor->pageShown(); }))
            return false;
        reloads.push_back(msSince(timer));
    }
    return true;
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef TAVO_BENCH_WITH_WINDOW
    // The embedded browser's sandbox cannot run as root; no display is needed.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The offscreen platform is chosen only when the caller has not named one, so a real display
    // can still be used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Shared OpenGL contexts must be requested before the application object exists when the
    // embedded browser is used.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    // The conversions get Folders of their own: a working folder and store.ini under a temporary
    // directory, plus the app data dir.
    QTemporaryDir dir;
    const site::Folders folders{dir.path() + QStringLiteral("/"), site::AppDataDir(),
                                dir.path() + QStringLiteral("/store.ini")};
    QDir().mkpath(folders.WorkDir());
    const QString region = formattedRegion(50 * 1024);

    std::vector<double> imports, exports, cleanOnly, plain;
    for (int run = 0; run < Runs; ++run) {
        // A new document each run, so every import starts from an empty document.
        QTextDocument doc;
        QElapsedTimer timer;
        timer.start();
        editor::ImportRegionHtml(doc, region, folders);
        imports.push_back(msSince(timer));
        timer.restart();
        // The whole export is timed first, then CleanHtml alone on the same document; the printout
        // shows the second as part of the first.
        const QString clean = editor::ExportEditorHtml(doc, folders);
        exports.push_back(msSince(timer));
        timer.restart();
        const QString body = editor::CleanHtml(doc);
        cleanOnly.push_back(msSince(timer));
        timer.restart();
        const QString qt = doc.toHtml();
        plain.push_back(msSince(timer));
        // An empty result from any of the three conversions exits with 1 before any time is
        // printed.
        if (clean.isEmpty() || body.isEmpty() || qt.isEmpty())
            return 1;
    }
    std::printf("region of %lld characters, median of %d runs\n", qint64(region.size()), Runs);
    std::printf("import (open a region):   %8.2f ms\n", median(imports));
    std::printf("clean export (OK):        %8.2f ms\n", median(exports));
    std::printf("  of it the clean HTML:  %8.2f ms\n", median(cleanOnly));
    std::printf("QTextDocument::toHtml:    %8.2f ms\n", median(plain));
    // A ratio of medians: an export of 12 ms against toHtml at 4 ms prints 3.00.
    std::printf("export / toHtml:          %8.2f\n", median(exports) / median(plain));
#ifdef TAVO_BENCH_WITH_WINDOW
    std::vector<double> opens, reloads;
    // The window cycle runs after the conversion results are printed, so those still appear when
    // the cycle fails.
    if (!timeEditorCycle(region, opens, reloads)) {
        std::printf("the page editor did not go through the cycle\n");
        return 1;
    }
    std::printf("page editor, click until the region is open: %8.2f ms (goal < 100)\n",
                median(opens));
    std::printf("page editor, OK until the view has reloaded: %8.2f ms (goal < 300)\n",
                median(reloads));
#endif
    return 0;
}
