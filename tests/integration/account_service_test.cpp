/*
 * Integration tests that run login, password mail, account save and publish against local HTTP and
 * FTP servers started for each test, with a temporary home folder. siteReply builds a three-page
 * account whose text, made by AccountReplyText, becomes the login.php reply. The pages' HTML is
 * placed under mysite/ on the HTTP server. Each test then checks the returned outcome, the
 * SiteState left behind, the bytes in the work folder, the stored settings, and the requests or
 * FTP files each server saw. AccountSave adds canned update replies and a save helper that first
 * takes the typed form into the state and then runs the save.
 */
#include "generator/unrestored_page.h"
#include "publish/publish_run.h"
#include "publish/site_icon.h"
#include "service/account_reply.h"
#include "service/account_save.h"
#include "service/login.h"
#include "site/settings_store.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Derives the window title from the label (for example "Title of About Us") and marks the page as
// home only when its file name is index.
site::TSitePage replyPage(const char* fileName, const char* label, bool changed) {
    site::TSitePage page;
    page.FileName = QLatin1String(fileName);
    page.Label_ = QLatin1String(label);
    page.WindowTitle = QStringLiteral("Title of ") + page.Label_;
    page.Keywords = QStringLiteral("a, b");
    page.ShowInMenu = true;
    page.IsHomePage = page.FileName == QLatin1String("index");
    page.Changed = changed;
    return page;
}

class AccountService : public ::testing::Test {
protected:
    // Both servers start before the config is built, because LocalServiceConfig takes its
    // addresses from them.
    void SetUp() override {
        ASSERT_TRUE(http.start());
        ASSERT_TRUE(ftp.start());
        config = LocalServiceConfig(http, ftp);
    }

    service::AccountReply siteReply() const {
        service::AccountReply reply;
        reply.Password = QStringLiteral("pw");
        reply.FirstName = QStringLiteral("Ann");
        reply.Email = QStringLiteral("ann@x.test");
        reply.UnixName = QStringLiteral("mysite");
        reply.FtpPort = QStringLiteral("2121");
        reply.HostingPackage = QStringLiteral("basic");
        reply.Pages = {replyPage("index", "Home", false), replyPage("about-us", "About Us", true),
                       replyPage("contact-us", "Contact Us", false)};
        return reply;
    }

