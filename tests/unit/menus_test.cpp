/*
 * Tests the menu generator on fixture sites. RegenerateMenus rebuilds every page's main and second
 * menus from the selected template's samples. SetMenuItemVisibility, HideMenuItem and ShowMenuItem
 * turn a menu label into an HTML comment and back. Each file-based test builds a FixtureSite, adds
 * a template with chosen FixtureTemplateOptions, fills pages with makeSite and runs the generator.
 * It then reads pages back through pageText and parses the main menu with ReadMainMenu, using the
 * template's index.html as the layout reference. The last cases call the single-page hide and show
 * functions on short strings, with no files involved.
 */
#include "generator/edit_copies.h"
#include "generator/menu_item_visibility.h"
#include "generator/menus.h"
#include "generator/template_library.h"
#include "site/text_file.h"
#include "support/fixture_template.h"
#include "support/menu_reader.h"

#include <gtest/gtest.h>

namespace {

// Files and Labels are parallel: Labels[i] is the menu text for page file Files[i], and their
// order is the order every main menu is expected to list.
const QStringList Files = {"index", "about-us", "team", "picture-gallery", "contact-us"};
const QStringList Labels = {"Home", "About Us", "Our Team", "Gallery", "Contact Us"};

// Takes the file name without its extension and lets PageFilePath build the full path in the
// site's page folder.
QString pageText(const FixtureSite& site, const QString& file) {
    return site::LoadTextFile(generator::PageFilePath(site.folders(), file));
}

// Loads index.html from the template that state selects; ReadMainMenu needs it as the reference
// for how that template lays out its main menu.
QString templateIndex(const FixtureSite& site, const site::SiteState& state) {
    return site::LoadTextFile(generator::SelectedTemplateFolder(state, site.folders()) +
                              QStringLiteral("index.html"));
}

// The parameter is the fixture template's main menu style, so each test runs once per style value
// given to INSTANTIATE_TEST_SUITE_P.
class MainMenuStyles : public ::testing::TestWithParam<int> {};

TEST_P(MainMenuStyles, EveryPageListsEveryPageInOrderWithItsOwnItemCurrent) {
    FixtureSite site;
    FixtureTemplateOptions options;
    options.mainStyle = GetParam();
    site.addTemplate(1, options);
    site::SiteState state;
    site.makeSite(state, Files, Labels);

    generator::MenuRunStats stats;
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders(), &stats));
    // For this five-page site the run is expected to read three model files and write each page
    // once.
    EXPECT_EQ(stats.modelFilesRead, 3);
    EXPECT_EQ(stats.pageFilesWritten, Files.size());

    for (qsizetype p = 0; p < Files.size(); ++p) {
        SCOPED_TRACE(Files[p].toStdString());
        const QList<MenuLink> menu =
            ReadMainMenu(pageText(site, Files[p]), templateIndex(site, state));
        ASSERT_EQ(menu.size(), Files.size());
        for (qsizetype r = 0; r < Files.size(); ++r) {
            EXPECT_EQ(menu[r].target, Files[r] + QStringLiteral(".html"));
            EXPECT_EQ(menu[r].label, Labels[r]);
            // Only the page's own item carries "current". For example, on about-us (p = 1) only
            // menu[1] has it, and the other four items do not.
            EXPECT_EQ(menu[r].markup.contains(QStringLiteral("current")), r == p) << r;
        }
        // Every rewritten page must be flagged Changed in its state record.
        EXPECT_TRUE(state.Pages[p].Changed);
    }

    // Regenerating again gives the same menus: old items are removed, not duplicated.
    const QString before = pageText(site, QStringLiteral("team"));
    // The stats pointer is optional, so this second run passes none.
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    EXPECT_EQ(ReadMainMenu(pageText(site, QStringLiteral("team")), templateIndex(site, state)),
              ReadMainMenu(before, templateIndex(site, state)));
}

INSTANTIATE_TEST_SUITE_P(Styles, MainMenuStyles, ::testing::Values(1, 2, 3, 4));

