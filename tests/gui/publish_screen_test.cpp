// The publishing screen against the real hosting service, a real FTP server and a real SFTP
// server on 127.0.0.1: the check before publishing, the run behind "Publishing" with its
// progress and Cancel, the published-site panel and its address line for each tier, the
// failures that end with their message, and Test Connection's answers.
#include "screens_window.h"

#include "library/library_layout.h"
#include "publish/missing_password.h"
#include "publish/ui/published_panel.h"
#include "publish/ui/text_list_card.h"
#include "site/page_table.h"
#include "support/hosting_service.h"
#include "support/local_servers.h"
#include "support/site_fixture.h"
#include "ui/form_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A page a visitor and a search engine find nothing wrong with.
QByteArray CleanPage(const char* title) {
    // The page has a title, a description meta tag and a link to index.html, so the check finds
    // nothing to report on it. The check test below shows the findings each of these parts
    // prevents: a page without a description gets "The page has no description." and a link to a
    // missing page is named. CleanPage("Home") gives a page titled Home.
    return QByteArray("<html><head><title>") + title +
           "</title><meta name=\"description\" content=\"Ann's pages\"></head>"
           "<body><a href=\"index.html\">Home</a></body></html>\r\n";
}

// Records the addresses the window asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // setUrlHandler sends every http address the window opens through QDesktopServices::openUrl to
    // this object's "open" slot instead of a browser. The slot is found by its name string at run
    // time, so it must stay declared under "public slots", and the moc include at the end of the
    // file must stay.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    // Unregistering here matters because the handler is a raw object pointer. Without it, an http
    // address opened after this object is destroyed would be sent to a dead object.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    // The addresses are kept in the order they arrived, so a test can compare the whole list with
    // QList equality.
    QList<QUrl> urls;
public slots:
    // Every address is recorded, including repeats. A second click therefore shows up as a second
    // entry.
    void open(const QUrl& url) { urls << url; }
};

// Each test gets a fresh FTP server, plus a hosting service process whose files live under that
// server's root. The config, which points at both, is what openScreen hands to every ScreensWindow
// it builds.
class PublishingFlow : public ::testing::Test {
protected:
    // The order matters. The FTP server starts first because the hosting service is started with
    // ftp.root(). The www folder is created because the own-server tests type "www" as the server
    // folder and expect it to be found.
    void SetUp() override {
        ASSERT_TRUE(ftp.start());
        ASSERT_TRUE(hosting.start(ftp.root()));
        QDir().mkpath(ftp.root() + QStringLiteral("www"));
        // A test that changes config after SetUp, as the FTPS and SFTP test does with its trust
        // files, must do so before calling openScreen. Windows are built from config only at
        // construction.
        config = HostingServiceConfig(hosting, ftp);
        // The hosting link test expects this base with /zeb/hosting.php appended.
        config.ShopBaseUrl = QStringLiteral("http://shop.example.com");
    }

    // The stored site's pages get their files; the publishing screen opens.
    std::unique_ptr<ScreensWindow> openScreen(const char* tier = "basic") {
        // A new window is built on each call, so one test can open several in a loop, as the
        // layout and protocol tests do.
        auto window = std::make_unique<ScreensWindow>(config);
        // The tier string is stored as the hosting package. Only "gold" shows the own-server boxes
        // and Test Connection, as PublishTiers checks.
        window->state().Account.HostingPackage = QLatin1String(tier);
        // The account the site's address is made for, as after a save in My Account.
        window->state().Account.Email = QStringLiteral("ann@example.com");
        // The account needs a password for the run to go ahead. The restored-site test clears it
        // again to reach the missing-password path.
        window->state().Account.Password = QStringLiteral("Secret12");
        // Work files are written for index.html and about.html only. These are the two names the
        // tier cases expect to see uploaded.
        WriteWorkFile(window->run.home.folders(), QStringLiteral("index.html"), CleanPage("Home"));
        WriteWorkFile(window->run.home.folders(), QStringLiteral("about.html"), CleanPage("About"));
        // Every page starts out Changed, so the first run has something to send for each page. The
        // cancel test later compares these flags with what actually reached the server.
        for (int i = 0; i < window->state().pageCount(); ++i)
            window->state().Pages[size_t(i)].Changed = true;
        // The test expects the form to be in PublishScreen after clicking component::Image52.
        // Clicking Image51 and then Image52 later returns to this screen from elsewhere.
        window->click(component::Image52);
        EXPECT_EQ(window->form().screenMode(), PublishScreen);
        return window;
    }

    // The own server's boxes, as a user types them.
    void typeOwnServer(ScreensWindow& window, const QString& password, int port) {
        // The host is the loopback address the local servers listen on. The folder "www" is what
        // the gold case later finds stored as FTPDirectory "/www/".
        window.type(component::Edit23, QStringLiteral("127.0.0.1"));
        window.type(component::Edit24, ftp.user());
        window.type(component::Edit25, password);
        window.type(component::Edit27, QStringLiteral("www"));
        // The port comes from the server started in SetUp. The protocol test shows that SpinEdit2
        // otherwise holds 21 and is disabled until CheckBox4 is checked.
        window.child<QCheckBox>(component::CheckBox4)->setChecked(true);
        window.child<QSpinBox>(component::SpinEdit2)->setValue(port);
    }

