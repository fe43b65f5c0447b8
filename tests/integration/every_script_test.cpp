// Text in any script survives every writer and reader of the site: the region editor in both
// modes, Page Properties, menu labels, new page and rename, preview, export, an own-server
// publish, and a hosted publish read back by a login on another computer.
#include "generator/edit_copies.h"
#include "generator/page_head.h"
#include "generator/regions.h"
#include "generator/template_library.h"
#include "service/account_reply.h"
#include "site/html_text.h"
#include "site/text_file.h"
#include "site/windows1252.h"
#include "support/hosting_service.h"
#include "support/local_servers.h"
#include "support/menu_reader.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One sample for the parameterized suite: the name becomes the test's name once its spaces are
// removed, and the text is typed into every field the tests exercise.
struct Script {
    const char* name;
    const char* text;
};

// The last entry mixes every other script and is reused as AllScripts by the publish tests, so it
// must stay last. The \U escapes name code points above U+FFFF, which a QString holds as two
// UTF-16 units each.
const Script Scripts[] = {
    {"Polish", "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
    {"Cyrillic", "\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440"},
    {"Greek", "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03ba\u03cc\u03c3\u03bc\u03b5"},
    {"Chinese", "\u4f60\u597d\uff0c\u4e16\u754c"},
    {"emoji", "Cake \U0001F382 \U0001F600"},
    {"all of them", "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 \u2014 "
                    "\u041f\u0440\u0438\u0432\u0435\u0442 \u2014 \u4f60\u597d \u2014 \U0001F600"},
};

// What a browser shows of page text: every reference read as its character.
QString shown(const QString& html) {
    // Assertions compare through this, so a writer may store a character either as itself or as a
    // reference and still pass.
    return site::UnescapeHtmlText(html);
}

// The exit code is not checked here: if the output is not JSON, fromJson yields a null document
// whose object() is empty, so later lookups give empty values and the EXPECTs fail instead of
// crashing.
QJsonObject status(const TempHome& home) {
    const ProcessResult r = RunTavo(home, {QStringLiteral("status"), QStringLiteral("--json")});
    return QJsonDocument::fromJson(r.out).object();
}

// Linear scan of the status page list, returning the first record whose FileName matches exactly.
QJsonObject pageRecord(const TempHome& home, const QString& fileName) {
    for (const QJsonValue page : status(home).value(QStringLiteral("pages")).toArray())
        if (page.toObject().value(QStringLiteral("FileName")).toString() == fileName)
            return page.toObject();
    // No match gives an empty object, whose value(...).toString() is an empty string, so a missing
    // page shows up as a failed comparison.
    return {};
}

QString fileText(const QString& path) {
    return site::LoadTextFile(path);
}

class EveryScript : public ::testing::TestWithParam<Script> {
protected:
    // fromUtf8 reads the narrow literal's bytes as UTF-8; every test body then works with this
    // decoded QString.
    void SetUp() override {
        text = QString::fromUtf8(GetParam().text);
        // Every later command works on this site, so it must exist before the test body runs.
        run({"new-site", "Scripts"});
    }
    // ASSERT_EQ in a void helper returns only from run; the test keeps going after a failed
    // command, and the message carries the command line and stderr.
    void run(const QStringList& args, const QByteArray& input = {}) {
        const ProcessResult r = RunTavo(home, args, input);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    QString page(const QString& name) const {
        return fileText(generator::PageFilePath(home.folders(), name));
    }
    // The menu labels of a page, as a visitor reads them.
    QStringList menuLabels(const QString& name) const {
        // ReadMainMenu is given both the page and the selected template's index.html, so the
        // labels come from the page as the design lays it out.
        const QString index = fileText(
            generator::SelectedTemplateFolder(StoredSite(home), home.folders()) + "index.html");
        QStringList labels;
        // Labels are unescaped like page text, so the comparison holds however the label was
        // written into the menu.
        for (const MenuLink& link : ReadMainMenu(page(name), index))
            labels << shown(link.label);
        return labels;
    }

    TempHome home;
    QString text;
};

TEST_P(EveryScript, SurvivesTheEditorThePageDialogsAndEveryCopy) {
    // HTML mode, then the same region through the formatted-text editor.
    const QString region = QStringLiteral("<p>") + text + QStringLiteral("</p>");
    // The region body goes in on stdin as UTF-8 bytes.
    run({"region", "set", "index", "2"}, region.toUtf8());
    // In HTML mode the region must come back exactly as sent.
    EXPECT_EQ(shown(generator::GetRegionHtml(page("index"), 2)), region);
    // A rewrite passes the region through the formatted-text editor, which may wrap it in markup;
    // this is why the next check only asks for containment.
    run({"region", "rewrite", "index", "2"});
    EXPECT_TRUE(shown(generator::GetRegionHtml(page("index"), 2)).contains(region));

    // Page Properties: the record keeps the text as typed, the head reads back as it.
    run({"page", "props", "index", text, text + " d", text + " k"});
    const QJsonObject index = pageRecord(home, "index");
    EXPECT_EQ(index.value("WindowTitle").toString(), text);
    EXPECT_EQ(index.value("Description").toString(), text + " d");
    EXPECT_EQ(index.value("Keywords").toString(), text + " k");
    // TPageHead is built in the order window title, description, keywords.
    EXPECT_EQ(generator::ReadPageHead(page("index")),
              (generator::TPageHead{text, text + " d", text + " k"}));

    // A new page named in the script: its file name is ASCII, its label the text, in every menu;
    // renaming it keeps a label in the script too.
    run({"page", "new", text + " page", text});
    // The new page is taken to be the last entry of PageSelector.
    const QString fileName = StoredSite(home).PageSelector.last();
    // Each character of the generated file name must be an ASCII letter, digit or hyphen, even
    // though the page name was typed in another script.
    for (const QChar c : fileName)
        EXPECT_TRUE(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-')) << fileName;
    EXPECT_EQ(pageRecord(home, fileName).value("Label_").toString(), text);
    // The label is checked on a page other than the new one, so the menus of existing pages must
    // pick it up too.
    EXPECT_EQ(menuLabels("index").last(), text);
    // Arguments are the current file name, the new file name and the new label.
    run({"page", "rename", fileName, "renamed", text + " 2"});
    // Both another page's menu and the renamed page's own menu must show the new label as their
    // last entry.
    EXPECT_EQ(menuLabels("about-us").last(), text + " 2");
    EXPECT_EQ(menuLabels("renamed").last(), text + " 2");

    // The files every copy writes are whole: nothing became a question mark.
    const ProcessResult preview = RunTavo(home, {"preview"});
    ASSERT_EQ(preview.exitCode, 0);
    EXPECT_EQ(
        generator::ReadPageHead(fileText(home.folders().PreviewDir() + "index.html")).WindowTitle,
        text);
    // The directory is removed when it goes out of scope at the end of the test.
    QTemporaryDir exported;
    run({"export", exported.path()});
    const QString exportedIndex = fileText(exported.path() + "/index.html");
    EXPECT_EQ(generator::ReadPageHead(exportedIndex).WindowTitle, text);
    // The export must keep the region text as well as the head.
    EXPECT_TRUE(shown(exportedIndex).contains(region));
}

// Spaces are stripped because gtest parameter names may hold only letters, digits and underscores;
// "all of them" becomes "allofthem".
INSTANTIATE_TEST_SUITE_P(Scripts, EveryScript, ::testing::ValuesIn(Scripts), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    return name.remove(QLatin1Char(' ')).toStdString();
});

// std::end(Scripts)[-1] is the last table entry, the mixed "all of them" text. Scripts is defined
// earlier in this file, so it is already set when this line runs.
const QString AllScripts = QString::fromUtf8(std::end(Scripts)[-1].text);

// A service configuration file for tavo.
QString writeConfig(const TempHome& home, const service::ServiceConfig& c) {
    const QString path = home.path() + QStringLiteral("/service.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The multi-argument arg() fills %1 to %7 in one pass; %1 appears twice, so ShopBaseUrl gets
    // the same value as ServiceBaseUrl.
    file.write(QStringLiteral("[service]\nServiceBaseUrl=%1\nSiteDomain=%2\nServiceFtpHost=%3\n"
                              "ServiceFtpPort=%4\nServiceFtpUser=%5\nServiceFtpPassword=%6\n"
                              "ServiceFtpPlaceholderPassword=%7\nShopBaseUrl=%1\n")
                   .arg(c.ServiceBaseUrl, c.SiteDomain, c.ServiceFtpHost,
                        QString::number(c.ServiceFtpPort), c.ServiceFtpUser, c.ServiceFtpPassword,
                        c.ServiceFtpPlaceholderPassword)
                   .toUtf8());
    return path;
}

// --service-config comes before the command's own arguments.
ProcessResult tavo(const TempHome& home, const QString& config, const QStringList& args,
                   const QByteArray& input = {}) {
    return RunTavo(home, QStringList{QStringLiteral("--service-config"), config} + args, input);
}

TEST(EveryScriptPublished, OnTheOwnServer) {
    // A "gold" site, as a login makes it.
    HttpService http;
    FtpServer ftp;
    ASSERT_TRUE(http.start() && ftp.start());
    // The account the fake login.php returns: a gold package with one page, index, that is the
    // home page and is shown in the menu.
    service::AccountReply gold;
    gold.UnixName = QStringLiteral("mysite");
    gold.HostingPackage = QStringLiteral("gold");
    site::TSitePage index;
    index.FileName = QStringLiteral("index");
    index.IsHomePage = index.ShowInMenu = true;
    gold.Pages << index;
    http.setReply(QStringLiteral("login.php"), service::AccountReplyText(gold).toLatin1());
    http.setReply(QStringLiteral("updatepages.php"), "ok");
    // A stored copy of index.html under mysite/, with an empty head and an empty region 2 marker.
    http.setFile(QStringLiteral("mysite/index.html"),
                 "<title></title>\r\n<meta name=\"description\" content=\"\">\r\n"
                 "<meta name=\"keywords\" content=\"\">\r\n"
                 "<div id=\"tavodiv2\"></div><!-- tavodiv2 -->\r\n");
    TempHome home;
    const QString config = WriteServiceConfig(home.path(), http, ftp.port(), ftp.user(),
                                              ftp.password(), ftp.password());
    ASSERT_EQ(tavo(home, config, {"new-site", "Scripts"}).exitCode, 0);
    // The password is given on stdin.
    ASSERT_EQ(tavo(home, config, {"login", "ann@x.test"}, "pw\n").exitCode, 0);
    const QByteArray region = ("<p>" + AllScripts + "</p>").toUtf8();
    ASSERT_EQ(tavo(home, config, {"region", "set", "index", "2"}, region).exitCode, 0);
    ASSERT_EQ(tavo(home, config, {"page", "props", "index", AllScripts, "d", "k"}).exitCode, 0);

    const ProcessResult published =
        tavo(home, config,
             {"publish", "--host", "127.0.0.1", "--port", QString::number(ftp.port()), "--user",
              ftp.user(), "--password", ftp.password()});
    ASSERT_EQ(published.exitCode, 0) << published.err.toStdString();
    // The uploaded bytes are read as Windows-1252. The title and region can only match if every
    // character outside that code page reached the server in a form that survives this reading,
    // since shown() then unescapes references.
    const QString page = site::DecodeWindows1252(ftp.file(QStringLiteral("index.html")));
    EXPECT_EQ(generator::ReadPageHead(page).WindowTitle, AllScripts);
    EXPECT_TRUE(shown(page).contains(QString::fromUtf8(region))) << page.toStdString();
}

TEST(EveryScriptPublished, OnTheHostingServiceAndBackByLogin) {
    FtpServer ftp;
    HostingServiceProcess hosting;
    ASSERT_TRUE(ftp.start());
    ASSERT_TRUE(hosting.start(ftp.root()));
    TempHome home;
    const QString config = writeConfig(home, HostingServiceConfig(hosting, ftp));
    // Uses EXPECT, not ASSERT, so every later step still runs and reports its own failure after
    // one command fails.
    const auto run = [&config](const TempHome& h, const QStringList& args,
                               const QByteArray& input = {}) {
        const ProcessResult r = tavo(h, config, args, input);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    };
    run(home, {"new-site", "scripts"});
    run(home, {"region", "set", "index", "2"}, ("<p>" + AllScripts + "</p>").toUtf8());
    run(home, {"page", "props", "index", AllScripts, AllScripts + " d", AllScripts + " k"});
    run(home, {"page", "new", "more", AllScripts});
    // The account's first name is in every script too, so the account record is tested as well as
    // the pages.
    run(home, {"account", "save", "--first-name", AllScripts, "--email", "ann@x.test", "--password",
               "Loaf-2026"});
    // The own-server fields are checked whatever the tier.
    run(home, {"publish", "--host", "ftp.unused.test", "--user", "u", "--password", "p"});
    // Taken after the publish, so the second computer's login must return the same name.
    const QString unixName = status(home).value("account").toObject().value("UnixName").toString();

    // Another computer logs in: the page list and the pages come back as they were typed.
    TempHome second;
    // A fresh TempHome has no local copy of the site, so everything checked below comes from the
    // service.
    run(second, {"login", "ann@x.test"}, "Loaf-2026\n");
    const QJsonObject account = status(second).value("account").toObject();
    EXPECT_EQ(account.value("FirstName").toString(), AllScripts);
    EXPECT_EQ(account.value("UnixName").toString(), unixName);
    const QJsonObject index = pageRecord(second, "index");
    EXPECT_EQ(index.value("WindowTitle").toString(), AllScripts);
    EXPECT_EQ(index.value("Keywords").toString(), AllScripts + " k");
    EXPECT_EQ(pageRecord(second, "more").value("Label_").toString(), AllScripts);
    const QString page = fileText(generator::PageFilePath(second.folders(), "index"));
    EXPECT_EQ(generator::ReadPageHead(page).WindowTitle, AllScripts);
    // Region 2 of the downloaded page must still contain the mixed text.
    EXPECT_TRUE(shown(generator::GetRegionHtml(page, 2)).contains(AllScripts));
}

} // namespace