    // Lists every file under the temporary home, recursively, so a test can show what a failed run
    // did or did not write.
    QStringList workFiles() const {
        QStringList files;
        QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    TempHome home;
    HttpService http;
    FtpServer ftp;
    service::ServiceConfig config;
    site::SiteState state;
};

TEST_F(AccountService, LoginRestoresTheSiteAndStoresIt) {
    // A previous site with more pages: the login replaces the list.
    for (const char* name : {"old1", "old2", "old3", "old4"})
        state.PageSelector << QLatin1String(name);
    // A fourth page from an earlier site, so the test can show that the login leaves no trace of
    // it.
    state.Pages[3].FileName = QStringLiteral("old4");

    // A trailing CRLF is added after the reply text; the login is expected to accept it.
    http.setReply(QStringLiteral("login.php"),
                  service::AccountReplyText(siteReply()).toLatin1() + "\r\n");
    const QString assets = http.baseUrl() + QStringLiteral("/zeb/templates/");
    // The asset links under templates 3 and 150 are expected to become relative bin/ paths, while
    // the one under template 151 is expected to stay absolute.
    http.setFile(QStringLiteral("mysite/index.html"),
                 (QStringLiteral("<link href=\"") + assets +
                  QStringLiteral("3/bin/style.css\">\r\n") + QStringLiteral("<img src=\"") +
                  assets + QStringLiteral("150/bin/a.png\">") + QStringLiteral("<img src=\"") +
                  assets + QStringLiteral("151/bin/b.png\">\r\n"))
                     .toLatin1());
    http.setFile(QStringLiteral("mysite/about-us.html"),
                 "<p>About caf\xE9</p><img src=\"tavo_img2.jpg\"><img src=\"tavo_img5.jpg\">\n");
    http.setFile(QStringLiteral("tavosites/mysite/tavo_img2.jpg"), "JPEG 2");
    // contact-us was never published, and picture 5 is gone from the service.

    ASSERT_FALSE(QDir(home.folders().WorkDir()).exists());
    const service::ServiceOutcome outcome = service::LoginRun(
        state, home.folders(), config, QStringLiteral("ann@x.test "), QStringLiteral("p&w"));
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.next, service::ServiceOutcome::Next::PageList);
    // What could not be brought back is named.
    EXPECT_EQ(outcome.kind, service::ServiceOutcome::Message::Information);
    // The outcome names what could not be restored: the unpublished contact-us page and the
    // picture missing from the service.
    EXPECT_TRUE(outcome.message.contains(QStringLiteral(": contact-us."))) << outcome.message;
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("pictures could not be brought back: "
                                                        "tavo_img5.jpg")))
        << outcome.message;

    const QString sent = http.requestsTo(QStringLiteral("login.php")).value(0);
    EXPECT_EQ(HttpService::queryValue(sent, QStringLiteral("email")),
              QStringLiteral("ann@x.test "));
    EXPECT_EQ(HttpService::queryValue(sent, QStringLiteral("password")), QStringLiteral("p&w"));

    EXPECT_EQ(state.PageSelector, (QStringList{QStringLiteral("index"), QStringLiteral("about-us"),
                                               QStringLiteral("contact-us")}));
    // A page brought back is its published version: nothing to send.
    site::TSitePage restoredPage = siteReply().Pages[1];
    // The reply marks about-us as changed, but a restored page equals its published copy, so the
    // expected state has Changed cleared.
    restoredPage.Changed = false;
    EXPECT_EQ(state.Pages[1], restoredPage);
    // The site logged in to is a new site of the library: nothing of the earlier one is in it.
    EXPECT_EQ(state.Pages[3], site::TSitePage{});
    EXPECT_EQ(state.Account.UnixName, QStringLiteral("mysite"));
    // The reply's port text "2121" becomes the number 2121.
    EXPECT_EQ(state.Account.FtpPort, 2121);
    // The address is this account's now, and the design is the one the pages were published
    // with (template 3 is gallery entry 2).
    EXPECT_TRUE(state.Account.UnixCreated);
    EXPECT_EQ(state.SelectedTemplateIndex, 2);

    const QString work = home.folders().WorkDir();
    EXPECT_EQ(
        ReadFileBytes(work + QStringLiteral("index.html")),
        (QStringLiteral("<link href=\"bin/style.css\">\r\n<img src=\"bin/a.png\"><img src=\"") +
         assets + QStringLiteral("151/bin/b.png\">\r\n\r\n"))
            .toLatin1());
    EXPECT_EQ(ReadFileBytes(work + QStringLiteral("about-us.html")),
              "<p>About caf\xE9</p><img src=\"tavo_img2.jpg\"><img src=\"tavo_img5.jpg\">\r\n\r\n");
    EXPECT_EQ(ReadFileBytes(work + QStringLiteral("tavo_img2.jpg")), "JPEG 2");
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("bin/style.css")));
    // Not a blank page: the design's own, with its head, marked so no publish sends it.
    const QString contact =
        QString::fromLatin1(ReadFileBytes(work + QStringLiteral("contact-us.html")));
    EXPECT_TRUE(generator::IsUnrestoredPage(contact));
    EXPECT_TRUE(contact.contains(QStringLiteral("<title>Title of Contact Us</title>"))) << contact;

    // Reloads the account and the site from disk, to show the login saved the same three pages it
    // left in memory.
    site::SiteState stored;
    site::LoadAccount(stored, home.folders());
    ASSERT_TRUE(site::LoadSite(stored, home.folders()));
    EXPECT_EQ(stored.PageSelector, state.PageSelector);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored.Pages[i], state.Pages[i]);
    EXPECT_EQ(stored.Account.Email, QStringLiteral("ann@x.test"));
}