    // Enough more pages that a run is still sending when the test steps in.
    static void addPages(ScreensWindow& window, int count) {
        // Pages are named page0, page1, and so on, up to count - 1. Each one is marked Changed and
        // given a CleanPage work file. With 150 of them, a run takes long enough for the tests to
        // step in while it is still uploading.
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("page%1").arg(i);
            ASSERT_TRUE(site::AppendPage(window.state(), name));
            // pageCount() - 1 indexes the page AppendPage has just added at the end, which is the
            // one that needs its Changed flag set.
            window.state().Pages[size_t(window.state().pageCount() - 1)].Changed = true;
            WriteWorkFile(window.run.home.folders(), name + QStringLiteral(".html"),
                          CleanPage("Page"));
        }
    }

    // The busy card says file number at least n is going up.
    static bool uploadingAtLeast(ScreensWindow& window, int n) {
        // The pattern is compiled once and shared by every call. It captures the number after
        // "Uploading": for "Uploading 7 of 20: page4.html" it captures 7, so
        // uploadingAtLeast(window, 5) is true.
        static const QRegularExpression uploading(QStringLiteral("^Uploading (\\d+) of"));
        const QRegularExpressionMatch line = uploading.match(window.text(component::BusyProgress));
        // Any other busy text, including an empty one or "Checking", gives no match and so false.
        // The surrounding WaitUntil then just polls again.
        return line.hasMatch() && line.captured(1).toInt() >= n;
    }

    // Save & Publish: after the check, OK on the card that shows what the run will do.
    static void saveAndPublish(ScreensWindow& window) {
        // The card is looked at only once, straight after saveAndPublish returns. A run that sends
        // nothing, such as the silver tier, shows no card and so gets no OK click.
        ASSERT_TRUE(window.saveAndPublish());
        auto* card = window.child<TextListCard>(component::PublishCheckCard);
        if (card->isVisible())
            window.click(component::Image43);
    }

    // This is only a shorthand: the panel belongs to the window, not to the fixture.
    PublishedPanel* panel(ScreensWindow& window) { return window.publishedPanel(); }
    // The height tells the two panel kinds apart, HostedHeight or OtherHeight. Waiting for both
    // visibility and the height checks which kind ended the run, not merely that some panel
    // appeared. The wait lasts up to 8000 ms.
    bool panelShown(ScreensWindow& window, int height) {
        return WaitUntil(
            [&] { return panel(window)->isVisible() && panel(window)->height() == height; }, 8000);
    }
    // The run behind "Publishing" has ended with one message.
    QString messageAfterRun(ScreensWindow& window) {
        // It waits for the run to finish first, and only then for a message. value(0) gives an
        // empty string when no message came, so the failure shows up as a mismatch in the caller's
        // EXPECT_EQ rather than as an out-of-range read.
        EXPECT_TRUE(window.waitUntilIdle());
        EXPECT_TRUE(WaitUntil([&] { return !window.answers.messages.isEmpty(); }, 8000));
        return window.answers.messages.value(0);
    }
    // This reads the in-memory state only. The stored file is read separately through StoredSite
    // where a test needs both.
    bool changed(ScreensWindow& window, int page) {
        return window.state().Pages[size_t(page)].Changed;
    }

    // The hosting service is started on this server's root, so it is declared before the hosting
    // member.
    FtpServer ftp;
    HostingServiceProcess hosting;
    // Built in SetUp from both servers. Tests may widen it, for example with trust files, before
    // opening a window.
    service::ServiceConfig config;
};

// One row per tier. Each row holds what the screen shows, what the check card lists, which panel
// height ends the run, and which files must arrive.
struct TierCase {
    const char* tier;
    const char* subtitle; // under the heading: where the tier puts the site
    const char* addressLine;
    // The expected PublishedPanel height. It is HostedHeight for the hosting service tier and
    // OtherHeight for the rest.
    int height;
    QStringList uploaded;  // below the FTP root
    QStringList cardLines; // the check card's first lines: what the run will send
};

// Combines the servers of PublishingFlow with a TierCase parameter read through GetParam.
class PublishTiers : public PublishingFlow, public ::testing::WithParamInterface<TierCase> {};

// One run per tier. It follows the screen for that tier, the check, the card, the panel and the
// uploaded files, then closes the panel.
TEST_P(PublishTiers, EndOnThePanelWithTheTiersAddressLine) {
    // The case is copied once; each assertion below reads from this copy.
    const TierCase c = GetParam();
    auto window = openScreen(c.tier);
    // The address line is preset so the silver case, whose expected line is "as it was", proves
    // that its run leaves the line untouched.
    panel(*window)->SetAddressLine(QStringLiteral("as it was"));
    // Only the tier that publishes to the user's own server asks for it.
    const bool own = std::string(c.tier) == "gold";
    // The host box, Test Connection and the plain FTP warning appear only for gold. For the other
    // tiers each of these is expected hidden.
    EXPECT_EQ(window->shown(component::Edit23), own);
    EXPECT_EQ(window->shown(component::TestConnection), own);
    EXPECT_EQ(window->text(component::PublishSubtitle), QLatin1String(c.subtitle));
    EXPECT_EQ(window->shown(component::PlainFtpWarning), own);
    // The button's caption stays on the button wherever the tier puts it.
    EXPECT_TRUE(window->child<QWidget>(component::Image120)
                    ->geometry()
                    .intersects(window->child<QLabel>(component::Label138)->geometry()));
    // Only gold needs its own server's details. The hosted tiers publish without them.
    if (own)
        typeOwnServer(*window, ftp.password(), ftp.port());
    // Clicking component::Image120 starts the check; the caption reads "Checking" straight after
    // the click.
    window->click(component::Image120);
    // This is read before any waiting. The caption must already say "Checking" when click returns.
    EXPECT_EQ(window->text(component::BusyCaption), QStringLiteral("Checking"));
    // The card is looked up once; the wait below and the later checks all read this same widget.
    auto* card = window->child<TextListCard>(component::PublishCheckCard);
    // The wait ends on whichever comes first: the card showing, the window going idle, or the
    // caption turning to "Publishing". A tier that skips the card must not make the wait time out.
    ASSERT_TRUE(WaitUntil([&] {
        return card->isVisible() || !window->busy() ||
               window->text(component::BusyCaption) == QStringLiteral("Publishing");
    }));
    // What goes is named before it goes; "silver" sends no files, so nothing is asked.
    EXPECT_EQ(card->isVisible(), !c.cardLines.isEmpty());
    // Only the first lines are compared. The card may list check findings after its Sends lines,
    // as the check test shows.
    if (card->isVisible()) {
        EXPECT_EQ(card->lines().mid(0, c.cardLines.size()), c.cardLines);
        window->click(component::Image43);
    }
    // Asserted, so that a run which never reaches the panel stops the test before the message and
    // upload checks read a half-finished state.
    ASSERT_TRUE(panelShown(*window, c.height));
    // On failure the messages are joined with "|", so the report shows every message at once.
    EXPECT_TRUE(window->answers.messages.isEmpty())
        << window->answers.messages.join('|').toStdString();
    // Basic shows the hosted address, gold a fixed sentence, and silver the line preset above.
    EXPECT_EQ(panel(*window)->addressLine(), QLatin1String(c.addressLine));
    // The address icon is expected hidden after each tier's run.
    EXPECT_FALSE(window->shown(component::PublishedAddressIcon));
    // The paths are relative to the FTP root. The basic tier's files arrive under the hosting
    // service's folder with a .html.php ending, and gold's arrive under www with .html.
    for (const QString& file : c.uploaded)
        EXPECT_TRUE(ftp.files().contains(file)) << file.toStdString();
    // The typed folder "www" is stored with a slash on each side, as "/www/".
    if (own) {
        EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.FTPDirectory,
                  QStringLiteral("/www/"));
    }

    // The close button shrinks it away.
    window->click(component::PublishedClose);
    // The panel closes with an animation, so the test waits up to 3000 ms instead of checking at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return !panel(*window)->isVisible(); }, 3000));
}

