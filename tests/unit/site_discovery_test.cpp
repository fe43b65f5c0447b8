/*
 * Tests the publishing helpers that give a site its public face. One turns a typed address into a
 * normalised web address or refuses it. Others derive canonical and Open Graph head tags from a
 * page's own title, description and picture, and insert them before the closing head tag. The site
 * icon is built either from initials of the site name in the stylesheet's link colour, or from a
 * chosen picture. The icon tests share a fixture that prepares the work folder's bin directory and
 * a site name before each test.
 */
#include "publish/public_address.h"
#include "publish/site_discovery.h"
#include "publish/site_icon.h"

#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Blank input gives an empty string, not nullopt. A missing scheme becomes https, scheme and host
// are lower-cased, a trailing slash is added and a port is kept. Other schemes, a bare word,
// credentials, a query or a space inside are refused with nullopt.
TEST(SiteAddress, IsMadeAWebAddressEndingInASlashOrRefused) {
    const struct {
        const char* typed;
        std::optional<QString> address;
    } cases[] = {
        {"", QString()},
        {"   ", QString()},
        {"www.example.com", QStringLiteral("https://www.example.com/")},
        {" http://example.com ", QStringLiteral("http://example.com/")},
        {"https://example.com/ann/site", QStringLiteral("https://example.com/ann/site/")},
        {"HTTPS://Example.com/", QStringLiteral("https://example.com/")},
        {"https://example.com:8443/", QStringLiteral("https://example.com:8443/")},
        {"ftp://example.com/", std::nullopt},
        {"example", std::nullopt},
        {"https://user:pw@example.com/", std::nullopt},
        {"https://example.com/?p=1", std::nullopt},
        {"https://exa mple.com/", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(publish::NormaliseSiteAddress(QLatin1String(c.typed)), c.address) << c.typed;
    // The index page maps to the site address itself; any other page maps to its name plus .html
    // beneath it.
    EXPECT_EQ(publish::PageAddress(QStringLiteral("https://a.example/"), QStringLiteral("index")),
              QStringLiteral("https://a.example/"));
    EXPECT_EQ(
        publish::PageAddress(QStringLiteral("https://a.example/"), QStringLiteral("about-us")),
        QStringLiteral("https://a.example/about-us.html"));
}

// The title's entities are decoded and then escaped again for the attribute: &amp; stays and
// straight double quotes become &quot;. The image inside head and the data: image are passed over,
// so og:image is tavo_img2.jpg, made into a full address.
TEST(SiteDiscovery, APageGetsItsAddressTitleDescriptionAndFirstPicture) {
    const QString page = QStringLiteral(
        "<html><head><title>Ann &amp; Bob's \"Bakery\"</title>\r\n"
        "<meta name=\"description\" content=\"Fresh bread &lt;daily&gt;\">\r\n"
        "<img src=\"header.png\"></HEAD><body><p>Hi</p><img src='data:image/png;base64,AA'>"
        "<img alt=\"Loaf\" src=\"tavo_img2.jpg\"><img src=\"tavo_img1.jpg\"></body></html>\r\n");
    const QString tags = publish::AddressHeadTags(
        page, QStringLiteral("https://ann.example/about-us.html"), QStringLiteral("About"));
    EXPECT_EQ(tags, QStringLiteral(
                        "<link rel=\"canonical\" href=\"https://ann.example/about-us.html\">\r\n"
                        "<meta property=\"og:type\" content=\"website\">\r\n"
                        "<meta property=\"og:url\" "
                        "content=\"https://ann.example/about-us.html\">\r\n"
                        "<meta property=\"og:title\" content=\"Ann &amp; Bob's "
                        "&quot;Bakery&quot;\">\r\n"
                        "<meta property=\"og:description\" content=\"Fresh bread "
                        "&lt;daily&gt;\">\r\n"
                        "<meta property=\"og:image\" "
                        "content=\"https://ann.example/tavo_img2.jpg\">\r\n"));

    // Without a title the menu label stands in; without a picture there is no og:image.
    const QString bare =
        publish::AddressHeadTags(QStringLiteral("<html><head></head><body></body></html>"),
                                 QStringLiteral("https://ann.example/"), QStringLiteral("Home"));
    EXPECT_TRUE(bare.contains(QStringLiteral("og:title\" content=\"Home\"")));
    EXPECT_FALSE(bare.contains(QStringLiteral("og:image")));
    EXPECT_FALSE(bare.contains(QStringLiteral("og:description")));

    // The tags go in just before the closing head tag, found regardless of case. A page without
    // one comes back unchanged.
    EXPECT_EQ(
        publish::WithHeadTags(QStringLiteral("<head><title>t</title></HEAD>"), QStringLiteral("X")),
        QStringLiteral("<head><title>t</title>X</HEAD>"));
    EXPECT_EQ(publish::WithHeadTags(QStringLiteral("<p>no head</p>"), QStringLiteral("X")),
              QStringLiteral("<p>no head</p>"));
}

// SetUp creates bin because the stylesheet is read from bin/style.css. It also gives the account
// the name that initials are taken from.
class SiteIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folders.WorkDir() + QStringLiteral("bin"));
        state.Account.UnixName = QStringLiteral("Bramble-and-Bean");
    }
    TempHome home;
    site::Folders folders = home.folders();
    site::SiteState state;
};

