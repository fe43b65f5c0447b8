// The pages of every design installed with the program are valid HTML as Debian's tidy reads
// it, and none of them is heavy: a visitor on a slow line gets each page with its style sheet
// and pictures in well under half a megabyte.
#include "site/text_file.h"
#include "support/bundled_designs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

const QStringList Pages = {"index", "about-us", "picture-gallery", "contact-us",
                           "template_preview"};
constexpr qint64 PageWeightLimit = 400 * 1024;

class BundledDesignPages : public testing::TestWithParam<int> {
protected:
    QString folder() const { return BundledTemplatesDir + QString::number(GetParam()) + "/"; }
};

TEST_P(BundledDesignPages, PassTidyWithoutErrors) {
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    ASSERT_FALSE(tidy.isEmpty()) << "tidy is needed (scripts/install-deps.sh installs it)";
    for (const QString& name : Pages) {
        QProcess run;
        run.start(tidy, {"-errors", "-q", folder() + name + ".html"});
        ASSERT_TRUE(run.waitForFinished(30000));
        // Exit status 2 means errors; 1 only warnings.
        EXPECT_LT(run.exitCode(), 2) << name.toStdString() << ".html:\n"
                                     << run.readAllStandardError().toStdString();
    }
}

// The page itself, its style sheet and every file of the folder the page or the style sheet
// names (the default picture beside the templates included).
TEST_P(BundledDesignPages, EachPageWithItsAssetsIsLight) {
    static const QRegularExpression reference(
        QStringLiteral("(?:src|href)=\"([^\"#?]+)\"|url\\(\"?([^\")]+)\"?\\)"));
    const QDir base(folder());
    const QString css = site::LoadTextFile(folder() + "bin/style.css");
    for (const QString& name : Pages) {
        const QString page = site::LoadTextFile(folder() + name + ".html");
        QSet<QString> files = {folder() + name + ".html"};
        auto collect = [&](const QString& text, const QDir& dir) {
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QFileInfo file(dir.filePath(m.captured(1) + m.captured(2)));
                if (file.isFile())
                    files.insert(file.canonicalFilePath());
            }
        };
        collect(page, base);
        collect(css, QDir(folder() + "bin"));
        qint64 weight = 0;
        for (const QString& file : files)
            weight += QFileInfo(file).size();
        EXPECT_LT(weight, PageWeightLimit) << name.toStdString() << ".html";
        EXPECT_GT(files.size(), 2) << name.toStdString() << ".html names no assets";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, BundledDesignPages, testing::ValuesIn(BundledDesignFolders()));

} // namespace
