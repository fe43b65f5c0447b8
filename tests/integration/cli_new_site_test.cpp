/*
 * Drives the template gallery listing, new-site, apply-template and the missing-design check
 * through RunTavo in temporary homes. Each test builds its own TempHome and inspects the result
 * through the settings store, the page files in the work folder and the template gallery. The
 * refusal tests check exit code 1 with an exact message, or exit code 2 with a usage line. They
 * also check that no store or work folder was created or changed.
 */
#include "generator/menu_styles.h"
#include "generator/page_head.h"
#include "generator/template_library.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a page of the open site. WorkDir is joined directly with the name and ".html", no
// separator added.
QString pageFile(const TempHome& home, const QString& name) {
    return site::LoadTextFile(home.folders().WorkDir() + name + QStringLiteral(".html"));
}

// Each line of templates is the gallery index, counted from 0, then the folder number from
// TemplateFolderNumbers, separated by a space.
TEST(CliTemplates, ListsGalleryIndexAndFolderNumber) {
    TempHome home;
    const ProcessResult run = RunTavo(home, {"templates"});
    ASSERT_EQ(run.exitCode, 0);
    QString expected;
    const QList<int> numbers = site::TemplateFolderNumbers(home.folders());
    ASSERT_FALSE(numbers.isEmpty());
    for (qsizetype k = 0; k < numbers.size(); ++k)
        expected += QStringLiteral("%1 %2\n").arg(k).arg(numbers[k]);
    EXPECT_EQ(QString::fromUtf8(run.out), expected);
    // An extra argument is a usage error, exit code 2.
    EXPECT_EQ(RunTavo(home, {"templates", "extra"}).exitCode, 2);
}

// The site name "My Shop" becomes the file-safe name "My-Shop". The site is created with the four
// default pages in this order, and the first one is the home page.
TEST(CliNewSite, CreatesTheFourDefaultPagesAndStoresTheSite) {
    TempHome home;
    const ProcessResult run = RunTavo(home, {"new-site", "My Shop", "--template", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const site::SiteState state = StoredSite(home);
    EXPECT_EQ(state.Account.UnixName, QStringLiteral("My-Shop"));
    EXPECT_TRUE(state.Account.TavoSiteStatus);
    EXPECT_EQ(state.SelectedTemplateIndex, 1);
    EXPECT_EQ(state.PageSelector,
              (QStringList{"index", "about-us", "picture-gallery", "contact-us"}));
    EXPECT_TRUE(state.Pages[0].IsHomePage);
    // Every new page starts with the same placeholder window title.
    for (const QString& name : state.PageSelector)
        EXPECT_EQ(generator::ReadPageHead(pageFile(home, name)).WindowTitle,
                  QStringLiteral("Window Title"));
    // Page index is open for editing.
    EXPECT_TRUE(QFile::exists(home.folders().WorkDir() + QStringLiteral("editpage_.html")));
    // The new site's work folder also holds an entry named bin.
    EXPECT_TRUE(QFile::exists(home.folders().WorkDir() + QStringLiteral("bin")));
}

// One refused command with its expected exit code.
struct RefusedCase {
    QStringList args;
    int exitCode;
    const char* message; // the whole standard error line, or nullptr for a usage line
};

// All cases run in one home that never gets a site. None of them may create the settings file or
// the work folder. A name of only spaces counts as empty, a digit-only name has no letters, and a
// non-numeric template is a usage error rather than an unknown number.
TEST(CliNewSite, RefusalsChangeNothing) {
    const RefusedCase cases[] = {
        {{"new-site", "  "}, 1, "Please Enter Your Site's Name."},
        {{"new-site", "x"}, 1, "The Name You Entered Is Too Short."},
        {{"new-site", "12"}, 1, "The Name You Entered Has No Letters."},
        {{"new-site", "Shop", "--template", "99"},
         1,
         "There is no design template number 99 in the gallery."},
        {{"new-site", "Shop", "--template", "x"}, 2, nullptr},
        {{"new-site"}, 2, nullptr},
        {{"apply-template", "0"}, 1, "There is no site yet: create one with tavo new-site."},
    };
    TempHome home;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessResult run = RunTavo(home, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.message) {
            EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.message) + '\n');
        } else {
            EXPECT_TRUE(run.err.startsWith("usage: tavo "));
        }
    }
    EXPECT_FALSE(QFile::exists(home.folders().settingsFile));
    EXPECT_FALSE(QFile::exists(home.folders().WorkDir()));
}

