/*
 * Generates fake design templates and site folders for tests. FixtureTemplatePage builds one HTML
 * page from Samples: a main menu in one of four markups, four tavodiv regions and an optional
 * footer menu. WriteFixtureTemplate writes four such pages plus a style sheet and a preview into a
 * folder. FixtureSite lays out temp, data and config paths under its own directory and adds
 * templates by folder number. makeSite fills a SiteState's page table and copies the selected
 * template's index.html as each page's work file.
 */
#include "support/fixture_template.h"

#include "generator/template_library.h"
#include "site/page_table.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Sample {
    const char* label;
    const char* link;
};
// The menu entries in order. The footer takes indices 0 to 3, so this order also decides which
// item counts as last.
constexpr Sample Samples[] = {{"Home", "./"},
                              {"About Us", "about-us.php"},
                              {"Picture Gallery", "picture-gallery.php"},
                              {"Contact Us", "contact-us.php"}};

// Style 1 gives list items, 2 gives spans and 3 gives bare links followed by " |". Any other value
// gives list items with the label wrapped in a span. The current page's item gets class="current".
QString mainItem(int style, const Sample& s, bool current) {
    const QString cls = current ? QStringLiteral(" class=\"current\"") : QString();
    const QString link = QLatin1String(s.link);
    const QString label = QLatin1String(s.label);
    switch (style) {
    case 1:
        return QStringLiteral("<li%1><a href=\"%2\">%3</a></li>\n").arg(cls, link, label);
    case 2:
        return QStringLiteral("<span%1><a href=\"%2\">%3</a></span>\n").arg(cls, link, label);
    case 3:
        return QStringLiteral("<a%1 href=\"%2\">%3</a> |\n").arg(cls, link, label);
    default:
        return QStringLiteral("<li%1><a href=\"%2\"><span>%3</span></a></li>\n")
            .arg(cls, link, label);
    }
}

// Styles starting with '1' give list items and all others bare links. Only "1b" and "2b" add a
// separator after every item except the last.
QString secondItem(const QString& style, const Sample& s, bool last) {
    const QString link = QLatin1String(s.link);
    const QString label = QLatin1String(s.label);
    if (style.startsWith(QLatin1Char('1'))) {
        QString item = QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(link, label);
        if (style == QLatin1String("1b") && !last)
            item += QStringLiteral("<li><span class=\"nav_sep\">|</span></li>");
        return item + QLatin1Char('\n');
    }
    QString item = QStringLiteral("<a href=\"%1\">%2</a>").arg(link, label);
    if (style == QLatin1String("2b") && !last)
        item += QStringLiteral(" | ");
    return item + QLatin1Char('\n');
}

} // namespace

QString FixtureTemplatePage(const FixtureTemplateOptions& o, const QString& currentLabel,
                            const QString& regionText) {
    // Styles 1 and 4 wrap the main menu in ul; every other style wraps it in div.
    const bool list = o.mainStyle == 1 || o.mainStyle == 4;
    // The main style is recorded in a comment, for example <!-- dtype3 --> for style 3.
    QString page = QStringLiteral("<html><head><title>Sample Title</title>\n"
                                  "<meta name=\"description\" content=\"template description\">\n"
                                  "<meta name=\"keywords\" content=\"template keywords\">\n"
                                  "<link href=\"bin/style.css\" rel=\"stylesheet\">\n"
                                  "<!-- dtype%1 -->\n</head><body>\n")
                       .arg(o.mainStyle);
    page += list ? QStringLiteral("<ul id=\"sys_navigation\">\n")
                 : QStringLiteral("<div id=\"sys_navigation\">\n");
    for (const Sample& s : Samples) {
        // Without the gallery sample the main menu has three items, while the footer below still
        // lists all four.
        if (!o.withPictureGallerySample &&
            QLatin1String(s.label) == QLatin1String("Picture Gallery"))
            continue;
        // The current item is matched by label without regard to case, so "about us" marks "About
        // Us"; an empty label marks none.
        page += mainItem(o.mainStyle, s,
                         QLatin1String(s.label).compare(currentLabel, Qt::CaseInsensitive) == 0);
    }
    page += list ? QStringLiteral("</ul>\n") : QStringLiteral("</div>\n");
    // Region n holds regionText followed by n, so region 2 of the index page reads "index region
    // 2", between the div id and the comment marker tavodivN.
    for (int n = 1; n <= 4; ++n)
        page += QStringLiteral("<div id=\"tavodiv%1\"><p>%2 %1</p></div><!-- tavodiv%1 -->\n")
                    .arg(n)
                    .arg(regionText);
    // An empty secondMenuStyle leaves out both the footer and its "2nd Menu Type" comment.
    if (!o.secondMenuStyle.isEmpty()) {
        const bool secondList = o.secondMenuStyle.startsWith(QLatin1Char('1'));
        page += QStringLiteral("<!-- 2nd Menu Type %1 -->\n").arg(o.secondMenuStyle);
        page += secondList ? QStringLiteral("<ul class=\"footer\">\n")
                           : QStringLiteral("<div class=\"footer\">\n");
        for (int i = 0; i < 4; ++i)
            page += secondItem(o.secondMenuStyle, Samples[i], i == 3);
        page += secondList ? QStringLiteral("</ul>\n") : QStringLiteral("</div>\n");
    }
    return page + QStringLiteral("</body></html>\n");
}

