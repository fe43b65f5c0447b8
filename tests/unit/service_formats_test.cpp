/*
 * Tests the text formats the program exchanges with the hosting service. Values for request URLs
 * are first turned into the Windows-1252 code page, with character references for what it lacks,
 * and then percent-escaped; each URL builder puts its parameters in a fixed order. Page records
 * and account replies are fields ended by "/////", with each record ended by "|||||".
 * ParseAccountReply reads them back and ApplyAccountReply copies them into a TAccount. Also
 * covered are the site address and password checks, reading the service section of an ini file,
 * and which page names from a reply are accepted.
 */
#include "service/account_reply.h"
#include "service/account_save.h"
#include "service/login.h"
#include "service/password_strength.h"
#include "service/query_encoding.h"
#include "service/service_config.h"
#include "service/service_urls.h"
#include "site/site_state.h"
#include "site/windows1252.h"

#include "support/qt_print.h"
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Raw bytes in, expected escaped bytes out; QByteArray keeps embedded NULs only when it is built
// with an explicit length, as the \x00 case is.
struct EncodeCase {
    QByteArray in;
    QByteArray out;
};

TEST(EncodeQueryValue, KeepsUnreservedAndEscapesEverythingElse) {
    // Letters, digits and @$!'()*-._ pass through, and a space becomes +. Everything else, ~ and |
    // included, becomes % and two upper-case hex digits. An empty value stays empty.
    const EncodeCase cases[] = {
        {"a b&c/d", "a+b%26c%2Fd"},
        {"~", "%7E"},
        {"|", "%7C"},
        {"@$!'()*-._", "@$!'()*-._"},
        {"AZaz09", "AZaz09"},
        {QByteArray("\xE9", 1), "%E9"},
        {QByteArray("\x00\x1F", 2), "%00%1F"},
        {"p#w=1?%", "p%23w%3D1%3F%25"},
        {"", ""},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(service::EncodeQueryValue(c.in), c.out) << c.in.toStdString();
}

// Worked case for the second check: U+4E2D is 20013 in decimal, so it becomes "&#20013;", and then
// its &, # and ; are escaped, giving %26%2320013%3B.
TEST(QueryValue, ConvertsToTheCodePageFirst) {
    // é and € are the single bytes E9 and 80 in Windows-1252, so each becomes one escape, and the
    // space becomes +.
    EXPECT_EQ(service::QueryValue(QStringLiteral("Café €")), QStringLiteral("Caf%E9+%80"));
    // A character the code page lacks becomes a character reference, which is then escaped.
    EXPECT_EQ(service::QueryValue(QStringLiteral("\u4E2D")), QStringLiteral("%26%2320013%3B"));
}

TEST(ServiceUrls, EveryValueIsEncodedAndParametersKeepTheirOrder) {
    service::ServiceConfig config;
    config.ServiceBaseUrl = QStringLiteral("http://svc.test");
    // The trailing space of the e-mail address becomes +, and the & and # of the password are
    // escaped, so neither can end the parameter or start a fragment.
    EXPECT_EQ(service::LoginUrl(config, QStringLiteral("me@x.org "), QStringLiteral("a&b#c")),
              QStringLiteral("http://svc.test/zeb/login.php?email=me@x.org+&password=a%26b%23c"));
    EXPECT_EQ(service::ChangeUnixUrl(config, QStringLiteral("old"), QStringLiteral("new")),
              QStringLiteral("http://svc.test/zeb/changeunix.php?oldid=old&newid=new"));

    site::TAccount a;
    a.FirstName = QStringLiteral("Jo");
    a.UnixName = QStringLiteral("site");
    a.FtpPort = 21;
    a.HostingPackage = QStringLiteral("gold");
    a.TavoSiteStatus = true;
    // Every field appears in its fixed place even when empty: TavoSiteStatus true is sent as
    // enable, oldid repeats UnixName, and the port is written in decimal.
    EXPECT_EQ(service::UpdateAccUrl(config, a),
              QStringLiteral("http://svc.test/zeb/updateacc.php?fname=Jo&lname=&email=&password=&"
                             "unixname=site&tavositestatus=enable&oldid=site&domain=&ftphost=&"
                             "ftpusername=&ftppassword=&ftpport=21&ftppath=&hostingpackage=gold"));
    // The pages value holds the record terminators themselves, so each / and | is escaped.
    EXPECT_EQ(
        service::UpdatePagesUrl(config, QStringLiteral("site"), QStringLiteral("a/////b|||||")),
        QStringLiteral(
            "http://svc.test/zeb/updatepages.php?id=site&pages=a%2F%2F%2F%2F%2Fb%7C%7C%7C%7C%7C"));
}

// Sets five head texts, Text6 and the three flags; the other texts stay empty, which shows as six
// empty fields in the record.
site::TSitePage samplePage() {
    site::TSitePage page;
    page.FileName = QStringLiteral("about-us");
    page.Label_ = QStringLiteral("About Us");
    page.WindowTitle = QStringLiteral("About");
    page.Description = QStringLiteral("desc");
    page.Keywords = QStringLiteral("k1, k2");
    page.Text6 = QStringLiteral("six");
    page.ShowInMenu = true;
    page.IsHomePage = true;
    page.Changed = false;
    return page;
}

TEST(PageRecordText, FifteenFieldsWithTheirTerminators) {
    // The fields run: file name, label, title, description, keywords, six empty texts, Text6, then
    // ShowInMenu, IsHomePage and Changed as true or false. The 30 slashes are the terminators of
    // the six empty fields, and the last field ends with ||||| instead.
    EXPECT_EQ(service::PageRecordText(samplePage(), QStringLiteral("about-us")),
              QStringLiteral("about-us/////About Us/////About/////desc/////k1, k2/////"
                             "//////////////////////////////six/////true/////true/////false|||||"));
}

TEST(AccountReply, RoundTripsAccountAndPages) {
    service::AccountReply reply;
    reply.Password = QStringLiteral("pw");
    reply.Email = QStringLiteral("me@x.org");
    reply.UnixName = QStringLiteral("mysite");
    reply.FtpPort = QStringLiteral("2121");
    reply.HostingPackage = QStringLiteral("gold");
    site::TSitePage second = samplePage();
    second.FileName = QStringLiteral("index");
    second.Changed = true;
    reply.Pages = {samplePage(), second};

    const service::AccountReply parsed =
        service::ParseAccountReply(service::AccountReplyText(reply));
    EXPECT_EQ(parsed.UnixName, QStringLiteral("mysite"));
    EXPECT_EQ(parsed.HostingPackage, QStringLiteral("gold"));
    ASSERT_EQ(parsed.Pages.size(), 2);
    EXPECT_EQ(parsed.Pages[0], samplePage());
    // The two pages differ in file name and Changed, so both their order and the flag survive the
    // trip.
    EXPECT_EQ(parsed.Pages[1], second);

    site::TAccount account;
    account.FtpPort = 7;
    service::ApplyAccountReply(parsed, account);
    // FtpPort travels as text in the reply; ApplyAccountReply turns "2121" into the number,
    // replacing the account's 7.
    EXPECT_EQ(account.FtpPort, 2121);
    EXPECT_EQ(account.Email, QStringLiteral("me@x.org"));
}

TEST(AccountReply, TextInAnyScriptComesBackAsSent) {
    // The service keeps what the requests sent: the references of what the code page lacks.
    service::AccountReply reply;
    reply.FirstName = QString::fromUtf8("\u0141ucja \u0416\u0435\u043d\u044f");
    site::TSitePage page = samplePage();
    page.Label_ = QString::fromUtf8("\u4f60\u597d \U0001F600 &#233; &amp;");
    reply.Pages = {page};
    QString sent = service::AccountReplyText(reply);
    // Passing the text through the code page with references and back gives what the service
    // returns: the characters outside Windows-1252 arrive as references.
    sent = site::DecodeWindows1252(site::EncodeWindows1252WithReferences(sent));
    const service::AccountReply parsed = service::ParseAccountReply(sent);
    EXPECT_EQ(parsed.FirstName, reply.FirstName);
    ASSERT_EQ(parsed.Pages.size(), 1);
    // The parsed label equals the original, so parsing turns those references back into
    // characters, while the label's own "&#233; &amp;" text still comes back as typed.
    EXPECT_EQ(parsed.Pages[0].Label_, page.Label_);
}

TEST(AccountReply, OddRepliesFollowTheTerminators) {
    // Twelve fields and no page record: a site without pages.
    const QString bare = QStringLiteral("pw") + QStringLiteral("|||||").repeated(12);
    // The password plus twelve terminators is the account part alone; with nothing after it, the
    // reply has no pages.
    EXPECT_TRUE(service::ParseAccountReply(bare).Pages.isEmpty());

    // A port that is not all digits keeps the old one; booleans are true only as "true".
    service::AccountReply reply;
    reply.FtpPort = QStringLiteral("21a");
    site::TSitePage page;
    page.FileName = QStringLiteral("p");
    QString text =
        service::AccountReplyText(reply) + service::PageRecordText(page, QStringLiteral("p"));
    // The page's three flags, written as false, false, false, are swapped for TRUE, yes and true,
    // and text is appended after the record's final terminator.
    text.replace(QStringLiteral("/////false/////false/////false|||||"),
                 QStringLiteral("/////TRUE/////yes/////true|||||trailing"));
    const service::AccountReply parsed = service::ParseAccountReply(text);
    // The text after the last "|||||" does not make a second page.
    ASSERT_EQ(parsed.Pages.size(), 1);
    // Only the exact lower-case "true" counts, so TRUE and yes both read as false.
    EXPECT_FALSE(parsed.Pages[0].ShowInMenu);
    EXPECT_FALSE(parsed.Pages[0].IsHomePage);
    EXPECT_TRUE(parsed.Pages[0].Changed);
    site::TAccount account;
    account.FtpPort = 25;
    service::ApplyAccountReply(parsed, account);
    // "21a" is not all digits, so the account keeps the port 25 it already had.
    EXPECT_EQ(account.FtpPort, 25);

    // A field holding a terminator splits the record where it stands.
    site::TSitePage split;
    split.Label_ = QStringLiteral("a/////b");
    const service::AccountReply splitParsed =
        service::ParseAccountReply(service::AccountReplyText(service::AccountReply{}) +
                                   service::PageRecordText(split, QStringLiteral("x")));
    ASSERT_EQ(splitParsed.Pages.size(), 1);
    // The "/////" inside the label ends that field, so the label reads "a", "b" moves into
    // WindowTitle, and every later field shifts by one.
    EXPECT_EQ(splitParsed.Pages[0].Label_, QStringLiteral("a"));
    EXPECT_EQ(splitParsed.Pages[0].WindowTitle, QStringLiteral("b"));
}

TEST(PageListText, TakesFileNamesFromThePageSelector) {
    site::SiteState state;
    state.PageSelector = {QStringLiteral("index"), QStringLiteral("about-us")};
    state.Pages[0] = samplePage();
    state.Pages[0].FileName = QStringLiteral("stale");
    state.Pages[1] = samplePage();
    const QString list = service::PageListText(state);
    // The file name comes from PageSelector, "index", not from the page's own FileName "stale";
    // the label after it still comes from Pages[0].
    EXPECT_TRUE(list.startsWith(QStringLiteral("index/////About Us")));
    // One "|||||" per page in the selector: two here.
    EXPECT_EQ(list.count(QStringLiteral("|||||")), 2);
}

// A password with the rating text and colour PasswordStrength must return for it.
struct StrengthCase {
    const char16_t* password;
    const char* rating;
    QColor colour;
};

// The short names the service refuses are refused before it is asked, saying why; what the
// form makes of a typed name ("My Site!" becomes "My-Site") is what is checked.
TEST(SiteUrlProblem, RefusesWhatTheServiceWouldRefuseSayingWhy) {
    // problem is the exact message expected. 63 letters pass and 64 fail, a backtick and é are
    // refused alike with the text quoted as typed, and an empty field asks for the address.
    const struct {
        QString typed;
        QString problem; // empty: accepted
    } cases[] = {
        {QStringLiteral("My Site!"), {}},
        {QString(63, QLatin1Char('a')), {}},
        {QStringLiteral("a`b"),
         QStringLiteral("The site address \"a`b\" cannot be used: an address may hold only the "
                        "letters a to z, digits and \"-\".")},
        {QStringLiteral("Café"),
         QStringLiteral("The site address \"Café\" cannot be used: an address may hold only the "
                        "letters a to z, digits and \"-\".")},
        {QString(64, QLatin1Char('a')),
         QStringLiteral("The site address \"%1\" is too long: an address may have at most 63 "
                        "characters.")
             .arg(QString(64, QLatin1Char('a')))},
        {QString(), QStringLiteral("Please enter your site's address.")},
    };
    for (const auto& c : cases) {
        service::AccountForm form;
        form.SiteUrl = c.typed;
        EXPECT_EQ(service::SiteUrlProblem(form), c.problem) << c.typed;
    }
}

TEST(PasswordStrength, RatesByLengthAndKindsOfCharacters) {
    const QColor red(255, 0, 0), orange(255, 128, 0), green(0, 128, 0);
    // From the table: fewer than five characters is Too Short. At five, one kind of character is
    // Weak, two kinds Medium and three kinds Strong. Ten lower-case letters or ten tildes are
    // Medium, and ten letters with digits are Strong. Spaces or é alone are Very Weak, so they
    // count as no kind. Red goes with the three lowest ratings, orange with Medium and green with
    // Strong.
    const StrengthCase cases[] = {
        {u"abcd", "Too Short", red},       {u"abcde", "Weak", red},
        {u"abcdefghij", "Medium", orange}, {u"abc12", "Medium", orange},
        {u"abcdefgh12", "Strong", green},  {u"ab1!c", "Strong", green},
        {u"!!!!!", "Weak", red},           {u"     ", "Very Weak", red},
        {u"ééééé", "Very Weak", red},      {u"", "Too Short", red},
        {u"~~~~~~~~~~", "Medium", orange},
    };
    for (const StrengthCase& c : cases) {
        const service::PasswordRating rating =
            service::PasswordStrength(QString::fromUtf16(c.password));
        EXPECT_EQ(rating.text, QLatin1String(c.rating))
            << QString::fromUtf16(c.password).toStdString();
        EXPECT_EQ(rating.colour, c.colour) << QString::fromUtf16(c.password).toStdString();
    }
}

TEST(ServiceConfig, ReadsTheServiceSectionVerbatim) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the [service] section counts: the other section's ServiceBaseUrl is ignored, and the ;
    // line is a comment.
    file.write("; comment\n[other]\nServiceBaseUrl=wrong\n[service]\n"
               "ServiceBaseUrl = http://svc.test/\nServiceFtpPort=2121\n"
               "ServiceFtpPassword=a,b;c=d\nServiceFtpPlaceholderPassword=\"q r\"\n");
    file.close();
    service::ServiceConfig config;
    ASSERT_TRUE(service::LoadServiceConfig(path, config));
    // Spaces around = are trimmed, and the trailing / of the base URL is dropped.
    EXPECT_EQ(config.ServiceBaseUrl, QStringLiteral("http://svc.test"));
    EXPECT_EQ(config.ServiceFtpPort, 2121);
    // Commas, semicolons and = inside a value are kept as they stand, and the quotes around "q r"
    // are removed.
    EXPECT_EQ(config.ServiceFtpPassword, QStringLiteral("a,b;c=d"));
    EXPECT_EQ(config.ServiceFtpPlaceholderPassword, QStringLiteral("q r"));
    EXPECT_TRUE(config.ServiceFtpUser.isEmpty());
    // A password alone does not make a shared upload account here, since ServiceFtpUser is empty.
    EXPECT_FALSE(service::UsesSharedUploadAccount(config));

    // Missing, or without an address to send the requests to: reported, not taken as empty.
    service::ServiceConfig missing;
    EXPECT_FALSE(service::LoadServiceConfig(dir.filePath(QStringLiteral("none.ini")), missing));
    // A file without ServiceBaseUrl, or with an address lacking its scheme, is refused with a
    // message naming the key; the same file is truncated and rewritten on each pass.
    for (const QByteArray& text : {QByteArray("[service]\nSiteDomain=x.test\n"),
                                   QByteArray("[service]\nServiceBaseUrl=svc.test\n")}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        service::ServiceConfig unusable;
        const site::Result loaded = service::LoadServiceConfig(path, unusable);
        EXPECT_FALSE(loaded) << text.toStdString();
        EXPECT_TRUE(loaded.message.contains(QStringLiteral("ServiceBaseUrl"))) << loaded.message;
    }
}