// The name generator uses the tier string, so the runs are named basic, gold and silver. Each must
// be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Tiers, PublishTiers,
    ::testing::Values(TierCase{"basic",
                               "Your site is published to annsite.sites.test by our hosting "
                               "service.",
                               "annsite.sites.test",
                               PublishedPanel::HostedHeight,
                               {QStringLiteral("tavosites/annsite/index.html.php"),
                                QStringLiteral("tavosites/annsite/about.html.php")},
                               {QStringLiteral("Sends: index.html.php"),
                                QStringLiteral("Sends: about.html.php")}},
                      TierCase{"gold",
                               "Put your pages on your own web server.",
                               "To your custom domain.",
                               PublishedPanel::OtherHeight,
                               {QStringLiteral("www/index.html"), QStringLiteral("www/about.html")},
                               {QStringLiteral("Sends: index.html"),
                                QStringLiteral("Sends: about.html")}},
                      TierCase{"silver",
                               "Publishing keeps your site's page list with our service.",
                               "as it was",
                               PublishedPanel::OtherHeight,
                               {},
                               {}}),
    [](const ::testing::TestParamInfo<TierCase>& info) { return std::string(info.param.tier); });

// What overlaps another part or is cut by its own size or the screen's edge, by name.
QStringList LayoutFaults(QWidget* screen) {
    // Only visible parts are collected, and only those that are direct children of the screen or
    // of Panel33. Deeper widgets are not checked.
    QList<QWidget*> parts;
    for (QWidget* part : screen->findChildren<QWidget*>())
        if (part->isVisibleTo(screen) && (part->parentWidget() == screen ||
                                          part->parentWidget()->objectName() == component::Panel33))
            parts << part;
    // Rectangles are mapped into the screen's coordinates, so that parts inside Panel33 can be
    // compared with the screen's own children.
    const auto where = [screen](const QWidget* part) {
        return QRect(part->mapTo(screen, QPoint()), part->size());
    };
    // The name is the object name followed by the label text in quotes, for example
    // Label147"Invalid. Please try again.". A part that is not a label gets empty quotes.
    const auto name = [](const QWidget* part) {
        const auto* label = qobject_cast<const QLabel*>(part);
        return part->objectName() + QLatin1Char('"') + (label ? label->text() : QString()) +
               QLatin1Char('"');
    };
    QStringList faults;
    for (QWidget* part : parts) {
        // contains needs the whole rectangle inside. A part reaching even one pixel past the
        // screen counts as cut.
        if (!screen->rect().contains(where(part)))
            faults << name(part) + QStringLiteral(" is cut by the screen's edge");
        const auto* label = qobject_cast<const QLabel*>(part);
        // A word-wrapped label is clipped if it needs more height at its current width. Any other
        // label is clipped if its preferred width is wider than it is: text needing 180 px in a
        // 150 px label is reported. Empty labels are skipped.
        if (label && !label->text().isEmpty() &&
            (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                               : label->sizeHint().width() > label->width()))
            faults << name(part) + QStringLiteral(" is clipped");
    }
    // Save & Publish's caption lies on the button by design.
    const auto onTheButton = [](const QWidget* part) {
        // Label137 and Label138 are left out of the overlap check only. PublishTiers requires
        // Label138 to overlap Image120.
        return part->objectName() == component::Label137 ||
               part->objectName() == component::Label138;
    };
    // Each pair is compared once, since j starts after i. Ancestor pairs are skipped because a
    // child inside Panel33 always lies inside Panel33.
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            if (!onTheButton(parts[i]) && !onTheButton(parts[j]) &&
                !parts[i]->isAncestorOf(parts[j]) && !parts[j]->isAncestorOf(parts[i]) &&
                where(parts[i]).intersects(where(parts[j])))
                faults << name(parts[i]) + QStringLiteral(" overlaps ") + name(parts[j]);
    // An empty list means no part is cut, clipped or overlapping. The test compares with an empty
    // QStringList, so any faults are printed by name.
    return faults;
}

