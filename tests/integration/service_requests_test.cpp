/*
 * Integration tests that run service::FetchServiceReply and net::DownloadUrlToFile against a local
 * HttpService serving canned replies, with a TempHome supplying the folders where the reply file
 * lives. Each test sets a reply body for an endpoint, fetches it and compares the returned string.
 * The login test also reads back the query the server received, and the download test reads the
 * target file afterwards.
 */
#include "net/http_download.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "support/local_servers.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ServiceRequests : public ::testing::Test {
protected:
    // Every test needs the server listening, so the ASSERT in SetUp stops a test before any
    // request when the server cannot start.
    void SetUp() override { ASSERT_TRUE(http.start()); }
    // Builds the endpoint URL: for "r.php" it gives the base URL followed by "/zeb/r.php", which
    // is where the tests expect setReply bodies to be answered.
    QString url(const char* endpoint) const {
        return http.baseUrl() + QStringLiteral("/zeb/") + QLatin1String(endpoint);
    }
    HttpService http;
    TempHome home;
};

TEST_F(ServiceRequests, RepliesAreReadAsOneLine) {
    // Each body is paired with the string the fetch must give. CR and LF breaks are dropped and
    // the lines joined, so "a\r\nb\nc\r\n" gives "abc". A body of only breaks gives an empty
    // string, and the lone byte 0xE9 must come back as é.
    const std::pair<QByteArray, QString> cases[] = {
        {"done\r\n", QStringLiteral("done")},
        {"a\r\nb\nc\r\n", QStringLiteral("abc")},
        {"\r\n\r\n", QString()},
        {"caf\xE9", QStringLiteral("café")},
    };
    for (const auto& [body, expected] : cases) {
        // One endpoint is reused, so each case replaces the previous body before it fetches.
        http.setReply(QStringLiteral("r.php"), body);
        EXPECT_EQ(service::FetchServiceReply(url("r.php"), home.folders()), expected);
    }
}

TEST_F(ServiceRequests, AFailedRequestNeverAnswersWithAnEarlierReply) {
    http.setReply(QStringLiteral("ok.php"), "first");
    EXPECT_EQ(service::FetchServiceReply(url("ok.php"), home.folders()), QStringLiteral("first"));
    // 404: an HTTP error is no reply.
    EXPECT_EQ(service::FetchServiceReply(url("missing.php"), home.folders()), QString());
    // After the 404 no reply file may remain, so the earlier "first" cannot be read back as this
    // request's answer.
    EXPECT_FALSE(QFile::exists(home.folders().ReplyFile()));
    // Nobody listening.
    HttpService stopped;
    // A server is started and stopped only to get a port where nothing listens, so the connection
    // is refused.
    ASSERT_TRUE(stopped.start());
    const int deadPort = stopped.port();
    stopped.stop();
    EXPECT_EQ(service::FetchServiceReply(
                  QStringLiteral("http://127.0.0.1:%1/zeb/x.php").arg(deadPort), home.folders()),
              QString());
}

TEST_F(ServiceRequests, AnUnreadableReplyFileCountsAsNoReply) {
    http.setReply(QStringLiteral("ok.php"), "first");
    // The reply file's place is taken by a folder: it can be neither written nor read.
    ASSERT_TRUE(QDir().mkpath(home.folders().ReplyFile()));
    // Although ok.php answers, the fetch must give an empty string, because the reply cannot pass
    // through the file.
    EXPECT_EQ(service::FetchServiceReply(url("ok.php"), home.folders()), QString());
}

TEST_F(ServiceRequests, ValuesReachTheServiceIntact) {
    service::ServiceConfig config;
    config.ServiceBaseUrl = http.baseUrl();
    // The password holds &, #, =, +, %, a space and a non-ASCII letter, each of which would change
    // a query string if it were not encoded.
    const QString password = QStringLiteral("p&ss#w=rd +%é");
    http.setReply(QStringLiteral("login.php"), "x");
    // The email keeps a trailing space, and the test checks that it arrives untrimmed.
    service::FetchServiceReply(service::LoginUrl(config, QStringLiteral("me@x.org "), password),
                               home.folders());
    const QStringList sent = http.requestsTo(QStringLiteral("login.php"));
    ASSERT_EQ(sent.size(), 1);
    // Exactly these two parameters, in this order, must reach login.php.
    EXPECT_EQ(HttpService::queryNames(sent[0]),
              (QStringList{QStringLiteral("email"), QStringLiteral("password")}));
    EXPECT_EQ(HttpService::queryValue(sent[0], QStringLiteral("email")),
              QStringLiteral("me@x.org "));
    EXPECT_EQ(HttpService::queryValue(sent[0], QStringLiteral("password")), password);
}

TEST_F(ServiceRequests, ADownloadThatFailsLeavesTheFileAsItWas) {
    const QString path = home.path() + QStringLiteral("/page.html");
    http.setFile(QStringLiteral("site/page.html"), "<p>new</p>");
    ASSERT_TRUE(net::DownloadUrlToFile(http.baseUrl() + QStringLiteral("/site/page.html"), path));
    // A missing page must fail and leave the earlier download byte for byte as it was.
    EXPECT_FALSE(net::DownloadUrlToFile(http.baseUrl() + QStringLiteral("/site/gone.html"), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<p>new</p>"));
}

} // namespace