// Initials are the first characters of the first two parts of the name split at hyphens or
// underscores, upper-cased. A digit counts, and a name with no such parts gives none.
TEST_F(SiteIconTest, InitialsComeFromTheSiteNameInTheDesignsLinkColour) {
    const struct {
        const char* name;
        const char* initials;
    } names[] = {{"Bramble-and-Bean", "BA"}, {"my_site", "MS"}, {"shop", "S"},
                 {"2nd-Hand-Books", "2H"},   {"", ""},          {"--", ""}};
    for (const auto& n : names) {
        state.Account.UnixName = QLatin1String(n.name);
        EXPECT_EQ(publish::SiteInitials(state), QLatin1String(n.initials)) << n.name;
    }

    // The colour comes from the rule whose selector is plain a; a:hover and nav a are passed over.
    // Its value may be a var() resolved from :root, short hex or rgb(). Without such a rule, a
    // fixed fallback colour is used.
    const struct {
        const char* css;
        QColor colour;
    } sheets[] = {
        {":root { --terracotta: #b8573a; }\na:hover { color: black; }\n"
         "a { color: var(--terracotta); }",
         QColor(0xb8, 0x57, 0x3a)},
        {"nav a { color: red; }\na{color:#0a0}", QColor(0, 0xaa, 0)},
        {"a { text-decoration: none; color: rgb(10, 20, 30) }", QColor(10, 20, 30)},
        {"p { color: red; }", QColor(0x2f, 0x5d, 0x8a)},
    };
    for (const auto& sheet : sheets) {
        WriteWorkFile(folders, QStringLiteral("bin/style.css"), sheet.css);
        EXPECT_EQ(publish::DesignColour(folders), sheet.colour) << sheet.css;
    }
}

// Making the icon twice must give byte-identical files. From initials there are four files in a
// fixed order: files[1] is the SVG carrying the design colour, and files[3] is the 180 by 180
// touch icon.
TEST_F(SiteIconTest, TheSameSiteGivesTheSameFilesAndAChosenPictureReplacesTheInitials) {
    WriteWorkFile(folders, QStringLiteral("bin/style.css"), "a { color: #123456; }");
    const publish::SiteIcon initials = publish::MakeSiteIcon(state, folders);
    QStringList names;
    for (const publish::SiteFile& file : initials.files)
        names << file.path;
    EXPECT_EQ(names, (QStringList{QStringLiteral("favicon.ico"), QStringLiteral("favicon.svg"),
                                  QStringLiteral("favicon-32x32.png"),
                                  QStringLiteral("apple-touch-icon.png")}));
    const publish::SiteIcon again = publish::MakeSiteIcon(state, folders);
    for (qsizetype i = 0; i < initials.files.size(); ++i)
        EXPECT_EQ(initials.files[i].bytes, again.files[i].bytes) << names[i];
    EXPECT_TRUE(initials.files[1].bytes.contains("fill=\"#123456\""));
    EXPECT_EQ(QImage::fromData(initials.files[3].bytes).size(), QSize(180, 180));
    // The corner is see-through, the middle the design's colour or a letter's.
    const QImage touch = QImage::fromData(initials.files[3].bytes);
    EXPECT_EQ(qAlpha(touch.pixel(0, 0)), 0);
    // The point (20, 90) lies left of the letters, so it shows the background fill.
    EXPECT_EQ(touch.pixelColor(20, 90), QColor(0x12, 0x34, 0x56));
    // The ICO holds three pictures, each a PNG.
    const QByteArray& ico = initials.files[0].bytes;
    EXPECT_EQ(ico.left(6), QByteArray::fromHex("000001000300"));
    EXPECT_TRUE(ico.contains("\x89PNG"));

    // A 300 by 200 photo is stored as 200 by 200, a square of the shorter side. With it, the icon
    // has three files, no SVG link, and the photo's colour in the middle of files[2].
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(200, 10, 10));
    const QString photoPath = home.path() + QStringLiteral("/photo.png");
    ASSERT_TRUE(photo.save(photoPath));
    ASSERT_TRUE(publish::ChooseSiteIcon(folders, photoPath));
    EXPECT_EQ(QImage(publish::SiteIconPicturePath(folders)).size(), QSize(200, 200));
    const publish::SiteIcon chosen = publish::MakeSiteIcon(state, folders);
    ASSERT_EQ(chosen.files.size(), 3);
    EXPECT_FALSE(chosen.headLinks.contains(QStringLiteral("favicon.svg")));
    EXPECT_EQ(QImage::fromData(chosen.files[2].bytes).pixelColor(90, 90), QColor(200, 10, 10));

    // A path to no file is refused. Going back to initials restores the four files.
    EXPECT_FALSE(publish::ChooseSiteIcon(folders, home.path() + QStringLiteral("/nothing.png")));
    ASSERT_TRUE(publish::UseInitialsForSiteIcon(folders));
    EXPECT_EQ(publish::MakeSiteIcon(state, folders).files.size(), 4);
}

} // namespace