// Whole and unclipped on the window's smallest size, and on a larger one.
TEST_F(PublishingFlow, EveryTiersScreenIsWholeOnTheSmallestWindow) {
    // Every tier is checked at 1202 by 640, and gold is also checked at 1400 by 900.
    const struct {
        const char* tier;
        QSize size;
    } cases[] = {{"basic", {1202, 640}},
                 {"silver", {1202, 640}},
                 {"gold", {1202, 640}},
                 {"gold", {1400, 900}}};
    for (const auto& c : cases) {
        auto window = openScreen(c.tier);
        // The next line waits until the form reports exactly the requested size. A size the window
        // does not take then fails there, instead of the layout being judged at some other size.
        window->form().resize(c.size);
        ASSERT_TRUE(WaitUntil([&] { return window->form().size() == c.size; }));
        // The message names the tier and size, so a failure in the loop shows which case it was.
        EXPECT_EQ(LayoutFaults(window->child(component::Panel14)), QStringList())
            << c.tier << " at " << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(PublishingFlow, ShowsProgressListsWhatWentUpAndThenSaysTheSiteIsUpToDate) {
    // This uses the basic tier, so the expected file names end in .html.php even though own-server
    // boxes are typed.
    auto window = openScreen();
    typeOwnServer(*window, ftp.password(), ftp.port());
    // The helper clicks OK on the check card, so the run goes straight on to uploading.
    saveAndPublish(*window);
    // The overlay stays a second after the run, with its last line.
    ASSERT_TRUE(WaitUntil([&] {
        // The label is matched only by its start, while the next check compares the tooltip in
        // full.
        return window->text(component::BusyProgress)
            .startsWith(QStringLiteral("Uploading 2 of 2: "));
    }));
    EXPECT_EQ(window->child(component::BusyProgress)->toolTip(),
              QStringLiteral("Uploading 2 of 2: about.html.php"));
    // "Busy without Cancel" is the overlay lingering after the run has ended.
    ASSERT_TRUE(WaitUntil([&] { return window->busy() && !window->shown(component::BusyCancel); }))
        << "a finished run has nothing to cancel";
    // After the lingering overlay, the hosted panel must appear.
    ASSERT_TRUE(panelShown(*window, PublishedPanel::HostedHeight));
    // Upgrade leads to the publishing screen, from wherever the user is.
    window->click(component::Image51);
    // The test expects UpgradeLink, clicked after Image51, to bring back PublishScreen.
    window->click(component::UpgradeLink);
    EXPECT_EQ(window->form().screenMode(), PublishScreen);

    // The details open a report card that lists what was uploaded, one "Uploaded:" line per file
    // in sending order.
    window->click(component::PublishedDetails);
    auto* report = window->child<TextListCard>(component::PublishReportCard);
    ASSERT_TRUE(report->isVisible());
    EXPECT_EQ(report->lines(), (QStringList{QStringLiteral("Uploaded: index.html.php"),
                                            QStringLiteral("Uploaded: about.html.php")}));
    // Image43 closes the report card, and the window is expected to be idle afterwards.
    window->click(component::Image43);
    EXPECT_FALSE(window->busy());

    window->click(component::PublishedClose);
    ASSERT_TRUE(WaitUntil([&] { return !panel(*window)->isVisible(); }, 3000));
    // A second publish with nothing changed. It ends with a message and no panel.
    ASSERT_TRUE(window->saveAndPublish());
    EXPECT_EQ(messageAfterRun(*window),
              QStringLiteral("information: Your site is already up to date."));
    // 2200 ms is longer than the one-second linger, so a panel that was going to appear would be
    // showing by now.
    QTest::qWait(2200); // Timer7 and its second would have shown it by now
    EXPECT_FALSE(panel(*window)->isVisible());
}

// The check runs behind "Checking", which Cancel ends with nothing sent; what does not fit a
// phone's screen is listed with the page's other findings.
TEST_F(PublishingFlow, TheCheckListsItsFindingsAndTheUserGoesBackOrPublishesAnyway) {
    // This uses the default basic tier, so the card's Sends lines end in .html.php.
    auto window = openScreen();
    // The page has a leftover window title, no description, a link to a missing page, and a
    // 1200-pixel table. Each of these gives one finding below.
    WriteWorkFile(window->run.home.folders(), QStringLiteral("about.html"),
                  "<html><head><title>Window Title</title></head><body>"
                  "<a href=\"gone.html\">x</a>"
                  "<table style=\"width: 1200px\"><tr><td>Prices</td></tr></table></body></html>");
    typeOwnServer(*window, ftp.password(), ftp.port());
    // Image120 starts the check without the helper, so Cancel can be pressed while the caption
    // still reads "Checking".
    window->click(component::Image120);
    EXPECT_EQ(window->text(component::BusyCaption), QStringLiteral("Checking"));
    window->click(component::BusyCancel);
    EXPECT_FALSE(window->busy());
    // The pause gives a check that went on regardless time to start publishing. The window must
    // still be idle after it.
    QTest::qWait(300);
    EXPECT_FALSE(window->busy()) << "a cancelled check publishes nothing";

    // The Sends lines come first. After them come the findings, each prefixed with the page name
    // without its ending, as in "about:".
    ASSERT_TRUE(window->saveAndPublish());
    auto* card = window->child<TextListCard>(component::PublishCheckCard);
    ASSERT_TRUE(WaitUntil([&] { return card->isVisible(); }));
    EXPECT_EQ(
        card->lines(),
        (QStringList{
            QStringLiteral("Sends: index.html.php"), QStringLiteral("Sends: about.html.php"),
            QStringLiteral("about: The window title is still \"Window Title\"."),
            QStringLiteral("about: The page has no description."),
            QStringLiteral("about: The link to gone.html leads to a page that does not exist."),
            QStringLiteral("about: A table is wider than a phone's screen: \"Prices\"")}));
    window->click(component::Label11); // go back and fix them
    // Going back leaves the window idle, and page 0 is still marked Changed.
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(changed(*window, 0));

    ASSERT_TRUE(window->saveAndPublish());
    // This time the card is asserted visible right after saveAndPublish, without a wait.
    ASSERT_TRUE(card->isVisible());
    window->click(component::Image43); // publish anyway
    ASSERT_TRUE(panelShown(*window, PublishedPanel::HostedHeight));
    // After a successful run, page 0 is no longer Changed.
    EXPECT_FALSE(changed(*window, 0));
    // Leaving the site for the start screen takes its panel away.
    window->click(component::Image48);
    // The panel is checked at once after clicking Image48.
    EXPECT_FALSE(panel(*window)->isVisible());
}

TEST_F(PublishingFlow, CancelStopsTheRunAndThePagesNotSentKeepChanged) {
    // The gold tier is used so the server's files can be named as www/<page>.html.
    auto window = openScreen("gold");
    addPages(*window, 150);
    typeOwnServer(*window, ftp.password(), ftp.port());
    saveAndPublish(*window);
    // Cancelling at the third upload or later leaves some pages sent and some not.
    ASSERT_TRUE(WaitUntil([&] { return uploadingAtLeast(*window, 3); }));
    window->click(component::BusyCancel);
    // The button caption turns to "Stopping" while the run winds down.
    EXPECT_EQ(window->child<QPushButton>(component::BusyCancel)->text(),
              QStringLiteral("Stopping"));
    // The message begins with a fixed phrase; the rest is not checked.
    const QString message = messageAfterRun(*window);
    EXPECT_TRUE(message.startsWith(QStringLiteral("information: Publishing was stopped: ")))
        << message.toStdString();
    QTest::qWait(2200);
    EXPECT_FALSE(panel(*window)->isVisible());

    // Both the stored site and the in-memory state must agree with the server. A page counts as
    // Changed exactly when its file did not arrive.
    const site::SiteState stored = StoredSite(window->run.home);
    int sent = 0;
    for (int i = 0; i < window->state().pageCount(); ++i) {
        // For example, "www/page0.html". PageSelector holds the page names in page order.
        const QString file =
            QStringLiteral("www/") + window->state().PageSelector[i] + QStringLiteral(".html");
        const bool onServer = ftp.files().contains(file);
        EXPECT_EQ(window->state().Pages[size_t(i)].Changed, !onServer) << file.toStdString();
        EXPECT_EQ(stored.Pages[size_t(i)].Changed, !onServer) << file.toStdString();
        sent += onServer;
    }
    // At least two pages went up and not every one did, so the run really stopped partway.
    EXPECT_GE(sent, 2);
    EXPECT_LT(sent, window->state().pageCount());
}

TEST_F(PublishingFlow, AServerThatStopsMidRunEndsWithItsMessageAndTheNextRunSendsTheRest) {
    auto window = openScreen("gold");
    addPages(*window, 150);
    typeOwnServer(*window, ftp.password(), ftp.port());
    saveAndPublish(*window);
    // Some pages have gone up when the server goes away.
    ASSERT_TRUE(WaitUntil([&] { return uploadingAtLeast(*window, 5); }));
    ftp.stop();
    const QString failed = messageAfterRun(*window);
    EXPECT_TRUE(
        failed.startsWith(QStringLiteral("error: There was a problem publishing your site")))
        << failed.toStdString();
    QTest::qWait(2200);
    EXPECT_FALSE(panel(*window)->isVisible());

    // The messages are cleared so that messageAfterRun reads this run's message and not the
    // failure's.
    window->answers.messages.clear();
    ASSERT_TRUE(ftp.start());
    saveAndPublish(*window);
    // The messages are joined in the failure report, so an unexpected error from the second run is
    // shown.
    ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight))
        << window->answers.messages.join('|').toStdString();
    const QRegularExpression pageFile(QStringLiteral("^www/[^/]+\\.html$"));
    EXPECT_EQ(ftp.files().filter(pageFile).size(), window->state().pageCount());
    // No page is left Changed after the second run.
    for (int i = 0; i < window->state().pageCount(); ++i)
        EXPECT_FALSE(changed(*window, i));
}

