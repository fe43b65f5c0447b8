// What a site published outside the hosting service carries so that it is found and shared:
// the sitemap, robots.txt, the site icon and each page's address and Open Graph tags, written
// here by an export (a publish to the user's own server sends the same files).
#include "publish/export_site.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Builds a page with a title and a description meta tag in the head plus one picture; the Open
// Graph tags are expected to reuse these values.
QByteArray page(const char* title, const char* description) {
    return QByteArray("<html><head><title>") + title +
           "</title>\r\n<meta name=\"description\" content=\"" + description +
           "\">\r\n</head><body><img src=\"tavo_img1.jpg\" alt=\"x\"></body></html>\r\n";
}

class PublishedSite : public ::testing::Test {
protected:
    // The secret page has ShowInMenu set to false, which keeps it out of the sitemap but not out
    // of the per-page tags.
    void SetUp() override {
        QDir().mkpath(folders.WorkDir());
        state.Account.UnixName = QStringLiteral("Ann-Bakes");
        AddSitePage(state, folders, QStringLiteral("index"), page("Ann Bakes", "Bread daily"));
        AddSitePage(state, folders, QStringLiteral("about-us"), page("About", "Who we are"));
        AddSitePage(state, folders, QStringLiteral("secret"), page("Secret", "Hidden")).ShowInMenu =
            false;
        WriteWorkFile(folders, QStringLiteral("tavo_img1.jpg"), "JPEG");
        WriteWorkFile(folders, QStringLiteral("bin/style.css"), "a { color: #b8573a; }");
    }

    // Reads an exported file, relative to target, as UTF-8.
    QString exported(const QString& path) const {
        return QString::fromUtf8(ReadFileBytes(target + QLatin1Char('/') + path));
    }

    TempHome home;
    site::Folders folders = home.folders();
    site::SiteState state;
    // Lies inside the temporary home, which keeps it outside the working folder that the export
    // refuses.
    QString target = home.path() + QStringLiteral("/export");
};

TEST_F(PublishedSite, WithAnAddressTheSitemapListsTheShownPagesAndEveryPageKnowsItsAddress) {
    state.OwnFtpSettings.SiteAddress = QStringLiteral("https://ann.example/shop/");
    ASSERT_EQ(publish::ExportSiteToFolder(state, folders, target).message,
              publish::DoneExportingMessage());

    const QString sitemap = exported(QStringLiteral("sitemap.xml"));
    QStringList addresses;
    static const QRegularExpression loc(QStringLiteral("<loc>([^<]*)</loc>"));
    for (auto it = loc.globalMatch(sitemap); it.hasNext();)
        addresses << it.next().captured(1);
    EXPECT_EQ(addresses, (QStringList{QStringLiteral("https://ann.example/shop/"),
                                      QStringLiteral("https://ann.example/shop/about-us.html")}));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"),
                   QStringLiteral(TAVO_SOURCE_DIR "/tests/fixtures/sitemap/sitemap.xsd"),
                   target + QStringLiteral("/sitemap.xml")});
    // The test fails if xmllint does not finish within 20 seconds; a nonzero exit code prints its
    // errors.
    ASSERT_TRUE(xmllint.waitForFinished(20000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    EXPECT_EQ(exported(QStringLiteral("robots.txt")),
              QStringLiteral("User-agent: *\nAllow: /\n\nSitemap: "
                             "https://ann.example/shop/sitemap.xml\n"));

    const QString about = exported(QStringLiteral("about-us.html"));
    for (const char* tag :
         {"<link rel=\"canonical\" href=\"https://ann.example/shop/about-us.html\">",
          "<meta property=\"og:title\" content=\"About\">",
          "<meta property=\"og:description\" content=\"Who we are\">",
          "<meta property=\"og:image\" content=\"https://ann.example/shop/tavo_img1.jpg\">",
          "<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\">",
          "<link rel=\"apple-touch-icon\" href=\"apple-touch-icon.png\">"})
        EXPECT_TRUE(about.contains(QLatin1String(tag))) << tag;
    // The tags stand in the head, before its end.
    EXPECT_LT(about.indexOf(QStringLiteral("canonical")), about.indexOf(QStringLiteral("</head>")));
    // A hidden page is left out of the sitemap, not out of the search.
    EXPECT_TRUE(exported(QStringLiteral("secret.html"))
                    .contains(QStringLiteral("href=\"https://ann.example/shop/secret.html\"")));
    // The four icon files are written even though the working folder holds none of them.
    for (const char* icon :
         {"favicon.ico", "favicon.svg", "favicon-32x32.png", "apple-touch-icon.png"})
        EXPECT_TRUE(QFile::exists(target + QLatin1Char('/') + QLatin1String(icon))) << icon;
}

// Without an address there is nothing to put in a sitemap, robots.txt or canonical link, but the
// icon files and their links are still written.
TEST_F(PublishedSite, WithoutAnAddressThereIsNoSitemapButTheIconStill) {
    ASSERT_TRUE(publish::ExportSiteToFolder(state, folders, target));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/sitemap.xml")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/robots.txt")));
    const QString index = exported(QStringLiteral("index.html"));
    EXPECT_FALSE(index.contains(QStringLiteral("canonical")));
    EXPECT_TRUE(index.contains(QStringLiteral("href=\"favicon.ico\"")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/favicon.ico")));
}

// The working folder itself, a folder inside it and a not-yet-existing path below it are all
// refused.
TEST_F(PublishedSite, AnExportIntoTheWorkingFolderIsRefused) {
    for (const QString& inside : {folders.WorkDir(), folders.WorkDir() + QStringLiteral("bin"),
                                  folders.WorkDir() + QStringLiteral("new/deeper")}) {
        SCOPED_TRACE(inside.toStdString());
        const site::Result result = publish::ExportSiteToFolder(state, folders, inside);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.startsWith(
            QStringLiteral("The site cannot be exported into its own working folder")))
            << result.message.toStdString();
    }
    // Neither bin/bin nor new/ appeared, so the refusal comes before any folder is made or
    // written.
    EXPECT_FALSE(QFileInfo::exists(folders.WorkDir() + QStringLiteral("bin/bin")));
    EXPECT_FALSE(QFileInfo::exists(folders.WorkDir() + QStringLiteral("new")));
    // A link that leads into it is no way around.
    ASSERT_TRUE(QFile::link(folders.WorkDir(), home.path() + QStringLiteral("/work-link")));
    // A path through a symbolic link to the working folder is refused as well, so the check sees
    // through links.
    EXPECT_FALSE(
        publish::ExportSiteToFolder(state, folders, home.path() + QStringLiteral("/work-link/x")));
}

} // namespace