// A file that cannot be opened is silently not written.
void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

// A missing or unreadable file gives an empty string, just like an empty file.
QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// folder must end with a slash, because file names are appended to it directly.
void WriteFixtureTemplate(const QString& folder, const FixtureTemplateOptions& options) {
    QDir().mkpath(folder + QStringLiteral("bin"));
    WriteFile(folder + QStringLiteral("index.html"),
              FixtureTemplatePage(options, QStringLiteral("home"), QStringLiteral("index region")));
    WriteFile(
        folder + QStringLiteral("about-us.html"),
        FixtureTemplatePage(options, QStringLiteral("about us"), QStringLiteral("about region")));
    WriteFile(folder + QStringLiteral("picture-gallery.html"),
              FixtureTemplatePage(options, QString(), QStringLiteral("gallery region")));
    WriteFile(folder + QStringLiteral("contact-us.html"),
              FixtureTemplatePage(options, QStringLiteral("contact us"),
                                  QStringLiteral("contact region")));
    WriteFile(folder + QStringLiteral("bin/style.css"), QStringLiteral("body { color: #333; }\n"));
    WriteFile(folder + QStringLiteral("template_preview.html"), QStringLiteral("<html></html>\n"));
}

FixtureSite::FixtureSite() {
    const QString root = dir_.path() + QLatin1Char('/');
    folders_.tempFolder = root + QStringLiteral("temp/");
    folders_.appDataDir = root + QStringLiteral("data/");
    folders_.settingsFile = root + QStringLiteral("config/store.ini");
    // The preview and templates folders are created up front, so later writes into them can
    // succeed.
    QDir().mkpath(folders_.PreviewDir());
    QDir().mkpath(folders_.appDataDir + QStringLiteral("templates"));
}

void FixtureSite::addTemplate(int folderNumber, const FixtureTemplateOptions& options) {
    // The template is written where site::TemplateFolder places folderNumber, so the site code
    // finds it by number.
    WriteFixtureTemplate(site::TemplateFolder(folders_, folderNumber), options);
}

void FixtureSite::makeSite(site::SiteState& state, const QStringList& fileNames,
                           const QStringList& labels) {
    site::ClearPageSelector(state);
    // The template folder is looked up once, before any page is added, so state must already
    // select its template.
    const QString index =
        generator::SelectedTemplateFolder(state, folders_) + QStringLiteral("index.html");
    // labels is read at every index of fileNames, so it needs at least as many entries.
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        int slot = 0;
        EXPECT_TRUE(site::AppendPage(state, fileNames.at(i), &slot));
        site::TSitePage& page = state.Pages[slot];
        // The slot is reset after AppendPage, so only the file name, label and menu flag are set,
        // plus the home flag on the first name.
        page = site::TSitePage{};
        page.FileName = fileNames.at(i);
        page.Label_ = labels.at(i);
        page.ShowInMenu = true;
        page.IsHomePage = i == 0;
        // Each work file is a copy of the template's index.html; QFile::copy does not overwrite a
        // file that already exists.
        QFile::copy(index, folders_.WorkDir() + fileNames.at(i) + QStringLiteral(".html"));
    }
}