TEST_F(PublishingFlow, FailuresEndWithTheirMessageAndNoPanel) {
    auto window = openScreen("gold");
    // A wrong password makes the run fail with the general publishing error.
    typeOwnServer(*window, QStringLiteral("wrong"), ftp.port());
    ASSERT_TRUE(window->saveAndPublish());
    const QString refused = messageAfterRun(*window);
    EXPECT_TRUE(
        refused.startsWith(QStringLiteral("error: There was a problem publishing your site")))
        << refused.toStdString();
    // The failed run leaves page 0 still Changed.
    EXPECT_TRUE(changed(*window, 0));

    window->answers.messages.clear();
    // With the hosting service stopped, the gold run still fails, even with the right own-server
    // details. The message then asks the user to check the connection.
    hosting.stop();
    typeOwnServer(*window, ftp.password(), ftp.port());
    saveAndPublish(*window);
    EXPECT_EQ(messageAfterRun(*window),
              QStringLiteral("error: There was a problem publishing your site. Please check your "
                             "internet connection."));
    QTest::qWait(2200);
    EXPECT_FALSE(panel(*window)->isVisible());
    // filter matches the substring, so this checks that nothing at all under www/ was sent.
    EXPECT_TRUE(ftp.files().filter(QStringLiteral("www/")).isEmpty());
}

