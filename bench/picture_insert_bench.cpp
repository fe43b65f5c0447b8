// Times inserting a 12-megapixel photo into a region (copy, read, scale to 1600 pixels) and
// exporting the region (the picture written as a tavo_img file), and compares the written
// file's size with the original's. Goals: insert under 1 s, the written file no larger.
#include "editor/picture_insertion.h"
#include "editor/region_editing.h"
#include "site/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// With five runs the median is the third of the sorted values, a time that was really measured.
constexpr int Runs = 5;

// Sorts a copy; with an even count it returns the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Nanoseconds to milliseconds, e.g. 1,500,000 ns gives 1.5 ms.
double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// A 4000 x 3000 picture with gradients and grain, so it compresses like a photo.
QImage photoLikePicture() {
    // 4000 x 3000 is 12 million pixels, the size the report prints.
    QImage picture(4000, 3000, QImage::Format_RGB32);
    // A fixed seed, so each run makes the same picture.
    QRandomGenerator random(12);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // bounded(24) gives 0 to 23, so the grain runs from -12 to 11.
            const int grain = int(random.bounded(24u)) - 12;
            // Red rises across the width and green down the height; blue alternates between 90 and
            // 170 in 50-pixel squares. qBound keeps each channel within 0 to 255.
            line[x] =
                qRgb(qBound(0, x * 255 / 4000 + grain, 255), qBound(0, y * 255 / 3000 + grain, 255),
                     qBound(0, ((x / 50 + y / 50) % 2) * 80 + 90 + grain, 255));
        }
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString original = dir.path() + QStringLiteral("/camera photo.jpg");
    if (!photoLikePicture().save(original, "JPEG", 92)) {
        std::fprintf(stderr, "could not write the test photo\n");
        return 1;
    }
    const qint64 originalBytes = QFileInfo(original).size();

    std::vector<double> inserts, exports;
    qint64 writtenBytes = 0;
    QSize writtenSize;
    for (int run = 0; run < Runs; ++run) {
        // Each run works in its own fresh folder, where the written picture is looked up below as
        // tavo_img1.jpg.
        const QString temp = dir.path() + QStringLiteral("/run%1/").arg(run);
        const site::Folders folders{temp, site::AppDataDir(), temp + QStringLiteral("store.ini")};
        QDir().mkpath(folders.WorkDir());
        QTextDocument doc;
        editor::ImportRegionHtml(doc, QStringLiteral("<p>Our shop</p>"), folders);
        QTextCursor caret(&doc);
        caret.movePosition(QTextCursor::End);
        editor::PictureChoice choice;
        choice.source = original;
        choice.altText = QStringLiteral("Our shop");

        QElapsedTimer timer;
        timer.start();
        // Only the insert is inside this timing; the document and the caret are set up before it
        // starts.
        if (!editor::InsertPictureChoice(caret, choice, folders)) {
            std::fprintf(stderr, "the photo could not be inserted\n");
            return 1;
        }
        inserts.push_back(msSince(timer));

        timer.restart();
        const QString html = editor::ExportEditorHtml(doc, folders);
        exports.push_back(msSince(timer));

        const QString written = folders.WorkDir() + QStringLiteral("tavo_img1.jpg");
        // Only the last run's file is kept for the report; every run inserts the same photo.
        writtenBytes = QFileInfo(written).size();
        writtenSize = QImage(written).size();
    }

    std::printf("picture insert (12-megapixel JPEG, %d runs, median)\n", Runs);
    std::printf("  insert: %.1f ms (goal < 1000 ms)\n", median(inserts));
    std::printf("  export: %.1f ms\n", median(exports));
    std::printf("  original: %lld bytes, 4000 x 3000\n", static_cast<long long>(originalBytes));
    std::printf("  written:  %lld bytes, %d x %d (%.1f %% of the original; goal <= 100 %%)\n",
                static_cast<long long>(writtenBytes), writtenSize.width(), writtenSize.height(),
                100.0 * double(writtenBytes) / double(originalBytes));
    return 0;
}