TEST_F(AccountService, APageThatCannotBeFetchedIsNeverPublishedOverItsLiveVersion) {
    // A contact-us file from another site is already in the work folder. The login must replace it
    // with the unrestored marker, not keep it.
    WriteWorkFile(home.folders(), QStringLiteral("contact-us.html"), "<p>Another site</p>\r\n");
    service::AccountReply reply = siteReply();
    // Every page in the reply is marked as changed, yet the publish that follows must find nothing
    // to send.
    for (site::TSitePage& page : reply.Pages)
        page.Changed = true;
    http.setReply(QStringLiteral("login.php"), service::AccountReplyText(reply).toLatin1());
    http.setFile(QStringLiteral("mysite/index.html"), "<p>Home</p>");
    http.setFile(QStringLiteral("mysite/about-us.html"), "<p>About</p>");
    ASSERT_TRUE(service::LoginRun(state, home.folders(), config, QStringLiteral("ann@x.test"),
                                  QStringLiteral("pw"))
                    .ok);
    const QString contact = QString::fromLatin1(
        ReadFileBytes(home.folders().WorkDir() + QStringLiteral("contact-us.html")));
    EXPECT_FALSE(contact.contains(QStringLiteral("Another site")));
    EXPECT_TRUE(generator::IsUnrestoredPage(contact));
    EXPECT_EQ(ReadFileBytes(home.folders().WorkDir() + QStringLiteral("about-us.html")),
              "<p>About</p>\r\n\r\n");

    // The pages brought back are the published ones and the other is marked: nothing to send.
    http.setReply(QStringLiteral("updatepages.php"), "done");
    const publish::PublishOutcome first = publish::PublishRun(state, home.folders(), config);
    EXPECT_EQ(first.outcome.message, publish::UpToDateMessage());
    EXPECT_TRUE(ftp.files().isEmpty());

    // An edited page goes; the page never brought back still does not.
    state.Pages[1].Changed = state.Pages[2].Changed = true;
    const publish::PublishOutcome second = publish::PublishRun(state, home.folders(), config);
    ASSERT_TRUE(second.outcome.ok) << second.outcome.message.toStdString();
    EXPECT_EQ(ftp.files(), QStringList{QStringLiteral("tavosites/mysite/about-us.html.php")});
}

// A "gold" site's pages live on the user's own server only: a login on another computer
// cannot bring them back, and its publish leaves every file there as it was.
TEST_F(AccountService, AGoldSiteLoggedInElsewhereKeepsItsOwnServerWhole) {
    // The own FTP settings point at the local FTP server, with /www/ as the site folder.
    const site::TOwnFtpSettings own{QStringLiteral("127.0.0.1"), ftp.user(), ftp.password(),
                                    QStringLiteral("/www/"), ftp.port()};
    QDir().mkpath(ftp.root() + QStringLiteral("www"));
    // A second home folder plays the computer that first published the site.
    TempHome first;
    site::SiteState published;
    published.Account.UnixName = QStringLiteral("mysite");
    published.Account.UnixCreated = true;
    published.Account.HostingPackage = QStringLiteral("gold");
    published.OwnFtpSettings = own;
    for (const char* name : {"index", "about-us", "contact-us"})
        AddSitePage(published, first.folders(), QLatin1String(name),
                    "<p>" + QByteArray(name) + "</p><img src=\"tavo_img1.jpg\">\r\n", true);
    WriteWorkFile(first.folders(), QStringLiteral("tavo_img1.jpg"), "JPEG 1");
    http.setReply(QStringLiteral("updatepages.php"), "done");
    ASSERT_TRUE(publish::PublishRun(published, first.folders(), config).outcome.ok);
    const QStringList live = ftp.files();
    // Keeps the bytes of each live file, so every one can be compared after the publish from the
    // second computer.
    QMap<QString, QByteArray> before;
    for (const QString& file : live)
        before[file] = ftp.file(file);
    ASSERT_TRUE(live.contains(QStringLiteral("www/tavo_img1.jpg")));

    service::AccountReply gold = siteReply();
    gold.HostingPackage = QStringLiteral("gold");
    http.setReply(QStringLiteral("login.php"), service::AccountReplyText(gold).toLatin1());
    const service::ServiceOutcome login = service::LoginRun(
        state, home.folders(), config, QStringLiteral("ann@x.test"), QStringLiteral("pw"));
    ASSERT_TRUE(login.ok) << login.message.toStdString();
    // The login message lists all three pages, because none of them can be fetched back.
    EXPECT_TRUE(login.message.contains(QStringLiteral("index, about-us, contact-us")))
        << login.message;
    state.OwnFtpSettings = own;
    const publish::PublishOutcome again = publish::PublishRun(state, home.folders(), config);
    EXPECT_TRUE(again.outcome.ok) << again.outcome.message.toStdString();
    EXPECT_EQ(ftp.files(), live);
    for (const QString& file : live) {
        // Files ending in .json are left out of the byte comparison; the test only checks that
        // they still exist.
        if (!file.endsWith(QStringLiteral(".json"))) {
            EXPECT_EQ(ftp.file(file), before[file]) << file.toStdString();
        }
    }

    // An icon chosen on this computer is the person's word: it goes.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString chosen = home.path() + QStringLiteral("/mark.png");
    ASSERT_TRUE(picture.save(chosen));
    ASSERT_TRUE(publish::ChooseSiteIcon(home.folders(), chosen).ok);
    ASSERT_TRUE(publish::PublishRun(state, home.folders(), config).outcome.ok);
    // The new icon replaces favicon.ico on the server, while index.html stays byte for byte as it
    // was.
    EXPECT_NE(ftp.file(QStringLiteral("www/favicon.ico")), before["www/favicon.ico"]);
    EXPECT_EQ(ftp.file(QStringLiteral("www/index.html")), before["www/index.html"]);
}

