// Times the region editor's two conversions on a region of about 50 KB of formatted text:
// the import (opening a region) and the clean export (OK), against a plain
// QTextDocument::toHtml of the same document.
#include "editor/clean_html_export.h"
#include "editor/region_editing.h"
#include "site/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const Folders folders{dir.path() + QStringLiteral("/"), AppDataDir(),
                          dir.path() + QStringLiteral("/store.ini")};
    QDir().mkpath(folders.WorkDir());
    const QString region = formattedRegion(50 * 1024);

    std::vector<double> imports, exports, cleanOnly, plain;
    for (int run = 0; run < Runs; ++run) {
        QTextDocument doc;
        QElapsedTimer timer;
        timer.start();
        ImportRegionHtml(doc, region, folders);
        imports.push_back(msSince(timer));
        timer.restart();
        const QString clean = ExportEditorHtml(doc, folders);
        exports.push_back(msSince(timer));
        timer.restart();
        const QString body = CleanHtml(doc);
        cleanOnly.push_back(msSince(timer));
        timer.restart();
        const QString qt = doc.toHtml();
        plain.push_back(msSince(timer));
        if (clean.isEmpty() || body.isEmpty() || qt.isEmpty())
            return 1;
    }
    std::printf("region of %lld characters, median of %d runs\n", qint64(region.size()), Runs);
    std::printf("import (open a region):   %8.2f ms\n", median(imports));
    std::printf("clean export (OK):        %8.2f ms\n", median(exports));
    std::printf("  of it the clean HTML:  %8.2f ms\n", median(cleanOnly));
    std::printf("QTextDocument::toHtml:    %8.2f ms\n", median(plain));
    std::printf("export / toHtml:          %8.2f\n", median(exports) / median(plain));
    return 0;
}