TEST_F(PublishingFlow, RefusedBoxesShowTheirErrorLineAndNothingIsStored) {
    auto window = openScreen("gold");
    // The password is only blanks, and the host is then replaced with "localhost".
    typeOwnServer(*window, QStringLiteral("  "), ftp.port());
    window->type(component::Edit23, QStringLiteral("localhost"));
    ASSERT_TRUE(window->saveAndPublish());
    EXPECT_TRUE(window->shown(component::Label147));
    // The error line reads "Invalid. Please try again.", and the host box's text is selected.
    EXPECT_EQ(window->text(component::Label147), QStringLiteral("Invalid. Please try again."));
    EXPECT_EQ(window->child<QLineEdit>(component::Edit23)->selectedText(),
              QStringLiteral("localhost"));
    window->type(component::Edit23, QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(window->saveAndPublish());
    EXPECT_FALSE(window->shown(component::Label147));
    EXPECT_TRUE(window->shown(component::Label149));
    EXPECT_FALSE(window->busy());
    // Nothing about the own server is stored while the boxes are refused.
    EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.FTPHost, QString());

    // Another screen and back: the boxes keep what was typed, the error line is gone.
    window->type(component::Edit24, QStringLiteral("ann"));
    // Leaving for another screen and coming back must keep the typed boxes and drop Label149.
    window->click(component::Image51);
    window->click(component::Image52);
    EXPECT_EQ(window->child<QLineEdit>(component::Edit24)->text(), QStringLiteral("ann"));
    EXPECT_EQ(window->child<QLineEdit>(component::Edit23)->text(), QStringLiteral("10.0.0.1"));
    EXPECT_FALSE(window->shown(component::Label149));
}

TEST_F(PublishingFlow, TheProtocolChoiceMovesTheUsualPortAndWarnsAboutPlainFtp) {
    auto window = openScreen("gold");
    auto* protocol = window->child<QComboBox>(component::ProtocolChoice);
    auto* port = window->child<QSpinBox>(component::SpinEdit2);
    // Index 0 is plain FTP. Its port is 21 and cannot be edited, and the plain FTP warning shows.
    EXPECT_EQ(protocol->currentIndex(), 0);
    EXPECT_EQ(port->value(), 21);
    EXPECT_FALSE(port->isEnabled());
    EXPECT_TRUE(window->shown(component::PlainFtpWarning));
    EXPECT_EQ(window->text(component::PlainFtpWarning),
              QStringLiteral("With plain FTP your password travels unencrypted."));
    // Index 2 moves the port to 22, and index 1 back to 21. Only index 0 shows the warning. The
    // FTPS and SFTP test uses indexes 1 and 2 for those protocols.
    protocol->setCurrentIndex(2);
    EXPECT_EQ(port->value(), 22);
    EXPECT_FALSE(window->shown(component::PlainFtpWarning));
    protocol->setCurrentIndex(1);
    EXPECT_EQ(port->value(), 21);
    EXPECT_FALSE(window->shown(component::PlainFtpWarning));
}

TEST_F(PublishingFlow, TheHostingLinkOpensTheShopInTheBrowser) {
    // The handler must be registered before the window exists, so that any address it opens is
    // caught.
    OpenedUrls opened;
    auto window = openScreen();
    window->click(component::Label139);
    // The expected address is ShopBaseUrl from SetUp with /zeb/hosting.php appended.
    EXPECT_EQ(opened.urls,
              QList<QUrl>{QUrl(QStringLiteral("http://shop.example.com/zeb/hosting.php"))});
}

TEST_F(PublishingFlow, TestConnectionSaysWhatWorkedOrWhatFailedAndStoresNothing) {
    auto window = openScreen("gold");
    typeOwnServer(*window, ftp.password(), ftp.port());
    window->click(component::TestConnection);
    // The %1 is filled with the FTP server's port. The message lists the connection, the login,
    // the folder found, and a closing line.
    EXPECT_EQ(messageAfterRun(*window),
              QStringLiteral("information: Connected to 127.0.0.1 on port %1 (FTP).\nLogged in as "
                             "tester.\nFound the folder /www/.\n\nThe connection works.")
                  .arg(ftp.port()));

    window->answers.messages.clear();
    window->type(component::Edit25, QStringLiteral("wrong"));
    window->click(component::TestConnection);
    // With a wrong password the message still names the connection, but not a login.
    const QString refused = messageAfterRun(*window);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("error: Connected to 127.0.0.1 on port")))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains(QStringLiteral("Logged in")));
    // Test Connection stores no server details and sends no files.
    EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.FTPHost, QString());
    EXPECT_EQ(ftp.files().filter(QStringLiteral("www/")), QStringList());
}

TEST_F(PublishingFlow, PublishesOverFtpsAndSftpToTheUsersOwnServer) {
    // This server is switched to TLS before it starts.
    FtpServer ftps;
    ftps.useTls();
    ASSERT_TRUE(ftps.start());
    SftpServer sftp;
    ASSERT_TRUE(sftp.start());
    // The trust files are set in config before openScreen, so each window built in the loop gets
    // them.
    config.Trust.certificateFile = ftps.certificateFile();
    config.Trust.knownHostsFile = sftp.knownHostsFile();
    const struct {
        int choice;
        // A reference lets one case array hold the FTPS server and the SFTP server under their
        // shared base type.
        FileServer& server;
        const char* stored;
    } cases[] = {{1, ftps, "ftps"}, {2, sftp, "sftp"}};
    for (const auto& c : cases) {
        // Each server gets its own www folder under its own root.
        QDir().mkpath(c.server.root() + QStringLiteral("www"));
        auto window = openScreen("gold");
        window->child<QComboBox>(component::ProtocolChoice)->setCurrentIndex(c.choice);
        typeOwnServer(*window, c.server.password(), c.server.port());
        saveAndPublish(*window);
        ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight)) << c.stored;
        EXPECT_TRUE(c.server.files().contains(QStringLiteral("www/index.html"))) << c.stored;
        EXPECT_TRUE(c.server.files().contains(QStringLiteral("www/about.html"))) << c.stored;
        // The stored protocol is "ftps" for choice 1 and "sftp" for choice 2.
        EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.FTPProtocol, QLatin1String(c.stored));
    }
}