// The template is given by gallery index, so the design for index 2 is read from the folder at
// TemplateFolderNumbers().at(2).
TEST(CliApplyTemplate, RebuildsEveryPageFromTheNewDesign) {
    TempHome home;
    ASSERT_EQ(RunTavo(home, {"new-site", "My Shop", "--template", "0"}).exitCode, 0);
    const QString before = pageFile(home, QStringLiteral("about-us"));
    const ProcessResult run = RunTavo(home, {"apply-template", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(StoredSite(home).SelectedTemplateIndex, 2);
    const QString newIndex = site::LoadTextFile(
        site::TemplateFolder(home.folders(), site::TemplateFolderNumbers(home.folders()).at(2)) +
        QStringLiteral("index.html"));
    const QString after = pageFile(home, QStringLiteral("about-us"));
    EXPECT_NE(after, before);
    // The rebuilt page takes its main menu style from the new design's index.html.
    EXPECT_EQ(generator::MainMenuStyleNumber(after), generator::MainMenuStyleNumber(newIndex));
    EXPECT_EQ(RunTavo(home, {"apply-template", "99"}).exitCode, 1);
}

TEST(CliMissingDesign, EveryCommandThatNeedsTheDesignSaysItIsMissingAndChangesNothing) {
    TempHome home;
    RunTavoOk(home, {"new-site", "My Shop", "--template", "0"});
    // The site claims a design folder this installation does not have.
    const int first = site::TemplateFolderNumbers(home.folders()).at(0);
    // Rewrites the settings file in place so the site points at HighestTemplateFolder. readAll
    // leaves the position at the end, so the file is truncated and rewound before the new bytes
    // are written.
    QFile file(home.folders().settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray store = file.readAll();
    store.replace(QStringLiteral("TemplateFolder=%1\n").arg(first).toUtf8(),
                  QStringLiteral("TemplateFolder=%1\n").arg(site::HighestTemplateFolder).toUtf8());
    file.resize(0);
    file.seek(0);
    file.write(store);
    file.close();
    const QString page = pageFile(home, QStringLiteral("about-us"));
    // The message names the missing folder's full path as TemplateFolder builds it.
    const QString said =
        QStringLiteral("The design this site was made with is missing: the folder %1 is not in "
                       "the installation. Nothing has been changed. Install the program again to "
                       "bring the design back, or choose another design for the site.\n")
            .arg(site::TemplateFolder(home.folders(), site::HighestTemplateFolder));

    // Page new, move, delete and even new-site all stop at the missing design with exit 1 and the
    // same message.
    for (const QStringList& args :
         {QStringList{"page", "new", "team", "Team"}, QStringList{"page", "move", "1", "2"},
          QStringList{"page", "delete", "about-us"}, QStringList{"new-site", "Other"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProcessResult run = RunTavo(home, args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(run.err), said);
    }
    // Neither the settings file nor the about-us page was touched by any of the refused commands.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), store);
    file.close();
    EXPECT_EQ(pageFile(home, QStringLiteral("about-us")), page);

    // Another design chosen, the site works again.
    RunTavoOk(home, {"apply-template", "1"});
    // Page commands work again once apply-template has chosen a design that exists.
    RunTavoOk(home, {"page", "new", "team", "Team"});
}

} // namespace
