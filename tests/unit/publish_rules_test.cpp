/*
 * Tests smaller publishing rules, each with a table of inputs and exact expected results. They
 * cover which numbered pictures the pages refer to, checking and normalising the user's own FTP
 * settings, and the static copy of pages. They also cover the address line shown after publishing,
 * the upload report's message, and the port that follows a protocol choice. Expected strings pin
 * wording and order, so a change to any message shows up here.
 */
#include "net/upload_report.h"
#include "publish/image_asset_loop.h"
#include "publish/own_server_upload.h"
#include "publish/publish_run.h"

#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture added to an edited page goes with it, whichever pictures the other pages show.
TEST(ImageAssetLoop, SendsEveryPictureThePagesShowThatExists) {
    QTemporaryDir dir;
    const QString work = dir.path() + QLatin1Char('/');
    // Only these files exist. tavo_img4.jpg is named in a case but has no file, so it is never
    // reported.
    for (const char* name :
         {"tavo_img1.jpg", "tavo_img2.jpg", "tavo_img3.jpg", "tavo_img5.jpg", "tavo_img12.jpg"}) {
        QFile file(work + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Joins, with spaces, the names ImageAssetLoop passes to its callback, in the order they
    // arrive.
    const auto scan = [&](const QString& text) {
        QStringList names;
        publish::ImageAssetLoop(text, work, [&](const QString& name) { names << name; });
        return names.join(QLatin1Char(' '));
    };
    // Names come out once each, in rising number order, whatever the order and repetition in the
    // text. A reference needs some character before it, ASCII digits and a lower-case .jpg. The
    // number is read as a value, so tavo_img0003.jpg yields tavo_img3.jpg. Only names whose file
    // exists are reported.
    const std::pair<const char*, const char*> cases[] = {
        {"x tavo_img1.jpg tavo_img3.jpg", "tavo_img1.jpg tavo_img3.jpg"},
        {"x tavo_img5.jpg tavo_img2.jpg tavo_img1.jpg tavo_img2.jpg tavo_img4.jpg",
         "tavo_img1.jpg tavo_img2.jpg tavo_img5.jpg"},
        {"x tavo_img2.jpg", "tavo_img2.jpg"},
        {"x tavo_img12.jpg", "tavo_img12.jpg"},
        // A reference in the very first character does not count.
        {"tavo_img1.jpg", ""},
        {"x tavo_img0.jpg tavo_img9999.jpg", ""},
        {"tavo_img1.jpgtavo_img2.jpg", "tavo_img2.jpg"},
        {"x tavo_img0003.jpg tavo_img12345.jpg tavo_img1.JPG tavo_img.jpg tavo_img2.jp",
         "tavo_img3.jpg"},
        {"x tavo_imgtavo_img5.jpg tavo_img\u0665.jpg", "tavo_img5.jpg"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(scan(QString::fromUtf8(text)), QLatin1String(expected)) << text;
}

TEST(ImageAssetLoop, SendsTheDefaultPictureOnlyWhenAPageShowsIt) {
    QTemporaryDir dir;
    const QString work = dir.path() + QLatin1Char('/');
    for (const char* name : {"img.jpg", "tavo_img1.jpg"}) {
        QFile file(work + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto scan = [&](const QString& text) {
        QStringList names;
        publish::ImageAssetLoop(text, work, [&](const QString& name) { names << name; });
        return names.join(QLatin1Char(' '));
    };
    // img.jpg counts only as a whole src value, not as the end of hero-img.jpg. It is reported
    // only while its file exists, as the check after the removal shows.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<img src="img.jpg">)", "img.jpg"},
        {R"(<img src="img.jpg"> <img src="tavo_img1.jpg">)", "img.jpg tavo_img1.jpg"},
        {R"(<img src="bin/hero-img.jpg"> x tavo_img1.jpg)", "tavo_img1.jpg"},
        {R"(<img src="bin/heroimg.jpg">)", ""},
        {"no pictures", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(scan(QString::fromUtf8(text)), QLatin1String(expected)) << text;

    QFile::remove(work + QStringLiteral("img.jpg"));
    EXPECT_EQ(scan(QStringLiteral(R"(<img src="img.jpg">)")), QString());
}

// Each case gives the four text boxes, the field expected to be refused, and what the folder box
// holds afterwards.
struct FtpCheckCase {
    const char16_t* host;
    const char16_t* user;
    const char16_t* password;
    const char16_t* folder;
    publish::OwnFtpField refused;
    const char16_t* normalised;
};

// Host, user and password are checked in that order, and a blank box or localhost as the host is
// refused. The folder is normalised only when nothing is refused: backslashes become slashes,
// slashes are added at both ends, and a blank folder becomes /. Inner and edge spaces are kept, so
// " www " gives "/ www /".
TEST(CheckOwnFtpSettings, RefusesTheFirstBadBoxAndNormalisesTheFolder) {
    const FtpCheckCase cases[] = {
        {u"ftp.example.com", u"u", u"p", u"www", publish::OwnFtpField::None, u"/www/"},
        {u"10.0.0.1", u"u", u"p", u"\\httpdocs\\", publish::OwnFtpField::None, u"/httpdocs/"},
        {u"ftp.example.com", u"u", u"p", u"/", publish::OwnFtpField::None, u"/"},
        {u"ftp.example.com", u"u", u"p", u"", publish::OwnFtpField::None, u"/"},
        {u"ftp.example.com", u"u", u"p", u"   ", publish::OwnFtpField::None, u"/"},
        {u"ftp.example.com", u"u", u"p", u" www ", publish::OwnFtpField::None, u"/ www /"},
        {u"localhost", u"u", u"p", u"www", publish::OwnFtpField::Host, u"www"},
        {u"  ", u"u", u"p", u"www", publish::OwnFtpField::Host, u"www"},
        {u"a.b", u" ", u"p", u"www", publish::OwnFtpField::User, u"www"},
        {u"a.b", u"u", u"  ", u"www", publish::OwnFtpField::Password, u"www"},
    };
    for (const FtpCheckCase& c : cases) {
        site::TOwnFtpSettings s{QString::fromUtf16(c.host), QString::fromUtf16(c.user),
                                QString::fromUtf16(c.password), QString::fromUtf16(c.folder), 21};
        EXPECT_EQ(publish::CheckOwnFtpSettings(s), c.refused) << s.FTPHost.toStdString();
        EXPECT_EQ(s.FTPDirectory, QString::fromUtf16(c.normalised)) << s.FTPHost.toStdString();
    }
}

// Every .php is replaced by .html in any case, in plain text as well as in links.
TEST(StaticPageText, TurnsPhpLinksIntoHtmlInAnyCase) {
    EXPECT_EQ(publish::StaticPageText(QStringLiteral("<a href=\"about-us.PHP\">see index.php</a>")),
              QStringLiteral("<a href=\"about-us.html\">see index.html</a>"));
    // As a case-blind replace of every ".php" gives it.
    for (const char* text : {".php", "a.Php.pHp", "..php", ".ph", "x.ph", "a.php.", ".phpphp",
                             ".p\u0125p \u00e9.PHP\u00e9", "no dots", ""}) {
        const QString page = QString::fromUtf8(text);
        EXPECT_EQ(publish::StaticPageText(page),
                  QString(page).replace(QLatin1String(".php"), QLatin1String(".html"),
                                        Qt::CaseInsensitive))
            << text;
    }
}

// With no package, the line is the account name under the service domain, and silver gives no
// line. For gold, each three-part host shown drops its first part, keeps the rest's case and sets
// the icon flag. The two-part example.com gives a fixed sentence and no icon.
TEST(PublishedAddressLine, FollowsTheTier) {
    service::ServiceConfig config;
    config.SiteDomain = QStringLiteral("sites.test");
    site::SiteState state;
    state.Account.UnixName = QStringLiteral("mysite");
    EXPECT_EQ(publish::PublishedAddressLine(state, config), QStringLiteral("mysite.sites.test"));

    state.Account.HostingPackage = QStringLiteral("silver");
    EXPECT_EQ(publish::PublishedAddressLine(state, config), std::nullopt);

    state.Account.HostingPackage = QStringLiteral("gold");
    const std::pair<const char*, const char*> hosts[] = {{"ftp.example.com", "example.com"},
                                                         {"FTP.Example.com", "Example.com"},
                                                         {"myftp.example.com", "example.com"},
                                                         {"example.com", "To your custom domain."}};
    for (const auto& [host, line] : hosts) {
        state.OwnFtpSettings.FTPHost = QLatin1String(host);
        bool icon = false;
        EXPECT_EQ(publish::PublishedAddressLine(state, config, &icon), QLatin1String(line));
        EXPECT_EQ(icon, QLatin1String(host) != QLatin1String("example.com"));
    }
}

// Problems are joined after a fixed lead-in, and a missing page is named with .html. Only the
// report whose added problem has its third field true gets the internet-connection hint. An empty
// report counts as ok.
TEST(UploadReport, NamesWhatFailedAndBlamesTheNetworkOnlyWhenItIs) {
    net::UploadReport login;
    login.add({net::FtpProblem::Kind::LoginRefused, QStringLiteral("h.test"), false, true});
    EXPECT_EQ(login.message(), QStringLiteral("There was a problem publishing your site: the FTP "
                                              "server h.test refused the user name or password."));
    net::UploadReport puts;
    puts.missingPage(QStringLiteral("about"));
    puts.add({net::FtpProblem::Kind::PutFailed, QStringLiteral("index.html.php"), true, false});
    EXPECT_FALSE(puts.ok());
    EXPECT_EQ(puts.message(),
              QStringLiteral("There was a problem publishing your site: the page file about.html "
                             "is missing; index.html.php could not be uploaded. Please check "
                             "your internet connection."));
    EXPECT_TRUE(net::UploadReport().ok());
}

} // namespace

namespace {

// Switching protocol moves the port to the new protocol's usual one (SFTP 22, FTP and FTPS 21)
// only when the port is the old protocol's usual one. An empty protocol is taken as ftp, and a
// port such as 2121 is kept. FtpProtocolFromName does not accept the upper-case SFTP.
TEST(OwnFtpSettings, TheProtocolChoiceTakesTheUsualPortUnlessTheUserSetOne) {
    const struct {
        const char* from;
        int port;
        net::FtpProtocol to;
        int expected;
    } cases[] = {{"ftp", 21, net::FtpProtocol::Sftp, 22},
                 {"sftp", 22, net::FtpProtocol::Ftps, 21},
                 {"ftp", 2121, net::FtpProtocol::Sftp, 2121},
                 {"ftps", 21, net::FtpProtocol::Ftp, 21},
                 {"", 21, net::FtpProtocol::Sftp, 22}};
    for (const auto& c : cases) {
        site::TOwnFtpSettings settings;
        settings.FTPProtocol = QLatin1String(c.from);
        settings.FTPPort = c.port;
        publish::ChooseFtpProtocol(settings, c.to);
        EXPECT_EQ(settings.FTPPort, c.expected) << c.from << " " << c.port;
        EXPECT_EQ(settings.FTPProtocol, net::FtpProtocolName(c.to));
    }
    EXPECT_EQ(net::FtpProtocolFromName(QStringLiteral("SFTP")), std::nullopt);
}

} // namespace