TEST_F(AccountService, ALoginThatCannotReachTheServiceSaysSoAndChangesNothing) {
    WriteWorkFile(home.folders(), QStringLiteral("index.html"), "<p>my own page</p>\r\n");
    state.Account.UnixName = QStringLiteral("mine");
    ASSERT_TRUE(site::SaveAccountAndPages(state, home.folders()));
    // Files ending in t1988.txt are left out of the comparison. Everything else in the home folder
    // must be byte-identical after the failed logins.
    const auto snapshot = [this] {
        QMap<QString, QByteArray> files;
        for (const QString& file : workFiles())
            if (!file.endsWith(QStringLiteral("t1988.txt")))
                files[file] = ReadFileBytes(file);
        return files;
    };
    const QMap<QString, QByteArray> before = snapshot();
    const site::SiteState site = state;

    // With the HTTP server stopped, the login cannot connect. The test expects the connection
    // error, untouched files and the same account.
    http.stop();
    const service::ServiceOutcome unreachable = service::LoginRun(
        state, home.folders(), config, QStringLiteral("ann@x.test"), QStringLiteral("pw"));
    EXPECT_FALSE(unreachable.ok);
    EXPECT_EQ(unreachable.kind, service::ServiceOutcome::Message::Error);
    EXPECT_EQ(unreachable.message, QStringLiteral("There was a problem logging in. Please check "
                                                  "your internet connection."));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(state.Account, site.Account);

    // A short reply that did arrive still means wrong details.
    ASSERT_TRUE(http.start());
    config = LocalServiceConfig(http, ftp);
    // A reply of "no" did arrive, so it counts as refused details rather than a connection
    // problem.
    http.setReply(QStringLiteral("login.php"), "no");
    EXPECT_EQ(service::LoginRun(state, home.folders(), config, QStringLiteral("ann@x.test"),
                                QStringLiteral("pw"))
                  .message,
              service::LoginRefusedMessage());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AccountService, ALoginThatCannotStoreTheSiteLeavesThePagesAsTheyWere) {
    WriteWorkFile(home.folders(), QStringLiteral("index.html"), "<p>my own page</p>\r\n");
    http.setReply(QStringLiteral("login.php"), service::AccountReplyText(siteReply()).toLatin1());
    http.setFile(QStringLiteral("mysite/index.html"), "<p>Home</p>");
    // A folder where the store should be: every page arrives, then the store cannot be written.
    ASSERT_TRUE(QDir().mkpath(home.folders().settingsFile));
    const service::ServiceOutcome login = service::LoginRun(
        state, home.folders(), config, QStringLiteral("ann@x.test"), QStringLiteral("pw"));
    EXPECT_FALSE(login.ok);
    EXPECT_TRUE(login.message.contains(home.folders().settingsFile)) << login.message;
    EXPECT_EQ(ReadFileBytes(home.folders().WorkDir() + QStringLiteral("index.html")),
              "<p>my own page</p>\r\n");
    EXPECT_FALSE(QFile::exists(home.folders().WorkDir() + QStringLiteral("about-us.html")));
    EXPECT_EQ(state.pageCount(), 0);
    EXPECT_TRUE(state.Account.UnixName.isEmpty());
}