// For style one the whole list must match exactly: CRLF-separated items inside the sys_navigation
// list, with class current only on the index item.
TEST(Menus, StyleOneItemsAreCopiedFromTheLowerCasedSample) {
    FixtureSite site;
    site.addTemplate(1);
    site::SiteState state;
    site.makeSite(state, {"index", "about-us", "picture-gallery", "contact-us"},
                  {"Home", "About Us", "Gallery", "Contact Us"});
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    EXPECT_TRUE(pageText(site, QStringLiteral("index"))
                    .contains(QStringLiteral(
                        "<ul id=\"sys_navigation\">\r\n"
                        "\r\n<li class=\"current\"><a href=\"index.html\">Home</a></li>\r\n"
                        "\r\n<li><a href=\"about-us.html\">About Us</a></li>\r\n"
                        "\r\n<li><a href=\"picture-gallery.html\">Gallery</a></li>\r\n"
                        "\r\n<li><a href=\"contact-us.html\">Contact Us</a></li>\r\n"
                        "</ul>")));
}

// The template is built without its picture-gallery sample, so the expected menu sizes differ by
// page rather than by site.
TEST(Menus, SmallSitesAndMissingSamples) {
    FixtureSite site;
    FixtureTemplateOptions options;
    options.withPictureGallerySample = false;
    site.addTemplate(1, options);
    site::SiteState state;
    site.makeSite(state, Files, Labels);
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    const QString index = templateIndex(site, state);
    // Pages that would take the missing picture-gallery sample get no item.
    EXPECT_EQ(ReadMainMenu(pageText(site, QStringLiteral("index")), index).size(), 2);
    const QList<MenuLink> team = ReadMainMenu(pageText(site, QStringLiteral("team")), index);
    ASSERT_EQ(team.size(), 3);
    // On the team page the team item sits second, between the two items that survive.
    EXPECT_EQ(team[1].label, QStringLiteral("Our Team"));

    // One page: its only item is the home item; two pages: the second gets the contact forms.
    site.makeSite(state, {"index"}, {"Home"});
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    // The parsed menu holds just the home link with empty markup. The index reference loaded for
    // the five-page site still applies because the template has not changed.
    EXPECT_EQ(ReadMainMenu(pageText(site, QStringLiteral("index")), index),
              (QList<MenuLink>{{"index.html", "Home", {}}}));
}

// style is the fixture's second menu style code. items is the exact text expected between the
// footer's opening and closing tags.
struct SecondMenuCase {
    const char* style;
    const char* items;
};

// Styles 1b and 2b place a separator only between neighbouring items, never after the last one.
// Style 2 has no separator and leaves only the CRLF padding.
const SecondMenuCase SecondMenuCases[] = {
    {"1b",
     "\r\n<li><a href=\"index.html\">Home</a></li>\r\n<li><span class=\"nav_sep\">|</span></li>"
     "\r\n<li><a href=\"team.html\">Team</a></li>\r\n<li><span class=\"nav_sep\">|</span></li>"
     "\r\n<li><a href=\"contact-us.html\">Contact Us</a></li>\r\n"},
    {"2b", "\r\n<a href=\"index.html\">Home</a>\r\n | \r\n<a href=\"team.html\">Team</a>\r\n | "
           "\r\n<a href=\"contact-us.html\">Contact Us</a>\r\n"},
    {"2", "\r\n<a href=\"index.html\">Home</a>\r\n\r\n<a href=\"team.html\">Team</a>\r\n"
          "\r\n<a href=\"contact-us.html\">Contact Us</a>\r\n"},
};

