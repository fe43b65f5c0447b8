/*
 * Drives page and region commands through the CLI and checks the result in the page files, the
 * stored site and the main menus. Site bundles a temporary home with helpers. stored() loads the
 * account and then the site from the settings store. page() reads a page's file. templateIndex()
 * reads the selected design's index.html, which ReadMainMenu takes as its reference for reading a
 * page's menu. The tests cover menu order and the current-page item, hiding pages from menus,
 * refusals, region text, page properties, save-as, rename, delete, preview and HTML escaping of
 * typed text.
 */
#include "generator/edit_copies.h"
#include "generator/page_head.h"
#include "generator/regions.h"
#include "generator/template_library.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/menu_reader.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One temporary home, created empty. Each test makes its own site through run().
struct Site {
    TempHome home;
    const site::Folders& folders() const { return home.folders(); }
    ProcessResult tavo(const QStringList& args, const QByteArray& input = {}) const {
        return RunTavo(home, args, input);
    }
    void run(const QStringList& args, const QByteArray& input = {}) const {
        const ProcessResult r = tavo(args, input);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // Loads the account before the site, into one SiteState.
    site::SiteState stored() const {
        site::SiteState state;
        site::LoadAccount(state, folders());
        site::LoadSite(state, folders());
        return state;
    }
    QString page(const QString& name) const {
        return site::LoadTextFile(generator::PageFilePath(folders(), name));
    }
    QString templateIndex() const {
        return site::LoadTextFile(generator::SelectedTemplateFolder(stored(), folders()) +
                                  QStringLiteral("index.html"));
    }
};

// "Our Team" becomes the file name "Our-Team" and is appended in row 4. Moving it to row 1 puts it
// right after the home page in row 0.
TEST(CliPages, NewPageMovedSecondIsListedSecondInEveryMenu) {
    Site site;
    site.run({"new-site", "My Shop", "--template", "0"});
    site.run({"page", "new", "Our Team", "Team"});
    site.run({"page", "move", "4", "1"});

    const QStringList files = {"index", "Our-Team", "about-us", "picture-gallery", "contact-us"};
    const QStringList labels = {"Home", "Team", "About Us", "Picture Gallery", "Contact Us"};
    EXPECT_EQ(site.stored().PageSelector, files);
    const QString index = site.templateIndex();
    // Every page's main menu must list all five pages in stored order, with the .html target and
    // the label. The home page's label is "Home".
    for (int p = 0; p < files.size(); ++p) {
        SCOPED_TRACE(files[p].toStdString());
        const QList<MenuLink> menu = ReadMainMenu(site.page(files[p]), index);
        ASSERT_EQ(menu.size(), files.size());
        for (int r = 0; r < files.size(); ++r) {
            EXPECT_EQ(menu[r].target, files[r] + QStringLiteral(".html"));
            EXPECT_EQ(menu[r].label, labels[r]);
        }
        // The page's own item is in the current-page form: it reads differently from the same
        // item in another page's menu.
        const QList<MenuLink> other = ReadMainMenu(site.page(files[(p + 1) % files.size()]), index);
        EXPECT_NE(menu[p].markup, other[p].markup);
    }

    // Hiding about-us (row 2) leaves an entry at row 2 in every menu but with an empty label.
    // Toggling again brings the label back.
    site.run({"page", "toggle-menu", "about-us"});
    EXPECT_FALSE(site.stored().Pages[2].ShowInMenu);
    for (const QString& file : files)
        EXPECT_EQ(ReadMainMenu(site.page(file), index)[2].label, QString()) << file.toStdString();
    site.run({"page", "toggle-menu", "about-us"});
    EXPECT_TRUE(site.stored().Pages[2].ShowInMenu);
    for (const QString& file : files)
        EXPECT_EQ(ReadMainMenu(site.page(file), index)[2].label, QStringLiteral("About Us"));
}

struct Refusal {
    QStringList args;
    int exitCode;
    const char* message; // nullptr: a usage line
};

// Before any site exists, page commands give the no-site message.
TEST(CliPages, RefusalsSayWhy) {
    Site site;
    EXPECT_EQ(site.tavo({"page", "new", "team", "Team"}).err,
              "There is no site yet: create one with tavo new-site.\n");
    site.run({"new-site", "My Shop"});
    const Refusal refusals[] = {
        {{"page", "new", "???", "Label"}, 1, "You must enter a file name."},
        {{"page", "new", "team", " "}, 1, "You must enter a label."},
        {{"page", "new", "About-Us", "Again"},
         1,
         "A page with the file name \"About-Us\" already exists. Please choose another file name."},
        {{"page", "rename", "about-us", "contact-us", "X"},
         1,
         "A page with the file name \"contact-us\" already exists. Please choose another file "
         "name."},
        {{"page", "save-as", "about-us", "index", "X"},
         1,
         "A page with the file name \"index\" already exists. Please choose another file name."},
        {{"page", "delete", "index"}, 1, "The home page cannot be deleted."},
        {{"page", "open", "nope"}, 1, "There is no page \"nope\" in this site."},
        {{"page", "move", "0", "9"}, 1, "There is no page in row 9."},
        {{"region", "get", "index", "9"}, 1, "The page \"index\" has no editable region 9."},
        {{"page", "move", "a", "1"}, 2, nullptr},
        {{"region", "set", "index"}, 2, nullptr},
        {{"page", "props", "index", "t"}, 2, nullptr},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessResult r = site.tavo(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        if (c.message) {
            EXPECT_EQ(QString::fromUtf8(r.err), QString::fromUtf8(c.message) + '\n');
        } else {
            EXPECT_TRUE(r.err.startsWith("usage: tavo "));
        }
    }
    // None of the refusals added or removed a page.
    EXPECT_EQ(site.stored().pageCount(), 4);
}

TEST(CliPages, RegionsPropertiesCopiesAndRenames) {
    Site site;
    site.run({"new-site", "My Shop"});
    // CRLF line breaks and a .php link, to check that region text is stored and read back byte for
    // byte.
    const QByteArray content = "<p>Fresh bread</p>\r\n<a href=\"contact-us.php\">Call us</a>";
    site.run({"region", "set", "about-us", "2"}, content);
    const ProcessResult got = site.tavo({"region", "get", "about-us", "2"});
    EXPECT_EQ(got.out, content);

    // The three values are window title, description and keywords. The title is also kept in the
    // stored page.
    site.run({"page", "props", "about-us", "About & more", "Our story", "story, bread"});
    EXPECT_EQ(generator::ReadPageHead(site.page(QStringLiteral("about-us"))),
              (generator::TPageHead{"About & more", "Our story", "story, bread"}));
    EXPECT_EQ(site.stored().Pages[1].WindowTitle, QStringLiteral("About & more"));

    // Save-as appends a new page. "story copy" becomes "story-copy", and the page keeps the
    // source's title and region text.
    site.run({"page", "save-as", "about-us", "story copy", "Story"});
    site::SiteState state = site.stored();
    EXPECT_EQ(state.PageSelector.last(), QStringLiteral("story-copy"));
    EXPECT_EQ(state.Pages[4].WindowTitle, QStringLiteral("About & more"));
    EXPECT_EQ(generator::GetRegionHtml(site.page(QStringLiteral("story-copy")), 2),
              QString::fromUtf8(content));

    // Renaming removes the old file. Renaming the home page keeps its file name "index" and
    // changes only its label.
    site.run({"page", "rename", "story-copy", "story", "Our Story"});
    site.run({"page", "rename", "index", "start", "Start"});
    state = site.stored();
    EXPECT_EQ(state.PageSelector,
              (QStringList{"index", "about-us", "picture-gallery", "contact-us", "story"}));
    EXPECT_EQ(state.Pages[0].Label_, QStringLiteral("Start"));
    EXPECT_FALSE(
        QFile::exists(generator::PageFilePath(site.folders(), QStringLiteral("story-copy"))));

    site.run({"page", "delete", "picture-gallery"});
    EXPECT_EQ(site.stored().PageSelector,
              (QStringList{"index", "about-us", "contact-us", "story"}));
    EXPECT_FALSE(
        QFile::exists(generator::PageFilePath(site.folders(), QStringLiteral("picture-gallery"))));

    // preview prints the path of the home page's preview. In previews, links to .php pages are
    // written as .html.
    const ProcessResult preview = site.tavo({"preview"});
    ASSERT_EQ(preview.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(preview.out),
              generator::PreviewFilePath(site.folders(), QStringLiteral("index")) + '\n');
    EXPECT_TRUE(
        site::LoadTextFile(generator::PreviewFilePath(site.folders(), QStringLiteral("about-us")))
            .contains(QStringLiteral("<a href=\"contact-us.html\">Call us</a>")));
}

} // namespace

namespace {

// Text typed into Page Properties and page labels goes into the pages as HTML text, reads back
// as typed, and survives hiding, showing and a change of design.
TEST(CliPages, TypedQuotesAndAmpersandsSurviveAsText) {
    // Uses template 0 so apply-template 1 below is a real change of design.
    Site site;
    site.run({"new-site", "My Shop", "--template", "0"});
    const QString title = QStringLiteral("Fish & <Chips>");
    const QString description = QStringLiteral("He said \"hi\" & left");
    const QString keywords = QStringLiteral("a, \"b\"");
    site.run({"page", "props", "index", title, description, keywords});
    // In the page file the description is escaped as an attribute value, and ReadPageHead turns it
    // back into the typed text.
    EXPECT_TRUE(site.page("index").contains(
        QStringLiteral("content=\"He said &quot;hi&quot; &amp; left\"")));
    const generator::TPageHead typed{title, description, keywords};
    EXPECT_EQ(generator::ReadPageHead(site.page("index")), typed);
    EXPECT_EQ(site.stored().Pages[0].Description, description); // the store keeps raw text

    // The new page is in row 4. Its label is written into every menu escaped as HTML, which is
    // what the label read back from the markup shows.
    site.run({"page", "new", "deals", "Deals & <More>"});
    const QString escaped = QStringLiteral("Deals &amp; &lt;More&gt;");
    const QStringList files = site.stored().PageSelector;
    // value(4) gives an empty MenuLink when a menu has fewer than five entries, so a missing entry
    // reads as an empty label.
    const auto labelIn = [&](const QString& file) {
        return ReadMainMenu(site.page(file), site.templateIndex()).value(4).label;
    };
    for (const QString& file : files)
        EXPECT_EQ(labelIn(file), escaped) << file;
    site.run({"page", "toggle-menu", "deals"});
    for (const QString& file : files)
        EXPECT_EQ(labelIn(file), QString()) << file;
    site.run({"page", "toggle-menu", "deals"});
    for (const QString& file : files)
        EXPECT_EQ(labelIn(file), escaped) << file;

    // A change of design rebuilds the pages but keeps the typed head and the escaped label.
    site.run({"apply-template", "1"});
    EXPECT_EQ(generator::ReadPageHead(site.page("index")), typed);
    EXPECT_EQ(labelIn(QStringLiteral("index")), escaped);
}

} // namespace