TEST_F(AccountService, LoginRefusesShortRepliesAndForeignFileNames) {
    // A NUL too, which would cut the name short on disk.
    const QStringList badNames = {
        "../evil", "sub/page", "a b",  "",
        " index",  "x.html",   "a\\b", QString::fromUtf16(u"ab\0out-us", 9)};
    // The empty and the eight-byte replies are expected to be too short. After them comes one
    // reply for each bad file name placed on about-us.
    QList<QByteArray> replies{"", "12345678"};
    for (const QString& name : badNames) {
        service::AccountReply reply = siteReply();
        reply.Pages[1].FileName = name;
        replies << service::AccountReplyText(reply).toLatin1();
    }
    http.setFile(QStringLiteral("mysite/index.html"), "<p>home</p>");
    state.Account.UnixName = QStringLiteral("before");
    const site::SiteState before = state;
    // Each reply must be refused with the same information message, leaving the account and the
    // page list as they were.
    for (const QByteArray& body : replies) {
        http.setReply(QStringLiteral("login.php"), body);
        const service::ServiceOutcome outcome = service::LoginRun(
            state, home.folders(), config, QStringLiteral("a@b.c"), QStringLiteral("pw"));
        EXPECT_FALSE(outcome.ok) << body.toStdString();
        EXPECT_EQ(outcome.kind, service::ServiceOutcome::Message::Information);
        EXPECT_EQ(outcome.message, service::LoginRefusedMessage());
        EXPECT_EQ(state.Account, before.Account);
        EXPECT_EQ(state.PageSelector, before.PageSelector);
    }
    // Nothing was fetched or written: no page, no store.
    EXPECT_EQ(http.requests().size(), replies.size());
    EXPECT_EQ(workFiles(), QStringList{home.folders().ReplyFile()});
}

TEST_F(AccountService, PasswordMailSucceedsOnlyOnDone) {
    // "done" followed by CRLF counts as success. Any other body, such as "no such user" below,
    // gives the connection error.
    http.setReply(QStringLiteral("emailpassword.php"), "done\r\n");
    const service::ServiceOutcome sent =
        service::PasswordMailRun(home.folders(), config, QStringLiteral("ann@x.test"));
    EXPECT_TRUE(sent.ok);
    EXPECT_EQ(sent.kind, service::ServiceOutcome::Message::Information);
    EXPECT_EQ(sent.message, QStringLiteral("Your password has been sent to ann@x.test."));

    http.setReply(QStringLiteral("emailpassword.php"), "no such user");
    const service::ServiceOutcome failed =
        service::PasswordMailRun(home.folders(), config, QStringLiteral("ann@x.test"));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.kind, service::ServiceOutcome::Message::Error);
    EXPECT_EQ(failed.message, QStringLiteral("There was a problem sending your password. Please "
                                             "check your internet connection."));
}

class AccountSave : public AccountService {
protected:
    void SetUp() override {
        AccountService::SetUp();
        // The update replies are written as {{newid}} and {{unixname}}. The rename test expects
        // the new name sent in the request to come back as the service's answer.
        http.setReply(QStringLiteral("changeunix.php"), "{{newid}}");
        http.setReply(QStringLiteral("updateacc.php"), "{{unixname}}");
        state.Account.UnixName = QStringLiteral("mysite");
    }
    // TakeAccountForm copies the form into the state and fills before with the previous account.
    // When it returns false (the confirmation differs), the helper returns the refusal and sends
    // no request.
    service::ServiceOutcome save(const service::AccountForm& form) {
        site::TAccount before;
        if (!service::TakeAccountForm(state, form, before))
            return service::ServiceOutcome::refused(service::ConfirmationDiffersMessage());
        return service::AccountSaveRun(state, home.folders(), config, before);
    }
    service::AccountForm form() const { return service::AccountFormFromAccount(state.Account); }
};

