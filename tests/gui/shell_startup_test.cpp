// Start-up: the order of the windows and of the loads, and the screen a run lands on.
#include "shell_fixture.h"

#include "shell/browser_right_click_filter.h"
#include "ui/component_names.h"

#include <QInputDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Looks the widget up by object name anywhere under the form, taking the first match, and counts a
// missing widget as not shown. isVisibleTo(&form) answers for the form's own widget tree, so the
// check works even when the form itself has never been shown on screen.
bool shownIn(const TForm1& form, const QString& name) {
    const QWidget* w = form.findChild<QWidget*>(name);
    return w && w->isVisibleTo(&form);
}

// Both sides are converted to RGB32 before comparing, so a pixmap and a file that hold the same
// pixels in different image formats still count as equal.
bool sameImage(const QPixmap& shown, const QString& file) {
    return shown.toImage().convertToFormat(QImage::Format_RGB32) ==
           QImage(file).convertToFormat(QImage::Format_RGB32);
}

// The five tabs, from "New Site" to "Publish".
const QString Tabs[] = {component::Image48, component::Image49, component::Image50,
                        component::Image51, component::Image52};

} // namespace

// Start-up with the stored "bakery" site, checked twice: once from inside the gallery screen's
// start-up hook, and once after the run has finished. The gap between the two shows what is loaded
// before the gallery and what is loaded after it.
TEST(StartUp, LoadsAccountAndPicturesBeforeTheGalleryAndTheSiteAfterIt) {
    // Snapshot taken inside the gallery's hook. Each default differs from the value the test
    // expects, for example pages = -1 against 0, so a hook that never runs, or a field it never
    // sets, fails visibly.
    struct AtGallery {
        bool called = false;
        QString firstName;
        int pages = -1;
        bool picturesLoaded = false;
        int screen = 0;
    } seen;
    RecordingScreen gallery;
    // The installer receives the window as a Shell. The static_cast relies on that shell being the
    // TForm1 under test, so that the hook can read its state and pictures.
    ShellRun run("bakery", [&](Shell& shell) {
        shell.AddScreen(GalleryScreen, &gallery);
        auto& form = static_cast<TForm1&>(shell);
        gallery.onStartUp = [&] {
            seen.called = true;
            seen.firstName = form.state().Account.FirstName;
            seen.pages = form.state().pageCount();
            // One PressedPictures entry stands for the whole picture set. A non-null pixmap there
            // means the pictures were loaded before the gallery started.
            seen.picturesLoaded = !form.pictures().PressedPictures[25].isNull();
            seen.screen = form.screenMode();
        };
    });

    ASSERT_TRUE(seen.called);
    EXPECT_EQ(seen.firstName, QStringLiteral("Ann")) << "the account is loaded before the gallery";
    EXPECT_TRUE(seen.picturesLoaded);
    EXPECT_EQ(seen.pages, 0) << "the page table is loaded only after the gallery";
    // At gallery start-up the window is still on the start screen. The move to the stored site's
    // page list comes later.
    EXPECT_EQ(seen.screen, StartScreen);
    // Once start-up ends, the site has been read: two pages for "bakery", and form2 reports the
    // site as loaded.
    EXPECT_EQ(run.state.pageCount(), 2);
    EXPECT_TRUE(run.windows.form2->siteLoaded());
}

// Start-up is run against a copy of the built data that lacks one button picture. This shows that
// picture loading stops at the gap and that the gallery is never built.
TEST(StartUp, AMissingButtonPictureEndsTheSetUpBeforeTheGallery) {
    TempHome home;
    QTemporaryDir data;
    // Copies every file except 7b.png. Files are copied one by one because the data folder is
    // otherwise used as it stands.
    for (const QString& name : QDir(BuiltDataDir()).entryList(QDir::Files))
        if (name != QStringLiteral("7b.png"))
            QFile::copy(BuiltDataDir() + name, data.path() + QLatin1Char('/') + name);
    site::Folders folders = home.folders();
    // Only the data folder is redirected to the copy. The other folders stay in the temporary
    // home.
    folders.appDataDir = data.path() + QLatin1Char('/');
    bool galleryBuilt = false;
    RecordingScreen gallery;
    gallery.onStartUp = [&] { galleryBuilt = true; };
    site::SiteState state;
    // Constructing the TForm1 runs the whole start-up synchronously, so the expectations below see
    // its final state.
    TForm1 form(state, folders, {},
                [&](Shell& shell) { shell.AddScreen(GalleryScreen, &gallery); });
    EXPECT_FALSE(galleryBuilt);
    EXPECT_FALSE(form.pictures().NormalPictures[6].isNull());
    // Picture sets that come before the missing file stay loaded. Sets after it were never read,
    // so their entries remain null.
    EXPECT_TRUE(form.pictures().NormalPictures[8].isNull()) << "later sets stay empty";
}

