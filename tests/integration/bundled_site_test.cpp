// A whole site life cycle on every design installed with the program, through the tavo command:
// the menus must list exactly the site's pages in order, and the preview must be browsable.
#include "generator/edit_copies.h"
#include "generator/menu_styles.h"
#include "generator/template_library.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/menu_reader.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QStringList Files = {"index", "team", "about-us", "picture-gallery", "contact-us"};
const QStringList Labels = {"Home", "The Team", "About Us", "Picture Gallery", "Contact Us"};
// Index 3 of Files is picture-gallery, the page the test toggles out of the menu, so its main-menu
// label must read empty while its link stays.
constexpr int HiddenPage = 3;

// Each instance runs on one design index and gets its own scratch TempHome, so sites from
// different designs never share settings or pages.
class BundledSite : public ::testing::TestWithParam<int> {
protected:
    TempHome home;

    // An ASSERT inside this void helper returns only from the helper, so a failing command is
    // reported but the calling test goes on.
    void run(const QStringList& args) {
        const ProcessResult r = RunTavo(home, args);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // Loads the account and then the site from disk on each call, so the state reflects what the
    // tavo commands last wrote.
    site::SiteState stored() const {
        site::SiteState state;
        site::LoadAccount(state, home.folders());
        site::LoadSite(state, home.folders());
        return state;
    }
    QString page(const QString& name) const {
        return site::LoadTextFile(generator::PageFilePath(home.folders(), name));
    }

    // Items must match Files in count and order, each targeting its file name plus ".html"; only
    // the hidden page's label is expected empty, and only when hiddenShown is false.
    static void expectMenu(const QList<MenuLink>& menu, bool hiddenShown) {
        ASSERT_EQ(menu.size(), Files.size());
        for (int r = 0; r < Files.size(); ++r) {
            EXPECT_EQ(menu[r].target, Files[r] + QStringLiteral(".html")) << r;
            EXPECT_EQ(menu[r].label, r == HiddenPage && !hiddenShown ? QString() : Labels[r]) << r;
        }
    }

    // Main menu with the hidden page hidden; the second menu, where the design has one,
    // keeps every item visible (only the first item of a label is hidden).
    void expectMenus() {
        const QString index =
            site::LoadTextFile(generator::SelectedTemplateFolder(stored(), home.folders()) +
                               QStringLiteral("index.html"));
        // The main menu style is taken from the selected design's own index.html; a result of 0
        // means no menu style was recognised and fails here.
        const int mainStyle = generator::MainMenuStyleNumber(index);
        ASSERT_NE(mainStyle, 0);
        for (const QString& file : Files) {
            SCOPED_TRACE(file.toStdString());
            const QString text = page(file);
            expectMenu(ReadMainMenu(text, index), false);
            // The second menu is checked only when the page carries its marker and a matching
            // style is found; a null style skips it.
            if (const generator::MenuStyle* second =
                    text.contains(generator::SecondMenuMarker())
                        ? generator::SecondMenuStyle(text, mainStyle)
                        : nullptr)
                expectMenu(ReadMenu(text, generator::SecondMenuMarker(), second->containerEnd),
                           true);
        }
    }

    void expectPreviewLinksResolve() {
        const ProcessResult preview = RunTavo(home, {"preview"});
        ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
        // Group 1 takes href or src values and group 2 takes CSS url() targets; external matches
        // fragments, scheme links such as "mailto:" and "//" links, which are not files in the
        // preview.
        static const QRegularExpression reference(
            QStringLiteral("(?:href|src)\\s*=\\s*[\"']([^\"']*)[\"']|url\\(\\s*[\"']?([^\"')]*)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression external(QStringLiteral("^(#|[a-z][a-z0-9+.-]*:|//)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const QDir previewDir(home.folders().PreviewDir());
        int checked = 0;
        for (const QString& file : Files) {
            const QString text =
                site::LoadTextFile(generator::PreviewFilePath(home.folders(), file));
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QString target = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
                // Drops the fragment and then the query, so "bin/a.css?v=2#top" becomes
                // "bin/a.css".
                target = target.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
                if (target.isEmpty() || external.match(target).hasMatch())
                    continue;
                ++checked;
                EXPECT_TRUE(QFileInfo(previewDir.filePath(target)).isFile())
                    << file.toStdString() << ".html links to " << target.toStdString();
            }
        }
        // Guards against a scan that found no local links at all and so checked nothing.
        EXPECT_GT(checked, 0);
    }
};

TEST_P(BundledSite, LifeCycleKeepsMenusAndPreviewWhole) {
    const int k = GetParam();
    run({"new-site", "Life Cycle", "--template", QString::number(k)});
    run({"page", "new", "Our Team", "Team"});
    run({"page", "save-as", "about-us", "about copy", "Copy"});
    run({"page", "rename", "Our-Team", "team", "The Team"});
    run({"page", "move", "4", "1"});
    run({"page", "toggle-menu", "picture-gallery"});
    run({"page", "delete", "about-copy"});
    // The commands above must leave exactly the names in Files, in that order, with the temporary
    // copy gone.
    ASSERT_EQ(stored().PageSelector, Files);
    EXPECT_FALSE(stored().Pages[HiddenPage].ShowInMenu);
    expectMenus();
    expectPreviewLinksResolve();

    // Another design: the same pages, the same menus, the hidden page still hidden.
    const int count = int(site::TemplateFolderNumbers(home.folders()).size());
    // Picks the next design and wraps at the end: with 5 designs, k = 4 applies design 0.
    run({"apply-template", QString::number((k + 1) % count)});
    expectMenus();
    expectPreviewLinksResolve();
}

// Parameters are the indices 0 to n-1 over the template folders a fresh scratch home sees when the
// suite is instantiated.
std::vector<int> galleryIndices() {
    TempHome home;
    std::vector<int> indices;
    for (qsizetype k = 0; k < site::TemplateFolderNumbers(home.folders()).size(); ++k)
        indices.push_back(int(k));
    return indices;
}

INSTANTIATE_TEST_SUITE_P(Designs, BundledSite, ::testing::ValuesIn(galleryIndices()));

} // namespace