TEST_F(AccountSave, FirstSaveCreatesTheAddressWithItsPlaceholder) {
    // The service grants a name other than the one asked for, and the rest of the save must use
    // mysite2.
    http.setReply(QStringLiteral("newunix.php"), "mysite2");
    service::AccountForm typed = form();
    typed.FirstName = QStringLiteral("Ann");
    // The &, # and space must survive query encoding; the update request is expected to carry the
    // password unchanged.
    typed.Password = typed.Confirm = QStringLiteral("a&b#c d");
    const service::ServiceOutcome outcome = save(typed);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message,
              QStringLiteral("Your account's  information was successfully saved."));
    EXPECT_EQ(state.Account.UnixName, QStringLiteral("mysite2"));
    EXPECT_TRUE(state.Account.UnixCreated);

    // The placeholder went into the folder of the name the service granted, as a PHP page, and
    // nobody's site was asked to be renamed.
    EXPECT_EQ(ftp.files(), QStringList{QStringLiteral("tavosites/mysite2/index.html.php")});
    EXPECT_TRUE(ftp.file(QStringLiteral("tavosites/mysite2/index.html.php")).startsWith("<?php"));

    const QStringList requests = http.requests();
    ASSERT_EQ(requests.size(), 2);
    // The first save asks newunix.php for the current name. The account update follows with
    // exactly these 14 fields in this order, and oldid carries the granted name.
    EXPECT_EQ(requests[0], QStringLiteral("/zeb/newunix.php?id=mysite"));
    EXPECT_EQ(HttpService::queryNames(requests[1]),
              (QStringList{"fname", "lname", "email", "password", "unixname", "tavositestatus",
                           "oldid", "domain", "ftphost", "ftpusername", "ftppassword", "ftpport",
                           "ftppath", "hostingpackage"}));
    EXPECT_EQ(HttpService::queryValue(requests[1], QStringLiteral("password")),
              QStringLiteral("a&b#c d"));
    EXPECT_EQ(HttpService::queryValue(requests[1], QStringLiteral("oldid")),
              QStringLiteral("mysite2"));

    site::SiteState stored;
    site::LoadAccount(stored, home.folders());
    EXPECT_EQ(stored.Account.UnixName, QStringLiteral("mysite2"));
    EXPECT_TRUE(stored.Account.UnixCreated);
}

// With the address already created, a new site URL goes through changeunix.php instead of
// newunix.php.
TEST_F(AccountSave, RenamesTheAddressAndUpdatesTheAccount) {
    state.Account.UnixCreated = true;
    service::AccountForm typed = form();
    typed.SiteUrl = QStringLiteral("My Site!");
    typed.Enable = true;
    ASSERT_TRUE(save(typed).ok);
    // Worked example: "My Site!" becomes "My-Site", with the space turned into a dash and the "!"
    // dropped, and no placeholder is uploaded.
    EXPECT_EQ(state.Account.UnixName, QStringLiteral("My-Site"));
    EXPECT_EQ(http.requests().value(0),
              QStringLiteral("/zeb/changeunix.php?oldid=mysite&newid=My-Site"));
    EXPECT_EQ(HttpService::queryValue(http.requests().value(1), QStringLiteral("tavositestatus")),
              QStringLiteral("enable"));
    EXPECT_TRUE(ftp.files().isEmpty());

    // Same name again: only the account update.
    ASSERT_TRUE(save(form()).ok);
    EXPECT_EQ(http.requestsTo(QStringLiteral("changeunix.php")).size(), 1);
    EXPECT_EQ(http.requestsTo(QStringLiteral("updateacc.php")).size(), 2);
}

TEST_F(AccountSave, ReportsAFailedUpdateAndARefusedConfirmation) {
    state.Account.UnixCreated = true;
    EXPECT_TRUE(site::SaveAccount(state, home.folders()));
    // With no reply for updateacc.php the update fails. The stored first name stays empty, as it
    // was saved before the change.
    http.removeReply(QStringLiteral("updateacc.php"));
    service::AccountForm typed = form();
    typed.FirstName = QStringLiteral("Changed");
    const service::ServiceOutcome failed = save(typed);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, QStringLiteral("There was a problem saving your account "
                                             "information. Please check your internet "
                                             "connection."));
    site::SiteState stored;
    site::LoadAccount(stored, home.folders());
    EXPECT_EQ(stored.Account.FirstName, QString());

    // A confirmation that differs from the password is refused before any request is sent, so the
    // request count stays the same.
    typed.Confirm = QStringLiteral("other");
    const int before = int(http.requests().size());
    EXPECT_FALSE(save(typed).ok);
    EXPECT_EQ(http.requests().size(), before);
}

} // namespace
