/*
 * Checks the status command: the exact JSON a fresh home prints, the pages a site saved beforehand
 * listed in their order, and usage errors that exit 2 with a usage line. The stored site is
 * written straight through the site library, not through tavo.
 */
#include "site/page_table.h"
#include "site/settings_store.h"
#include "support/temp_home.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(CliStatus, FreshUserPrintsTheDefaults) {
    TempHome home;
    const ProcessResult run = RunTavo(home, {"status", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The full text is compared, so key order and spacing count too. Defaults include the "basic"
    // package, port 21, the "ftp" protocol and template 0. workDir and dataDir come from the
    // temporary home and the build.
    const QString expected =
        QStringLiteral(
            "{ \"account\": { \"FirstName\": \"\", \"LastName\": \"\", \"Email\": \"\", "
            "\"Password\": \"\", \"UnixName\": \"\", \"Domain\": \"\", \"HostingPackage\": "
            "\"basic\", \"TavoSiteStatus\": false, \"UnixCreated\": false }, "
            "\"selectedTemplateIndex\": 0, \"ownFtp\": { \"FTPHost\": \"\", \"FTPUsername\": "
            "\"\", \"FTPPassword\": \"\", \"FTPDirectory\": \"\", \"FTPPort\": 21, "
            "\"FTPProtocol\": \"ftp\", \"SiteAddress\": \"\" }, "
            "\"pages\": [], \"workDir\": \"%1\", \"dataDir\": \"%2\" }\n")
            .arg(home.folders().WorkDir(), BuiltDataDir());
    EXPECT_EQ(QString::fromUtf8(run.out), expected);
}

TEST(CliStatus, PrintsTheStoredPagesInOrder) {
    TempHome home;
    site::SiteState state;
    state.Account.UnixName = "shop";
    for (const char* name : {"index", "about-us", "contact-us"}) {
        // AppendPage reports the slot it used, and that slot is then given a quoted label to check
        // that quotes survive the JSON output.
        int slot = 0;
        EXPECT_TRUE(site::AppendPage(state, name, &slot));
        state.Pages[slot].Label_ = QString("\"%1\"").arg(name);
        state.Pages[slot].ShowInMenu = true;
    }
    // Both the account and the pages are saved, because status reads each of them.
    ASSERT_TRUE(site::SaveAccount(state, home.folders()));
    ASSERT_TRUE(site::SavePages(state, home.folders()));

    const ProcessResult run = RunTavo(home, {"status", "--json"});
    ASSERT_EQ(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject status = QJsonDocument::fromJson(run.out, &error).object();
    // On a parse failure the raw output is printed, to show what was wrong.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonArray pages = status["pages"].toArray();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[1].toObject()["FileName"].toString(), "about-us");
    EXPECT_EQ(pages[1].toObject()["Label_"].toString(), "\"about-us\"");
    EXPECT_EQ(status["account"].toObject()["UnixName"].toString(), "shop");

    // The plain-text form lists the pages too.
    const ProcessResult text = RunTavo(home, {"status"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("contact-us"));
}

TEST(CliStatus, WrongUsageExitsTwoWithAUsageLine) {
    TempHome home;
    // Covers no arguments, an unknown command, an unknown output format, and an option with no
    // value after it.
    for (const QStringList& args :
         {QStringList{}, QStringList{"no-such-command"}, QStringList{"status", "--xml"},
          QStringList{"--service-config"}}) {
        const ProcessResult run = RunTavo(home, args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("usage: tavo")) << run.err.toStdString();
    }
}

} // namespace