TEST(Menus, SecondMenuSeparatorsGoBetweenItems) {
    for (const SecondMenuCase& c : SecondMenuCases) {
        SCOPED_TRACE(c.style);
        FixtureSite site;
        FixtureTemplateOptions options;
        options.secondMenuStyle = QLatin1String(c.style);
        site.addTemplate(1, options);
        site::SiteState state;
        site.makeSite(state, {"index", "team", "contact-us"}, {"Home", "Team", "Contact Us"});
        ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
        const QString page = pageText(site, QStringLiteral("index"));
        // Styles beginning with 1 wrap the items in a ul; the others wrap them in a div. Both use
        // class footer.
        const QString open = options.secondMenuStyle.startsWith(QLatin1Char('1'))
                                 ? QStringLiteral("<ul class=\"footer\">\r\n")
                                 : QStringLiteral("<div class=\"footer\">\r\n");
        const QString close = options.secondMenuStyle.startsWith(QLatin1Char('1'))
                                  ? QStringLiteral("</ul>")
                                  : QStringLiteral("</div>");
        EXPECT_TRUE(page.contains(open + QString::fromUtf8(c.items) + close)) << page.toStdString();
    }
}

TEST(Menus, HidingTurnsTheLabelIntoACommentAndShowingPutsItBack) {
    FixtureSite site;
    FixtureTemplateOptions options;
    options.mainStyle = 4;
    site.addTemplate(1, options);
    site::SiteState state;
    site.makeSite(state, Files, Labels);
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    // A title that reads like the label must not be taken for the menu item.
    const QString aboutPath = generator::PageFilePath(site.folders(), QStringLiteral("about-us"));
    // The title now reads exactly like the about-us label and comes before the menu, so a match
    // that starts from the top of the page would hit the title instead of the item.
    ASSERT_TRUE(site::SaveTextFile(
        pageText(site, QStringLiteral("about-us"))
            .replace(QStringLiteral("<title>Sample Title"), QStringLiteral("<title>About Us")),
        aboutPath));

    state.Pages[1].ShowInMenu = false;
    // With false as the last argument the call follows the record's ShowInMenu, set just above.
    // Every page, not only about-us, must then show the item's label as a comment.
    ASSERT_TRUE(generator::SetMenuItemVisibility(state, site.folders(), 1, false));
    for (const QString& file : Files) {
        const QString page = pageText(site, file);
        EXPECT_TRUE(page.contains(
            QStringLiteral("<a href=\"about-us.html\"><span><!-- About Us --></a></li>")))
            << file.toStdString();
    }
    // The title that reads like the label is left untouched by the hide.
    EXPECT_TRUE(pageText(site, QStringLiteral("about-us"))
                    .contains(QStringLiteral("<title>About Us</title>")));

    state.Pages[1].ShowInMenu = true;
    // Showing again puts the label back in front of the comment the hide left, so the comment
    // stays in place.
    ASSERT_TRUE(generator::SetMenuItemVisibility(state, site.folders(), 1, false));
    EXPECT_TRUE(pageText(site, QStringLiteral("index"))
                    .contains(QStringLiteral("<span>About Us<!-- About Us --></a></li>")));

    // Forced hide of a page the list shows: a regeneration shows it again, while a page the
    // list hides stays hidden.
    ASSERT_TRUE(generator::SetMenuItemVisibility(state, site.folders(), 2, true));
    EXPECT_TRUE(
        pageText(site, QStringLiteral("index")).contains(QStringLiteral("<!-- Our Team -->")));
    // Regeneration follows the records only, so the forced hide of team is undone and its label
    // returns.
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    EXPECT_EQ(
        ReadMainMenu(pageText(site, QStringLiteral("index")), templateIndex(site, state))[2].label,
        QStringLiteral("Our Team"));
    state.Pages[3].ShowInMenu = false;
    // A page hidden in its record keeps its menu item and link on every page after regeneration,
    // but with an empty label.
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    for (const QString& file : Files) {
        const QList<MenuLink> menu = ReadMainMenu(pageText(site, file), templateIndex(site, state));
        EXPECT_EQ(menu[3].label, QString()) << file.toStdString();
        EXPECT_EQ(menu[3].target, QStringLiteral("picture-gallery.html"));
    }
}

