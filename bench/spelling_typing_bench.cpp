// Times typing 200 characters into the region editor's text field holding a region of about
// 20 KB, with spell checking on (the installed en_US dictionary and the marks of the text in
// sight) against off, each key handled to the end as the window handles it; and, apart, one
// marking of the text in sight, which runs on the pause after typing.
#include "editor/spell_checker.h"
#include "editor/ui/rich_text_edit.h"
#include "editor/ui/spelling_marks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int Keys = 200;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

QString region() {
    QString html;
    for (int i = 0; html.size() < 20000; ++i)
        html += QStringLiteral("<p>Our bakery opens at seven with fresh bred, rolls and cakes; "
                               "the %1th loaf of the day is on the house for evry child.</p>")
                    .arg(i);
    return html;
}

// Types Keys characters at the end of the text, each handled with the events it posts.
double typeInto(RichTextEdit& edit) {
    edit.moveCursor(QTextCursor::End);
    const QString text = QStringLiteral("the quick brwn fox jumps over the lazy dog ");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Keys; ++i) {
        const QChar c = text.at(i % text.size());
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
        QCoreApplication::processEvents();
    }
    return msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    editor::SpellChecker checker(QStringLiteral("en_US"),
                                 dir.filePath(QStringLiteral("words.txt")));
    if (!checker.available()) {
        std::fprintf(stderr, "no en_US dictionary is installed\n");
        return 1;
    }
    std::vector<double> off;
    std::vector<double> on;
    std::vector<double> marking;
    for (int run = 0; run < Runs; ++run) {
        for (const bool checking : {false, true}) {
            RichTextEdit edit;
            edit.resize(700, 400);
            edit.setHtml(region());
            edit.show();
            SpellingMarks* marks = nullptr;
            if (checking) {
                marks = new SpellingMarks(edit, [&checker] { return &checker; }, {});
                marks->MarkVisibleWords();
            }
            (checking ? on : off).push_back(typeInto(edit));
            if (marks) {
                QElapsedTimer timer;
                timer.start();
                marks->MarkVisibleWords();
                marking.push_back(msSince(timer));
            }
        }
    }
    const double o = median(off);
    const double c = median(on);
    std::printf("typing %d characters into a 20 KB region: spell checking off %7.1f ms, on %7.1f "
                "ms (%.2fx, goal at most 1.2x); one marking of the text in sight %6.2f ms\n",
                Keys, o, c, c / o, median(marking));
    return 0;
}