// A run with no stored site, so there is nothing to open.
TEST(StartUp, AFreshUserLandsOnTheStartScreenAtStepOne) {
    ShellRun run;
    TForm1& form = run.form();
    EXPECT_EQ(form.screenMode(), StartScreen);
    EXPECT_EQ(form.size(), QSize(1202, 640));
    EXPECT_TRUE(shownIn(form, component::Panel1));
    EXPECT_TRUE(shownIn(form, component::StepPicture(1)));
    EXPECT_FALSE(shownIn(form, component::StepPicture(2)));
    EXPECT_FALSE(shownIn(form, component::StepPicture(3)));
    // All five tabs are hidden until a site exists.
    for (const QString& tab : Tabs)
        EXPECT_FALSE(shownIn(form, tab)) << tab.toStdString();
    for (const QString& panel : {component::Panel2, component::Panel5, component::Panel10,
                                 component::Panel11, component::Panel14})
        EXPECT_FALSE(shownIn(form, panel)) << panel.toStdString();
    EXPECT_FALSE(run.windows.form2->siteLoaded());
    // Image3 is centred horizontally with integer halves: 1202 / 2 - 941 / 2 = 601 - 470 = 131.
    // The expected geometry is therefore x 131, y 253, 941 by 340.
    EXPECT_EQ(form.findChild<QWidget*>(component::Image3)->geometry(),
              QRect(1202 / 2 - 941 / 2, 253, 941, 340));
}

// A stored site skips the start screen and opens the page list.
TEST(StartUp, AStoredSiteLandsOnThePageListWithTheTabsAtStepTwo) {
    ShellRun run("bakery");
    TForm1& form = run.form();
    EXPECT_EQ(form.screenMode(), PageListScreen);
    EXPECT_TRUE(shownIn(form, component::Panel10));
    EXPECT_FALSE(shownIn(form, component::Panel1));
    EXPECT_TRUE(shownIn(form, component::StepPicture(2)));
    EXPECT_FALSE(shownIn(form, component::StepPicture(1)));
    for (const QString& tab : Tabs)
        EXPECT_TRUE(shownIn(form, tab)) << tab.toStdString();
    // Tabs are numbered from 1 in Tabs order, so 4 is Image51, the page-list tab.
    EXPECT_EQ(form.selectedTab(), 4);
    // The selected tab shows its m<number>.png picture, here m4.png on Image51.
    EXPECT_TRUE(sameImage(form.findChild<QLabel*>(component::Image51)->pixmap(),
                          BuiltDataDir() + QStringLiteral("m4.png")));
}

TEST(Screens, TabsLeadToTheirScreensWithTheirStepAndTheNewSiteTabBackToTheStart) {
    ShellRun run("bakery");
    TForm1& form = run.form();
    // click is a pointer to a TForm1 slot. tab is 1-based, so it indexes Tabs[tab - 1], and step
    // picks the step picture expected with that screen.
    struct Case {
        void (TForm1::*click)();
        int screen;
        QString panel;
        int tab;
        int step;
    };
    const Case cases[] = {
        {&TForm1::Image49Click, AccountScreen, component::Panel11, 2, 2},
        {&TForm1::Image50Click, GalleryScreen, component::Panel2, 3, 2},
        {&TForm1::Image52Click, PublishScreen, component::Panel14, 5, 3},
        {&TForm1::Image51Click, PageListScreen, component::Panel10, 4, 2},
        {&TForm1::Image51Click, PageListScreen, component::Panel10, 4, 2}, // again: stays
    };
    for (const Case& c : cases) {
        (form.*c.click)();
        EXPECT_EQ(form.screenMode(), c.screen);
        EXPECT_EQ(form.selectedTab(), c.tab);
        EXPECT_TRUE(shownIn(form, c.panel)) << c.panel.toStdString();
        EXPECT_TRUE(shownIn(form, component::StepPicture(c.step))) << c.step;
        // Counts how many of the six screen panels are visible. Exactly one must be shown, so no
        // screen is ever left over another.
        int panelsShown = 0;
        for (const QString& p : {component::Panel1, component::Panel2, component::Panel5,
                                 component::Panel10, component::Panel11, component::Panel14})
            panelsShown += shownIn(form, p);
        EXPECT_EQ(panelsShown, 1);
        // For example, tab 3 checks Tabs[2], which is Image50, against m3.png.
        EXPECT_TRUE(sameImage(form.findChild<QLabel*>(Tabs[c.tab - 1])->pixmap(),
                              BuiltDataDir() + QStringLiteral("m%1.png").arg(c.tab)));
    }

    // The New Site tab goes back to the start screen. It hides the tabs but offers Image75 as a
    // way back to the open site.
    form.Image48Click();
    EXPECT_EQ(form.screenMode(), StartScreen);
    EXPECT_TRUE(shownIn(form, component::Panel1));
    EXPECT_TRUE(shownIn(form, component::StepPicture(1)));
    EXPECT_TRUE(shownIn(form, component::Image75))
        << "the start screen can be closed back to the site";
    EXPECT_FALSE(shownIn(form, component::Image51));
    form.Image75Click();
    EXPECT_EQ(form.screenMode(), PageListScreen);
    EXPECT_TRUE(shownIn(form, component::Image51));
    EXPECT_FALSE(shownIn(form, component::Image75));
}

