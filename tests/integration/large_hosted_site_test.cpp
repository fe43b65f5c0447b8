// A hosted site of a thousand and one pages, every field of every page filled: its page list
// is far longer than any address a web server takes.
#include "publish/publish_run.h"
#include "service/account_reply.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "site/page_table.h"
#include "support/hosting_service.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int PageCount = 1001;

// Every text field of page i filled with about thirty characters, some outside the code page.
void fillPage(site::TSitePage& page, int i) {
    const QString n = QString::number(i);
    page.Label_ = QStringLiteral("Café page ") + n;
    page.WindowTitle = QStringLiteral("Window title of the page number ") + n;
    page.Description = QStringLiteral("Fresh bread & cakes, page ") + n + QStringLiteral(" Ωμέγα");
    page.Keywords = QStringLiteral("bread, cakes, café, keyword ") + n;
    page.Heading = QStringLiteral("Heading of the page number ") + n;
    for (QString* text :
         {&page.Text1, &page.Text2, &page.Text3, &page.Text4, &page.Text5, &page.Text6})
        *text = QStringLiteral("Text carried with page ") + n + QStringLiteral(" unchanged");
    page.ShowInMenu = true;
    page.Changed = true;
}

// The site as its owner has it: the pages in the store's order, each with its file.
void makeLargeSite(site::SiteState& state, const site::Folders& folders) {
    QDir().mkpath(folders.WorkDir());
    state.Account.UnixName = QStringLiteral("bigsite");
    state.Account.Email = QStringLiteral("big@x.test");
    state.Account.Password = QStringLiteral("Big-site-2026");
    for (int i = 0; i < PageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("index") : QStringLiteral("page%1").arg(i);
        int slot = 0;
        ASSERT_TRUE(site::AppendPage(state, name, &slot)) << i;
        fillPage(state.Pages[slot], i);
        QFile file(folders.WorkDir() + name + QStringLiteral(".html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>" + name.toLatin1() + "</h1></body></html>\r\n");
    }
}

TEST(LargeHostedSite, PublishesWholeAndItsPagesComeBackAtLogin) {
    TempHome home;
    FtpServer ftp;
    HostingServiceProcess hosting;
    ASSERT_TRUE(ftp.start());
    ASSERT_TRUE(hosting.start(ftp.root()));
    const service::ServiceConfig config = HostingServiceConfig(hosting, ftp);
    site::SiteState state;
    makeLargeSite(state, home.folders());
    const auto sent = state.Pages;

    const publish::PublishOutcome published = publish::PublishRun(state, home.folders(), config);
    ASSERT_TRUE(published.outcome.ok) << published.outcome.message;
    EXPECT_EQ(published.filesPut, PageCount);

    const service::ServiceReply login = service::AskService(
        service::LoginRequest(state.Account.Email, state.Account.Password), config, home.folders());
    const service::AccountReply reply = service::ParseAccountReply(login.text);
    ASSERT_EQ(reply.Pages.size(), PageCount);
    for (int i = 0; i < PageCount; ++i) {
        site::TSitePage expected = sent[i];
        expected.FileName = reply.Pages[i].FileName; // the selector's name, checked below
        expected.Changed = reply.Pages[i].Changed;
        EXPECT_EQ(reply.Pages[i], expected) << i;
        EXPECT_EQ(reply.Pages[i].FileName,
                  i == 0 ? QStringLiteral("index") : QStringLiteral("page%1").arg(i));
    }
}

// A service that knows only the original GET form is never sent a request line a web server
// would cut, and the person is told why the page list could not go, not to check the line.
TEST(LargeHostedSite, AServiceOfTheGetFormOnlyIsToldNothingAndThePersonWhy) {
    TempHome home;
    HttpService http;
    FtpServer ftp;
    ASSERT_TRUE(http.start() && ftp.start());
    http.setReply(QStringLiteral("updatepages.php"), "done");
    const service::ServiceConfig config = LocalServiceConfig(http, ftp);
    site::SiteState state;
    makeLargeSite(state, home.folders());
    state.Account.UnixCreated = true;

    const publish::PublishOutcome published = publish::PublishRun(state, home.folders(), config);
    EXPECT_FALSE(published.outcome.ok);
    EXPECT_EQ(published.outcome.message,
              QStringLiteral("The hosting service cannot take a site of this many pages: its page "
                             "list is too long for the service's requests."));
    EXPECT_EQ(published.filesPut, 0);
    EXPECT_TRUE(http.requestsTo(QStringLiteral("updatepages.php")).isEmpty());
    EXPECT_TRUE(ftp.files().isEmpty());
}

} // namespace
