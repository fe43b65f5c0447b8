// The window's flows as a user goes through them: the start screen's checks, a new site from
// the gallery to the editor, another design from the Template tab, logging in and the
// password e-mail, against the real embedded browser and a local service.
#include "modal_answers.h"
#include "shell_fixture.h"
#include "shown_child.h"

#include "browser/web_browser.h"
#include "generator/edit_copies.h"
#include "generator/ui/template_gallery.h"
#include "service/account_reply.h"
#include "shell/site_screens.h"
#include "site/text_file.h"
#include "support/local_servers.h"
#include "ui/component_names.h"
#include "ui/worker_runner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// qWaitFor keeps processing events while it polls the condition, and returns false once timeoutMs
// (20 s by default) passes. Callers wrap it in ASSERT_TRUE so that a flow which never finishes
// fails the test instead of hanging.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// The program's window with every site screen plugged in, shown.
struct SiteWindow {
    // Plugs every site screen in through InstallSiteScreens and passes the service settings on.
    // The window is shown at once because clicks and keyboard focus below need it on screen.
    explicit SiteWindow(const service::ServiceConfig& config = {})
        : run(InstallSiteScreens, config) {
        show();
    }
    // With a site stored by an earlier run, which start-up opens.
    explicit SiteWindow(const char* storedSiteName) : run(storedSiteName, InstallSiteScreens) {
        // The stored site is opened during start-up, before the window is shown.
        show();
    }
    void show() {
        form().show();
        // Waits until the window system has exposed the window. Mouse clicks sent earlier could
        // miss it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }
    TForm1& form() { return run.form(); }
    // Goes through ShownChild, so when several widgets share a name, such as each dialog card's
    // OK, the one on top is used.
    template <typename T = QWidget> T* child(const QString& name) {
        return ShownChild<T>(&form(), name);
    }
    bool shown(const QString& name) {
        QWidget* w = child(name);
        return w && w->isVisibleTo(&form());
    }
    // Sets the text of Edit1, the start screen's single box, directly without key events. The same
    // box takes the site name or the e-mail address.
    void type(const QString& text) { child<QLineEdit>(component::Edit1)->setText(text); }
    void click(const QString& name) {
        QWidget* w = child(name);
        ASSERT_TRUE(w) << name.toStdString();
        // Clicks 5 pixels in from the top-left corner rather than at the centre, so even a small
        // widget receives the click.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The five tabs are named Image48 to Image52. Any one of them hidden counts as the tabs not
    // being shown.
    bool tabsShown() {
        for (int k = 48; k <= 52; ++k)
            if (!shown(QStringLiteral("Image%1").arg(k)))
                return false;
        return true;
    }
    // The busy card is Panel7. Its caption names the operation running behind it.
    bool busy() { return shown(component::Panel7); }
    QString busyCaption() { return child<QLabel>(component::BusyCaption)->text(); }
    // A stale text on a hidden Label2 does not count as a message.
    QString inlineError() {
        auto* error = child<QLabel>(component::Label2);
        return error->isVisibleTo(&form()) ? error->text() : QString();
    }

    // Owns the window and the temporary home whose folders the tests read the stored site from.
    ShellRun run;
};

struct CheckCase {
    bool existingSite;
    const char* typed;
    // The message is compared against Label2. An empty string means the entry passes and the
    // gallery opens.
    const char* message; // in Label2; empty: the check passes
};

class StartScreenChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(StartScreenChecks, ShowTheirMessageBesideTheBoxOrMoveOnToTheGallery) {
    const CheckCase c = GetParam();
    SiteWindow w;
    // RadioButton9 selects an existing site, which makes the same box ask for an e-mail address.
    if (c.existingSite)
        w.click(component::RadioButton9);
    w.type(QString::fromUtf8(c.typed));
    w.click(component::Image14);
    // A failed check keeps the start screen and shows its message beside the box.
    if (*c.message) {
        EXPECT_EQ(w.inlineError(), QString::fromUtf8(c.message));
        EXPECT_EQ(w.form().screenMode(), StartScreen);
        EXPECT_TRUE(w.shown(component::Panel1));
        return;
    }
    EXPECT_EQ(w.form().screenMode(), GalleryScreen);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    EXPECT_FALSE(w.shown(component::Panel1));
    EXPECT_TRUE(w.shown(component::StepPicture(2)));
    // Image31 and Image122 are the gallery's Next and Back for a new site. Image54, the Save used
    // from the Template tab, stays hidden.
    EXPECT_TRUE(w.shown(component::Image31) && w.shown(component::Image122));
    EXPECT_FALSE(w.shown(component::Image54));
    // The keyboard follows into the gallery; it never lands on the window's buttons.
    QWidget* focus = QApplication::focusWidget();
    // Keyboard focus must land on the gallery panel or on a widget inside it.
    ASSERT_TRUE(focus);
    QWidget* gallery = w.child(component::Panel2);
    EXPECT_TRUE(focus == gallery || gallery->isAncestorOf(focus))
        << focus->objectName().toStdString();
    EXPECT_FALSE(w.tabsShown()) << "no site is open yet";
    // The gallery has grown to the frame of a site screen.
    EXPECT_EQ(w.child(component::Image3)->y(), 127);

    // Back returns to the start screen with the name still typed.
    w.click(component::Image122);
    // The Back click returns to the start screen.
    EXPECT_EQ(w.form().screenMode(), StartScreen);
    EXPECT_TRUE(w.shown(component::Panel1));
    EXPECT_FALSE(w.shown(component::Panel2));
    EXPECT_EQ(w.child<QLineEdit>(component::Edit1)->text(), QString::fromUtf8(c.typed));
}

// "12" is two characters yet reaches the letter check, while " a " stops at the length check. So
// length is counted after the spaces are trimmed, with two as the minimum, and " ab " passes. "é1"
// is refused because the letter check does not count é as a letter.
INSTANTIATE_TEST_SUITE_P(
    NameAndEmail, StartScreenChecks,
    ::testing::Values(CheckCase{false, "", "Please Enter Your Site's Name."},
                      CheckCase{false, "   ", "Please Enter Your Site's Name."},
                      CheckCase{false, " a ", "The Name You Entered Is Too Short."},
                      CheckCase{false, "12", "The Name You Entered Has No Letters."},
                      CheckCase{false, "é1", "The Name You Entered Has No Letters."},
                      CheckCase{false, " ab ", ""},
                      CheckCase{true, "  ", "Please Enter Your Email Address."}));

TEST(NewSiteFlow, FromTheGalleryToTheHomePageInTheEditorThenAnotherDesign) {
    SiteWindow w;
    ModalAnswers answers;
    // The name holds an apostrophe, a space and é. The folder name expected later, "Joes-Café",
    // drops the apostrophe, turns the space into a hyphen and keeps é.
    w.type(QStringLiteral("Joe's Café"));
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    // Thumbnail 1 becomes SelectedTemplateIndex 1 in the stored site.
    w.click(component::GalleryThumbnail(1));

    w.click(component::Image31);
    // While the site is being made, the busy card reads "Loading" and Back is hidden, so the
    // gallery cannot be left halfway.
    EXPECT_TRUE(w.busy());
    EXPECT_EQ(w.busyCaption(), QStringLiteral("Loading"));
    EXPECT_FALSE(w.shown(component::Image122));
    ASSERT_TRUE(WaitUntil([&] { return w.form().screenMode() == EditorScreen; }));
    EXPECT_FALSE(w.busy());
    // ModalAnswers records each message box the window raises. Any message here means the creation
    // reported a problem.
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    EXPECT_TRUE(w.shown(component::Panel5));
    EXPECT_FALSE(w.shown(component::Panel2));
    EXPECT_TRUE(w.tabsShown());
    // 0 lies outside the 1-to-5 numbering of the tabs, so on the editor no tab is marked.
    EXPECT_EQ(w.form().selectedTab(), 0);
    EXPECT_TRUE(w.shown(component::StepPicture(2)));

    site::SiteState& site = w.form().state();
    EXPECT_EQ(site.PageSelector,
              QStringList({"index", "about-us", "picture-gallery", "contact-us"}));
    EXPECT_EQ(site.CurrentPageFileName, QStringLiteral("index"));
    EXPECT_EQ(site.Account.UnixName, QStringLiteral("Joes-Café"));
    // The site is read back from disk to show that it was saved as well as held in memory.
    site::SiteState stored;
    site::LoadSite(stored, w.run.home.folders());
    EXPECT_EQ(stored.Account.UnixName, QStringLiteral("Joes-Café"));
    EXPECT_EQ(stored.SelectedTemplateIndex, 1);
    EXPECT_EQ(stored.pageCount(), 4);

    // The edit view shows the home page's editing copy, regions and all.
    auto* view = w.child<WebBrowser>(component::WebBrowser3);
    ASSERT_TRUE(view && view->isVisibleTo(&w.form()));
    // Both paths are made absolute so that different spellings of the same file compare equal.
    EXPECT_EQ(QFileInfo(view->DocumentPath()).absoluteFilePath(),
              QFileInfo(generator::EditingCopyPath(w.run.home.folders())).absoluteFilePath());
    // The element lookup waits for ReadyState to reach 4 first, because a page still loading may
    // not contain the region yet.
    ASSERT_TRUE(WaitUntil([&] { return view->ReadyState() == 4; }));
    const ElementLookup region = view->FindElementById(QStringLiteral("tavodiv1"));
    ASSERT_TRUE(region.result.ok) << region.result.message.toStdString();
    EXPECT_TRUE(region.element);
    EXPECT_GT(view->width(), 1000);

    // The Template tab offers Save instead of Next; Save gives every page the new design.
    w.click(component::Image50);
    // From the Template tab the gallery offers Save (Image54) in place of Next and Back.
    EXPECT_EQ(w.form().screenMode(), GalleryScreen);
    EXPECT_TRUE(w.shown(component::Image54));
    EXPECT_FALSE(w.shown(component::Image31) || w.shown(component::Image122));
    w.click(component::GalleryThumbnail(0));
    const QString aboutUs =
        generator::PageFilePath(w.run.home.folders(), QStringLiteral("about-us"));
    // The about-us page is read before Save so that Save can be shown to rewrite it with the new
    // design.
    const QString before = site::LoadTextFile(aboutUs);
    w.click(component::Image54);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    EXPECT_EQ(w.form().screenMode(), EditorScreen);
    EXPECT_EQ(w.form().selectedTab(), 0);
    EXPECT_TRUE(w.shown(component::Panel5));
    EXPECT_NE(site::LoadTextFile(aboutUs), before);
    site::LoadSite(stored, w.run.home.folders());
    EXPECT_EQ(stored.SelectedTemplateIndex, 0);

    // Looking at another design and leaving without Save changes nothing: the site still
    // publishes with its own, and the gallery shows its own as chosen next time.
    auto* tick = w.child<QLabel>(component::SelectionTick);
    // The tick's position marks the design chosen in the gallery.
    ASSERT_TRUE(tick);
    w.click(component::Image50);
    const QPoint onOwnDesign = tick->pos();
    w.click(component::GalleryThumbnail(1));
    EXPECT_NE(tick->pos(), onOwnDesign);
    // Leaving for the Account tab without Save must leave the site's design index at 0.
    w.click(component::Image49);
    EXPECT_NE(w.form().screenMode(), GalleryScreen);
    EXPECT_EQ(w.form().state().SelectedTemplateIndex, 0);
    w.click(component::Image50);
    EXPECT_EQ(tick->pos(), onOwnDesign);
}

// Starting a new site from an open one and then giving it up must keep the open site unchanged.
TEST(NewSiteFlow, AbandoningANewSiteKeepsTheOpenSiteAsItWas) {
    SiteWindow w("bakery");
    const site::TAccount before = w.form().state().Account;
    w.click(component::Image48);
    w.type(QStringLiteral("Other Site"));
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    w.click(component::Image122);
    // The start screen comes back as the New Site tab showed it, with the way back to the site.
    EXPECT_TRUE(w.shown(component::StartBanner2));
    // Image75 is the start screen's way back to the site. ASSERT stops the test if it is missing,
    // since the click below depends on it.
    ASSERT_TRUE(w.shown(component::Image75));
    w.click(component::Image75);
    EXPECT_EQ(w.form().screenMode(), PageListScreen);
    EXPECT_TRUE(w.tabsShown());
    // The account is compared as a whole against the copy taken before the New Site tab was
    // clicked.
    EXPECT_TRUE(w.form().state().Account == before);
    EXPECT_EQ(w.form().state().pageCount(), 2);
}

TEST(NewSiteFlow, AFailedCreationReturnsToTheGalleryWithItsMessageAndNoOverlay) {
    SiteWindow w;
    ModalAnswers answers;
    // Something that is not a folder stands where the working folder must go.
    const QString workDir = w.run.home.folders().WorkDir();
    QDir().mkpath(QFileInfo(workDir.chopped(1)).absolutePath());
    QFile blocker(workDir.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    w.type(QStringLiteral("bakery"));
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    w.click(component::Image31);
    ASSERT_TRUE(WaitUntil([&] { return !answers.messages.isEmpty(); }));
    // ModalAnswers records a message as "<kind>: <text>", so the error box is checked by its
    // prefix.
    EXPECT_TRUE(answers.messages.first().startsWith(
        QStringLiteral("error: The new site could not be created")))
        << answers.messages.first().toStdString();
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(w.form().screenMode(), GalleryScreen);
    EXPECT_TRUE(w.shown(component::Panel2));
    EXPECT_TRUE(w.shown(component::Image31) && w.shown(component::Image122));
    // After the failure nothing of the new site is kept: no pages and no folder name.
    EXPECT_EQ(w.form().state().pageCount(), 0);
    EXPECT_TRUE(w.form().state().Account.UnixName.isEmpty()) << "nothing of the site is kept";
}

TEST(NewSiteFlow, ClosingTheWindowWhileTheSiteIsBeingCreatedWaitsForItsFiles) {
    SiteWindow w;
    ModalAnswers answers;
    bool closed = false;
    QObject::connect(&w.form(), &TForm1::closed, [&] { closed = true; });
    w.type(QStringLiteral("bakery"));
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    w.click(component::Image31);
    // Image31 has started the site creation on the worker, which is still running.
    ASSERT_TRUE(w.form().Worker().running());
    // A second operation cannot start behind the busy card.
    EXPECT_FALSE(w.form().Worker().Run<int>(
        QStringLiteral("Sending"), [] { return 0; }, [](const int&) {}));

    // close() is refused while the worker runs. The window stays visible with its busy card.
    EXPECT_FALSE(w.form().close());
    EXPECT_TRUE(w.form().isVisible());
    EXPECT_TRUE(w.busy());
    EXPECT_EQ(w.busyCaption(), QStringLiteral("Loading"));
    // The window closes on its own once the worker finishes. The stored site is then complete:
    // four pages, each ending in </html>.
    ASSERT_TRUE(WaitUntil([&] { return closed; }));
    EXPECT_FALSE(w.form().Worker().running());
    EXPECT_FALSE(w.form().isVisible());
    site::SiteState stored;
    ASSERT_TRUE(site::LoadSite(stored, w.run.home.folders()));
    EXPECT_EQ(stored.Account.UnixName, QStringLiteral("bakery"));
    ASSERT_EQ(stored.pageCount(), 4);
    for (const QString& page : stored.PageSelector)
        EXPECT_TRUE(site::LoadTextFile(generator::PageFilePath(w.run.home.folders(), page))
                        .contains("</html>", Qt::CaseInsensitive))
            << page.toStdString();
}

// Hovering a thumbnail shows the preview button Image29. Clicking it opens Panel22 with the
// template's preview page and a back link.
TEST(GalleryPreview, ShowsTheTemplatePreviewUnderItsBackLinkUntilTheLinkIsClicked) {
    SiteWindow w;
    w.type(QStringLiteral("bakery"));
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::Panel2); }));
    // The gallery widget is fetched to look up which template folder thumbnail 2 stands for.
    auto* gallery = w.form().findChild<TemplateGallery*>();
    ASSERT_TRUE(gallery);
    PointerEnter(w.child(component::GalleryThumbnail(2)));
    ASSERT_TRUE(w.shown(component::Image29));
    w.click(component::Image29);
    ASSERT_TRUE(w.shown(component::Panel22));
    QWidget* panel = w.child(component::Panel22);
    auto* link = w.child<QLabel>(component::PreviewBackLink);
    EXPECT_EQ(link->text(), QStringLiteral("Back to Templates"));
    // Maps the link's top-right corner into panel coordinates. An x no greater than the panel's
    // width means the whole text fits inside the panel.
    EXPECT_LE(link->mapTo(panel, QPoint(link->width(), 0)).x(), panel->width())
        << "the link's text is cut off";
    auto* preview = w.child<WebBrowser>(component::WebBrowser1);
    // Thumbnail 2 matches entries()[2], whose FolderNumber names the preview's folder under
    // templates.
    EXPECT_TRUE(
        preview->DocumentPath().endsWith(QStringLiteral("/templates/%1/template_preview.html")
                                             .arg(gallery->entries()[2].FolderNumber)));

    w.click(component::PreviewBackLink);
    EXPECT_FALSE(w.shown(component::Panel22));
    EXPECT_TRUE(w.shown(component::Image31));
    // Nothing of the previewed entry's hover is left over it to be clicked by mistake.
    EXPECT_FALSE(w.shown(component::HoverTick));
    EXPECT_FALSE(w.shown(component::Image29));
}