TEST_F(PublishingFlow, ARestoredSiteIsAskedForEachPasswordBeforeAnythingIsSent) {
    // A backup keeps no passwords: the site has its address on the service and an own server,
    // and neither password.
    auto window = openScreen("gold");
    // The account password is cleared and the restored flag is written to the settings file.
    // Together they give the state of a site restored without passwords.
    window->state().Account.Password.clear();
    ASSERT_TRUE(library::UpdateInfo(window->run.home.folders().settingsFile,
                                    {{"RestoredWithoutPasswords", QStringLiteral("true")}}));
    window->state().Account.UnixCreated = true;
    // The own server has a host and a user but no password.
    window->state().OwnFtpSettings.FTPHost = QStringLiteral("127.0.0.1");
    window->state().OwnFtpSettings.FTPUsername = ftp.user();
    window->click(component::Image52);

    // The call returns true, yet no run starts. Exactly one message comes, and it sends the user
    // to the account screen.
    ASSERT_TRUE(window->saveAndPublish());
    EXPECT_FALSE(window->busy());
    ASSERT_EQ(window->answers.messages.size(), 1);
    EXPECT_EQ(window->answers.messages.first(),
              QStringLiteral("error: ") + publish::MissingPasswordMessage(
                                              publish::MissingPassword::Account,
                                              publish::TypeAccountPassword() +
                                                  QStringLiteral(" After that, publish again.")));
    EXPECT_EQ(window->form().screenMode(), AccountScreen);
    auto* password = window->child<QLineEdit>(component::Edit8);
    // The account's password box is expected to be marked as refused.
    EXPECT_TRUE(FormEditRefused(password));
    // Save without it is refused too: an empty password would become the account's.
    window->click(component::Image61);
    EXPECT_FALSE(window->busy());
    // Saving on the account screen without a password adds a second message and starts nothing.
    EXPECT_EQ(window->answers.messages.size(), 2);

    window->state().Account.Password = QStringLiteral("Secret12");
    window->click(component::Image52);
    // With the account password back, Test Connection is refused with a message about the missing
    // FTP password. Label149 shows.
    window->click(component::TestConnection);
    EXPECT_FALSE(window->busy());
    ASSERT_EQ(window->answers.messages.size(), 3);
    EXPECT_TRUE(window->answers.messages.last().contains(
        QStringLiteral("no password for your FTP server")));
    EXPECT_TRUE(window->shown(component::Label149));
    // Publishing is refused too, which makes four messages. The server stays empty.
    ASSERT_TRUE(window->saveAndPublish());
    EXPECT_EQ(window->answers.messages.size(), 4);
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(ftp.files().isEmpty()) << "nothing was sent";
}

// The new user's round: a first publish into a folder with a page of the host's own, one page
// changed, one page deleted, and nothing left to do.
TEST_F(PublishingFlow, TheCheckCardNamesWhatGoesAndAsksBeforeReplacingTheServersOwnFiles) {
    // A file of the host's own is placed in www before the first publish, so the check finds a
    // file it would replace.
    QFile own(ftp.root() + QStringLiteral("www/index.html"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the host's welcome page");
    own.close();
    auto window = openScreen("gold");
    typeOwnServer(*window, ftp.password(), ftp.port());
    auto* card = window->child<TextListCard>(component::PublishCheckCard);
    window->click(component::Image120);
    ASSERT_TRUE(WaitUntil([&] { return card->isVisible(); }));
    // The replace line comes first on the card. The card's sentence gives the count, here 1 file.
    EXPECT_EQ(card->lines().value(0),
              QStringLiteral("Replaces your server's own file: index.html"));
    EXPECT_TRUE(window->text(component::CardSentence(component::PublishCheckCard))
                    .contains(QStringLiteral("It replaces 1 file already on your server")))
        << window->text(component::CardSentence(component::PublishCheckCard)).toStdString();
    window->click(component::Label11); // go back
    // Going back leaves the host's own file untouched.
    EXPECT_EQ(ftp.file(QStringLiteral("www/index.html")), "the host's welcome page");

    saveAndPublish(*window);
    ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight))
        << window->answers.messages.join('|').toStdString();
    // Publishing after the card replaces the host's file.
    EXPECT_NE(ftp.file(QStringLiteral("www/index.html")), "the host's welcome page");
    window->click(component::PublishedClose);

    // One page changed: only it goes.
    WriteWorkFile(window->run.home.folders(), QStringLiteral("about.html"), CleanPage("About us"));
    // Only about.html was rewritten, so it is the only file sent, and the sentence says 1 file.
    window->click(component::Image120);
    ASSERT_TRUE(WaitUntil([&] { return card->isVisible(); }));
    EXPECT_EQ(card->lines(), QStringList{QStringLiteral("Sends: about.html")});
    EXPECT_TRUE(window->text(component::CardSentence(component::PublishCheckCard))
                    .startsWith(QStringLiteral("Publishing sends 1 file.")));
    window->click(component::Image43);
    ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight));
    window->click(component::PublishedClose);

    // A deleted page leaves the server.
    site::SelectPage(window->state(), site::FindPage(window->state(), QStringLiteral("about")));
    // The page is removed both from the state and from the work folder. The next check lists only
    // its deletion.
    site::DeleteCurrentPage(window->state());
    QFile::remove(window->run.home.folders().WorkDir() + QStringLiteral("about.html"));
    window->click(component::Image120);
    ASSERT_TRUE(WaitUntil([&] { return card->isVisible(); }));
    EXPECT_EQ(card->lines(), QStringList{QStringLiteral("Deletes: about.html")});
    window->click(component::Image43);
    ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight));
    // After the run, the deleted page's file is gone from the server.
    EXPECT_FALSE(ftp.files().contains(QStringLiteral("www/about.html")));

    // A run with nothing left to do shows no card and ends with the up-to-date message.
    window->click(component::Image120);
    EXPECT_EQ(messageAfterRun(*window),
              QStringLiteral("information: Your site is already up to date."));
}