// The site has an index page and a plain page whose file is replaced by text with no menu marker
// at all.
TEST(Menus, PagesWithoutTheItemOrTheMenuAreLeftUnchanged) {
    FixtureSite site;
    site.addTemplate(1);
    site::SiteState state;
    site.makeSite(state, {"index", "plain"}, {"Home", "Plain"});
    const QString plainPath = generator::PageFilePath(site.folders(), QStringLiteral("plain"));
    WriteFile(plainPath, QStringLiteral("<p>no menu here</p>\r\n"));
    const QString indexBefore =
        ReadFile(generator::PageFilePath(site.folders(), QStringLiteral("index")));

    // The index page's menu still holds the template's sample items, none reading "Plain".
    state.Pages[1].ShowInMenu = false;
    // Neither page has an item reading Plain, so both files stay byte for byte as they were and
    // the index record is not flagged.
    ASSERT_TRUE(generator::SetMenuItemVisibility(state, site.folders(), 1, false));
    EXPECT_EQ(ReadFile(generator::PageFilePath(site.folders(), QStringLiteral("index"))),
              indexBefore);
    EXPECT_EQ(ReadFile(plainPath), QStringLiteral("<p>no menu here</p>\r\n"));
    EXPECT_FALSE(state.Pages[0].Changed);

    // A page whose menus come out as they were is not written again, nor marked changed.
    state.Pages[1].Changed = false;
    ASSERT_TRUE(generator::RegenerateMenus(state, site.folders()));
    EXPECT_EQ(ReadFile(plainPath), QStringLiteral("<p>no menu here</p>\r\n"));
    EXPECT_FALSE(state.Pages[1].Changed);
    // The index page's menu still holds the template's sample items, so regeneration rewrites it
    // and flags it. The plain page has no menu to rebuild.
    EXPECT_TRUE(state.Pages[0].Changed);
}

TEST(Menus, NoTemplateIsReported) {
    FixtureSite site;
    site::SiteState state;
    site.makeSite(state, {"index"}, {"Home"});
    // With no template added there is nothing to read the menus from, so the run returns false.
    EXPECT_FALSE(generator::RegenerateMenus(state, site.folders()));
}

} // namespace

namespace {

// result is the expected page text after the call. nullptr means the call must return false and
// leave the page as given.
struct VisibilityCase {
    const char* name;
    const char* page;
    const char* label;
    bool hide;
    const char* result; // nullptr: unchanged
};

// In the first case the exact item About wins over the earlier About Us, which the label only
// begins. In the second, a lower-case label that only begins the sole item still hides it, and the
// comment holds the label as passed. Text before sys_navigation is never searched.
const VisibilityCase VisibilityCases[] = {
    {"hides the item whose text is the label", "sys_navigation<a>About Us</a><a>About</a>", "About",
     true, "sys_navigation<a>About Us</a><a><!-- About --></a>"},
    {"a label that only begins an item still hides it", "sys_navigation<a>About Us</a>", "about",
     true, "sys_navigation<a><!-- about --></a>"},
    {"text before the menu is not searched", "<title>Shop</title>sys_navigation<a>Home</a>", "Shop",
     true, nullptr},
    {"no menu marker", "<a>Shop</a>", "Shop", true, nullptr},
    {"showing puts the label before its comment", "sys_navigation<a><!-- Shop --></a>", "Shop",
     false, "sys_navigation<a>Shop<!-- Shop --></a>"},
    {"showing a visible item changes nothing", "sys_navigation<a>Shop</a>", "Shop", false, nullptr},
};

TEST(MenuItemVisibility, HideAndShowOnePage) {
    for (const VisibilityCase& c : VisibilityCases) {
        SCOPED_TRACE(c.name);
        QString page = QString::fromUtf8(c.page);
        const QString label = QString::fromUtf8(c.label);
        const bool changed =
            c.hide ? generator::HideMenuItem(page, label) : generator::ShowMenuItem(page, label);
        // The return value reports whether the page text changed, so it must be false exactly when
        // no result is listed.
        EXPECT_EQ(changed, c.result != nullptr);
        EXPECT_EQ(page, QString::fromUtf8(c.result ? c.result : c.page));
    }
}

} // namespace