class LoginFlow : public ::testing::Test {
protected:
    // Each test gets its own local HTTP service. config sends the window's service calls to it,
    // and it records every request made.
    void SetUp() override {
        ASSERT_TRUE(http.start());
        config.ServiceBaseUrl = http.baseUrl();
    }
    // Builds a page entry shown in the menu, so that the account reply lists real pages.
    static site::TSitePage page(const char* fileName, const char* label) {
        site::TSitePage p;
        p.FileName = QLatin1String(fileName);
        p.Label_ = QLatin1String(label);
        p.ShowInMenu = true;
        return p;
    }
    void chooseExistingSite(SiteWindow& w, const char* email) {
        w.click(component::RadioButton9);
        w.type(QLatin1String(email));
    }

    HttpService http;
    service::ServiceConfig config;
};

TEST_F(LoginFlow, AWrongPasswordKeepsTheStartScreenAndTheRightOneOpensThePageList) {
    // "short" is not an account reply, so this password is treated as wrong.
    http.setReply(QStringLiteral("login.php"), "short");
    SiteWindow w(config);
    chooseExistingSite(w, "ann@x.test");

    // The password box is answered with a single space. This is refused as no password before any
    // request is sent.
    ModalAnswers answers(QStringLiteral(" "));
    w.click(component::Image14);
    EXPECT_EQ(answers.messages, QStringList{"information: You must enter a password."});
    // No request reached login.php for the blank password.
    EXPECT_TRUE(http.requestsTo(QStringLiteral("login.php")).isEmpty());

    answers.password = QStringLiteral("wrong");
    answers.messages.clear();
    w.click(component::Image14);
    EXPECT_TRUE(w.busy());
    EXPECT_EQ(w.busyCaption(), QStringLiteral("Logging In"));
    ASSERT_TRUE(WaitUntil([&] { return !answers.messages.isEmpty(); }));
    EXPECT_EQ(answers.messages.first(),
              QStringLiteral("information: The login details you entered are incorrect. "
                             "Please try again."));
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(w.form().screenMode(), StartScreen);
    // After the failed login the start screen keeps the e-mail address that was typed.
    EXPECT_EQ(w.child<QLineEdit>(component::Edit1)->text(), QStringLiteral("ann@x.test"));

    service::AccountReply reply;
    reply.Password = QStringLiteral("pw");
    reply.Email = QStringLiteral("ann@x.test");
    reply.UnixName = QStringLiteral("annsite");
    reply.Pages = {page("index", "Home"), page("about-us", "About Us")};
    // The reply now carries the account. The page files are served under its folder name, for the
    // window to download.
    http.setReply(QStringLiteral("login.php"), service::AccountReplyText(reply).toLatin1());
    http.setFile(QStringLiteral("annsite/index.html"), "<html><body>home</body></html>");
    http.setFile(QStringLiteral("annsite/about-us.html"), "<html><body>about</body></html>");
    answers.password = QStringLiteral("pw");
    answers.messages.clear();
    w.click(component::Image14);
    ASSERT_TRUE(WaitUntil([&] { return w.form().screenMode() == PageListScreen; }));
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.shown(component::Panel10));
    EXPECT_FALSE(w.shown(component::Panel1));
    EXPECT_TRUE(w.tabsShown());
    EXPECT_EQ(w.form().selectedTab(), 4);
    EXPECT_TRUE(w.shown(component::StepPicture(2)));
    EXPECT_EQ(w.form().state().PageSelector, QStringList({"index", "about-us"}));
    // The downloaded about-us page is written to the site's page file.
    EXPECT_TRUE(site::LoadTextFile(
                    generator::PageFilePath(w.run.home.folders(), QStringLiteral("about-us")))
                    .contains(QStringLiteral("<body>about</body>")));
    // The last login request must have carried the password given in the box.
    const QString sent = http.requestsTo(QStringLiteral("login.php")).last();
    EXPECT_EQ(HttpService::queryValue(sent, QStringLiteral("password")), QStringLiteral("pw"));
}

// Label131 sends the password e-mail. "done" is reported as success, and any other reply as a
// connection problem.
TEST_F(LoginFlow, ThePasswordEmailRunsBehindSendingAndReportsEitherWay) {
    SiteWindow w(config);
    chooseExistingSite(w, "ann@x.test");
    ModalAnswers answers;
    const struct {
        QByteArray reply;
        QString message;
    } cases[] = {
        {"done", "information: Your password has been sent to ann@x.test."},
        {"no such user", "error: There was a problem sending your password. Please check your "
                         "internet connection."},
    };
    // Both cases run against the same window, with the answers cleared before each click. After
    // each one the busy card is gone and the start screen remains.
    for (const auto& c : cases) {
        http.setReply(QStringLiteral("emailpassword.php"), c.reply);
        answers.messages.clear();
        w.click(component::Label131);
        EXPECT_EQ(w.busyCaption(), QStringLiteral("Sending"));
        ASSERT_TRUE(WaitUntil([&] { return !answers.messages.isEmpty(); }));
        EXPECT_EQ(answers.messages.first(), c.message);
        EXPECT_FALSE(w.busy());
        EXPECT_EQ(w.form().screenMode(), StartScreen);
    }
}

} // namespace