// Each hosted site uploads with its own log-in: no installation ships a password that writes
// into every site.
TEST(ServiceConfig, ShippedFileHoldsNoUploadPassword) {
    service::ServiceConfig config;
    ASSERT_TRUE(
        service::LoadServiceConfig(QStringLiteral(TAVO_SOURCE_DIR "/data/service.ini"), config));
    // The shipped file holds neither an upload password nor a placeholder one, and uploads use
    // port 21.
    EXPECT_TRUE(config.ServiceFtpPassword.isEmpty());
    EXPECT_TRUE(config.ServiceFtpPlaceholderPassword.isEmpty());
    EXPECT_FALSE(service::UsesSharedUploadAccount(config));
    EXPECT_EQ(config.ServiceFtpPort, 21);
    EXPECT_FALSE(config.ServiceBaseUrl.isEmpty());
}

} // namespace

// Found by fuzzing: the cleaning of site names keeps control characters, so a reply naming a
// page "abou\0t-us" passed the login's check, and the NUL cut the file name short on disk.
TEST(ReplyPageNames, OnlyPlainNamesAreAccepted) {
    // TAVO_SOURCE_DIR must expand to a string literal, since it is joined to the path by literal
    // concatenation.
    QFile fixture(
        QStringLiteral(TAVO_SOURCE_DIR "/tests/fixtures/fuzz/reply_page_name_with_nul.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const service::AccountReply reply =
        service::ParseAccountReply(QString::fromUtf8(fixture.readAll()));
    // The parser keeps both pages, the one whose name holds a NUL included; refusing that name is
    // left to IsAcceptableReplyPageName.
    ASSERT_EQ(reply.Pages.size(), 2);
    EXPECT_TRUE(service::IsAcceptableReplyPageName(reply.Pages[0].FileName));
    EXPECT_FALSE(service::IsAcceptableReplyPageName(reply.Pages[1].FileName));

    // Line breaks, tabs, a parent-folder step and an empty name are refused; a non-ASCII letter
    // such as Ü is accepted.
    for (const QString& name : {QStringLiteral("in\ndex"), QStringLiteral("tab\there"),
                                QStringLiteral("../evil"), QStringLiteral("")})
        EXPECT_FALSE(service::IsAcceptableReplyPageName(name)) << name;
    for (const QString& name : {QStringLiteral("about-us"), QStringLiteral("Über-uns")})
        EXPECT_TRUE(service::IsAcceptableReplyPageName(name)) << name;
}