// Answers the open-file dialog with path, polling until it is shown. The name goes into the
// dialog's name box itself: QFileDialog::selectFile leaves that box alone while it has the
// keyboard, which the dialog at times gets, and "Open" with an empty box does nothing, so the
// dialog waited for ever. It is accepted only once it reads path; one not answered in time is
// closed and the test fails instead of hanging.
// Qt's own name for the dialog's file name box.
const QString QtFileNameBox = QStringLiteral("fileNameEdit");

// Polls every 20 ms from construction, on the test's thread. Qt timers fire inside the dialog's
// own modal loop, so it can answer while click() is still waiting for the dialog.
class FileAnswer {
public:
    explicit FileAnswer(QString path) : path_(std::move(path)) {
        // The elapsed timer starts with polling, so the 15000 ms limit counts from construction,
        // not from when the dialog appears.
        waited_.start();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    // Fails the test if the object goes away without ever having answered a dialog.
    ~FileAnswer() { EXPECT_TRUE(answered_) << "no open-file dialog came"; }

private:
    // Only a visible QFileDialog among the top-level widgets counts. When none is found, answer
    // waits for the next tick.
    static QFileDialog* shownDialog() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    void answer() {
        QFileDialog* dialog = shownDialog();
        if (!dialog)
            return;
        // After 15000 ms the dialog is rejected and the failure names what the dialog read. This
        // lets click() return.
        if (waited_.elapsed() > 15000) {
            ADD_FAILURE() << "the open-file dialog did not take " << path_.toStdString()
                          << "; it read " << dialog->selectedFiles().join(' ').toStdString();
            answered_ = true;
            dialog->reject();
            return;
        }
        const QFileInfo file(path_);
        // The directory is set only when it differs, so repeated rounds do not reset the dialog.
        if (dialog->directory() != file.absoluteDir())
            dialog->setDirectory(file.absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(QtFileNameBox);
        // The name box is looked up by Qt's own object name. Its text is set only when it differs.
        if (name && name->text() != file.fileName())
            name->setText(file.fileName());
        // The dialog is accepted only when selectedFiles is exactly the one path. Otherwise the
        // next 20 ms round tries again.
        if (dialog->selectedFiles() != QStringList{path_})
            return; // the next round
        answered_ = true;
        // The answer is marked before accepting, so the destructor's check holds.
        QMetaObject::invokeMethod(dialog, "accept");
    }

    QString path_;
    QTimer timer_;
    QElapsedTimer waited_;
    bool answered_ = false;
};

// An address that is not one is refused before anything runs.
TEST_F(PublishingFlow, TheSiteAddressIsCheckedAndKept) {
    auto window = openScreen("gold");
    typeOwnServer(*window, ftp.password(), ftp.port());
    window->type(component::SiteAddress, QStringLiteral("not an address"));
    window->click(component::Image120);
    EXPECT_TRUE(window->shown(component::SiteAddressError));
    EXPECT_FALSE(window->busy());
    // The refused address leaves nothing stored about the own server.
    EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.FTPHost, QString());

    window->type(component::SiteAddress, QStringLiteral("www.example.com"));
    saveAndPublish(*window);
    ASSERT_TRUE(panelShown(*window, PublishedPanel::OtherHeight));
    EXPECT_FALSE(window->shown(component::SiteAddressError));
    EXPECT_EQ(window->child<QLineEdit>(component::SiteAddress)->text(),
              QStringLiteral("https://www.example.com/"));
    EXPECT_EQ(StoredSite(window->run.home).OwnFtpSettings.SiteAddress,
              QStringLiteral("https://www.example.com/"));
    // The address went with the run: each page names its own address. (The fixture's pages
    // are not in the menu, so no sitemap lists them and robots.txt has none to point to.)
    EXPECT_TRUE(
        ftp.file(QStringLiteral("www/about.html"))
            .contains("<link rel=\"canonical\" href=\"https://www.example.com/about.html\">"));
    // robots.txt is sent with the run.
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("www/robots.txt")));
}

TEST_F(PublishingFlow, TheIconIsAPictureOrTheInitials) {
    auto window = openScreen("gold");
    // The initials at first; a chosen picture replaces them until "Use Initials".
    auto* preview = window->child<QLabel>(component::SiteIconPreview);
    // This first image is the initials. Later images are compared with it.
    const QImage initials = preview->pixmap().toImage();
    EXPECT_FALSE(initials.isNull());
    EXPECT_FALSE(window->shown(component::UseInitials));
    // A solid 64 by 64 picture differs from the initials image, so the preview change can be seen.
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 10));
    const QString photoPath = window->run.home.path() + QStringLiteral("/photo.png");
    ASSERT_TRUE(photo.save(photoPath));
    {
        // Made before the click, because click() does not return until the modal dialog closes.
        // Leaving the block checks that it was answered.
        const FileAnswer answer(photoPath);
        window->click(component::ChooseSiteIcon);
    }
    EXPECT_TRUE(window->shown(component::UseInitials));
    EXPECT_NE(preview->pixmap().toImage(), initials);
    // Use Initials puts back the exact first image and hides itself.
    window->click(component::UseInitials);
    EXPECT_FALSE(window->shown(component::UseInitials));
    EXPECT_EQ(preview->pixmap().toImage(), initials);
}

} // namespace

#include "publish_screen_test.moc"
#include "ui/component_names.h"