// RecordingScreen counts its entries, layouts and save-lock-end notices, so the shell's calls into
// each screen can be checked.
TEST(Screens, ScreensAreLaidOutEnteredAndToldOfTheSaveLockEnd) {
    RecordingScreen gallery, account, pages;
    ShellRun run("bakery", [&](Shell& shell) {
        shell.AddScreen(GalleryScreen, &gallery);
        shell.AddScreen(AccountScreen, &account);
        shell.AddScreen(PageListScreen, &pages);
    });
    EXPECT_EQ(pages.entries, 1) << "start-up opens the stored site's page list";
    // The gallery is not visited at start-up, so it must not have been laid out yet.
    EXPECT_EQ(gallery.layouts, 0) << "only the current screen is laid out";
    run.form().Image50Click();
    run.form().Image49Click();
    EXPECT_EQ(gallery.entries, 1);
    EXPECT_GE(gallery.layouts, 1);
    EXPECT_EQ(account.entries, 1);
    run.form().StartSaveLock();
    ASSERT_TRUE(EndSaveLock(run.form()));
    // Ending the save lock reaches the installed screens. The three of them together receive three
    // notices.
    EXPECT_EQ(gallery.saveLockEnds + account.saveLockEnds + pages.saveLockEnds, 3);
}

// No answer to any question is arranged here. close() returning true and the closed signal firing
// show that the window closes without asking anything.
TEST(MainWindow, ClosesWithoutAQuestion) {
    ShellRun run;
    bool closed = false;
    QObject::connect(&run.form(), &TForm1::closed, [&] { closed = true; });
    run.form().show();
    EXPECT_TRUE(run.form().close());
    EXPECT_TRUE(closed);
}

// Posts the custom MaskPasswordMessage event to the form. An application-modal input box that is
// already open must switch to password echo.
TEST(MainWindow, TheMaskMessageMasksTheOpenInputBox) {
    ShellRun run;
    QInputDialog box;
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // Lets the box appear before its starting echo mode is checked.
    Settle();
    ASSERT_EQ(box.textEchoMode(), QLineEdit::Normal);
    // postEvent takes ownership of the heap-allocated event. Settle then delivers it to the form.
    QCoreApplication::postEvent(&run.form(), new QEvent(QEvent::Type(MaskPasswordMessage)));
    Settle();
    EXPECT_EQ(box.textEchoMode(), QLineEdit::Password);
    box.setTextValue(QStringLiteral("abc"));
    // Three typed characters show as three asterisks.
    EXPECT_EQ(box.findChild<QLineEdit*>()->displayText(), QStringLiteral("***"));
    box.close();
}

namespace {

// Counts the presses that reach it and does nothing else, so a press swallowed on the way shows up
// as a count of 0.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

// The widgets here belong to a window outside the form. The filter installed by ShellRun acts on
// the whole application: it drops right presses inside a widget named WebBrowser3 and leaves all
// other presses alone.
TEST(MainWindow, RightClicksNeverReachTheEmbeddedBrowsers) {
    ShellRun run; // installs the filter for the whole application
    QWidget window;
    auto* browser = new QWidget(&window);
    browser->setObjectName(component::WebBrowser3);
    // The counter sits one level below the WebBrowser3-named widget. This shows that the filter
    // also covers that widget's descendants.
    auto* page = new PressCounter(browser); // the browser's own view inside it
    auto* elsewhere = new PressCounter(&window);
    MouseButton(page, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(page->presses, 0);
    MouseButton(page, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(page->presses, 1);
    // The same right press outside the browser widget gets through.
    MouseButton(elsewhere, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(elsewhere->presses, 1);
}
