// The My Account screen against the real hosting service and its FTP server: the rows of each
// tier, the password's strength, a confirmation that differs, and the save that gives a new
// site its address.
#include "screens_window.h"

#include "support/hosting_service.h"
#include "support/local_servers.h"
#include "ui/component_names.h"
#include "ui/form_parts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// The message as the window's answers record it, prefixed by its kind; the double space is part of
// the expected text.
const QString Saved =
    QStringLiteral("information: Your account's  information was successfully saved.");

// One tier's name, and whether that tier should show the site row and the FTP rows.
struct TierCase {
    const char* tier;
    bool siteRow;
    bool ftpRows;
};

class AccountRows : public ::testing::TestWithParam<TierCase> {};

TEST_P(AccountRows, ShowTheRowsOfTheTierWithSaveTwentyPixelsBelowTheLast) {
    const TierCase c = GetParam();
    ScreensWindow window{service::ServiceConfig{}};
    // Set before the screen is entered, so entering lays out this tier's rows.
    window.state().Account.HostingPackage = QLatin1String(c.tier);
    window.click(component::Image49);
    EXPECT_EQ(window.form().screenMode(), AccountScreen);
    EXPECT_EQ(window.shown(component::Edit10), c.siteRow);
    EXPECT_EQ(window.shown(component::CheckBox1), c.siteRow);
    // Edit14, Edit15, Edit16, SpinEdit1 and Edit22 are the FTP rows; the confirmation box Edit9
    // shows in every tier.
    for (const QString& box : {component::Edit14, component::Edit15, component::Edit16,
                               component::SpinEdit1, component::Edit22})
        EXPECT_EQ(window.shown(box), c.ftpRows) << box.toStdString();
    EXPECT_TRUE(window.shown(component::Edit9));

    // Lowest bottom edge among the visible rows; Save (Image61) must start exactly 20 pixels below
    // it, so a row at y 300 that is 30 high puts Save at 350.
    int lastBottom = 0;
    // isVisibleTo the form leaves out the rows hidden for this tier.
    for (QWidget* row : window.child(component::ScrollBox3)->findChildren<QWidget*>())
        if (row->objectName().startsWith(component::AccountRow) && row->isVisibleTo(&window.form()))
            lastBottom = qMax(lastBottom, row->y() + row->height());
    EXPECT_EQ(window.child(component::Image61)->y(), lastBottom + 20);
    EXPECT_TRUE(window.shown(component::AccountReset));
    if (!c.ftpRows) {
        // Without the FTP rows, Save is in sight at the window's first size, unscrolled.
        auto* scroll = window.child<QScrollArea>(component::ScrollBox3);
        QWidget* save = window.child(component::Image61);
        // Save's bottom edge, mapped into the viewport, must not pass the viewport's height.
        EXPECT_LE(save->mapTo(scroll->viewport(), QPoint(0, save->height())).y(),
                  scroll->viewport()->height());
    }
}

// A long hosting domain pushes the site row's hints right instead of running "Enable" into them.
TEST(AccountScreen, EnableKeepsClearOfTheHintsWhateverTheDomain) {
    service::ServiceConfig config;
    config.SiteDomain = QStringLiteral("sites.a-rather-long-hosting-name.example.com");
    ScreensWindow window{config};
    window.state().Account.HostingPackage = QStringLiteral("basic");
    window.click(component::Image49);
    QWidget* enable = window.child(component::CheckBox1);
    // The check box's grandparent is taken as the row that holds the hints.
    QWidget* row = enable->parentWidget()->parentWidget();
    // Enable's rectangle in the row's coordinates, so it can be compared with the hints' x.
    const QRect enableInRow(enable->mapTo(row, QPoint(0, 0)), enable->size());
    EXPECT_EQ(enable->visibleRegion().boundingRect(), enable->rect()) << "not clipped";
    for (QLabel* hint : row->findChildren<QLabel*>()) {
        if (hint->text().contains(QStringLiteral("live web address")) ||
            hint->text() == QStringLiteral("Publish")) {
            // Each hint must start at least 16 pixels right of Enable's right edge.
            EXPECT_GE(hint->x(), enableInRow.right() + 16) << hint->text().toStdString();
        }
    }
}

// Basic shows only the site row, gold only the FTP rows, and silver neither.
INSTANTIATE_TEST_SUITE_P(Tiers, AccountRows,
                         ::testing::Values(TierCase{"basic", true, false},
                                           TierCase{"gold", false, true},
                                           TierCase{"silver", false, false}));

TEST(AccountScreen, RatesThePasswordAsItIsTypedAndResetBringsBackTheAccount) {
    ScreensWindow window{service::ServiceConfig{}};
    window.click(component::Image49);
    // Edit5 starts as Ann, taken from the window's account state.
    EXPECT_EQ(window.child<QLineEdit>(component::Edit5)->text(), QStringLiteral("Ann"));
    struct {
        const char* typed;
        const char* rating;
        QColor colour;
    } cases[] = {{"abcd", "Too Short", QColor(255, 0, 0)},
                 {"abcdefghij", "Medium", QColor(255, 128, 0)},
                 {"abcdefgh12", "Strong", QColor(0, 128, 0)}};
    for (const auto& c : cases) {
        window.type(component::Edit8, QLatin1String(c.typed));
        auto* rating = window.child<QLabel>(component::PasswordStrength);
        EXPECT_EQ(rating->text(), QLatin1String(c.rating));
        // The colour is checked in the rating's style sheet by its #rrggbb name.
        EXPECT_TRUE(rating->styleSheet().contains(c.colour.name())) << c.typed;
    }
    window.type(component::Edit5, QStringLiteral("Bob"));
    // Reset must undo both the typed Bob and the password, and the rating must follow the emptied
    // password.
    window.click(component::AccountReset);
    EXPECT_EQ(window.child<QLineEdit>(component::Edit5)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(window.child<QLineEdit>(component::Edit8)->text(), QString());
    EXPECT_EQ(window.text(component::PasswordStrength), QStringLiteral("Too Short"));

    // PublishLink leads from the account screen to Publish.
    window.click(component::PublishLink);
    EXPECT_EQ(window.form().screenMode(), PublishScreen);
}

class AccountScreenSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The FTP server starts first because the hosting service is started on its root.
        ASSERT_TRUE(ftp.start());
        ASSERT_TRUE(hosting.start(ftp.root()));
        // config points the window at both local servers.
        config = HostingServiceConfig(hosting, ftp);
    }

    FtpServer ftp;
    HostingServiceProcess hosting;
    service::ServiceConfig config;
};

TEST_F(AccountScreenSave, AMismatchedConfirmationIsRedAndTheFirstSaveCreatesTheAddress) {
    ScreensWindow window(config);
    window.click(component::Image49);
    window.type(component::Edit7, QStringLiteral("ann@example.com"));
    window.type(component::Edit8, QStringLiteral("Secret12"));
    window.type(component::Edit9, QStringLiteral("Secret13"));
    window.type(component::Edit10, QStringLiteral("My Site!"));
    // The first save has Secret13 in the confirmation, which does not match Secret12.
    window.click(component::Image61);

    auto* confirm = window.child<QLineEdit>(component::Edit9);
    // A refused confirmation is marked, with its text selected and focus on it; no busy card shows
    // and nothing reaches the state or the FTP server.
    EXPECT_TRUE(FormEditRefused(confirm));
    EXPECT_EQ(confirm->selectedText(), QStringLiteral("Secret13"));
    EXPECT_TRUE(confirm->hasFocus());
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.state().Account.Email, QString()); // nothing copied
    // tavosites/My-Site is the folder a successful save of the name My Site! creates, as the
    // second save shows.
    EXPECT_FALSE(QDir(ftp.root() + QStringLiteral("tavosites/My-Site")).exists());

    window.type(component::Edit9, QStringLiteral("Secret12"));
    window.click(component::Image61);
    EXPECT_FALSE(FormEditRefused(confirm));
    // The busy card reads Saving while the work runs, checked before waiting for idle.
    EXPECT_EQ(window.text(component::BusyCaption), QStringLiteral("Saving"));
    ASSERT_TRUE(window.waitUntilIdle());
    // The message may come after the worker is idle, so it is waited on separately.
    ASSERT_TRUE(WaitUntil([&] { return !window.answers.messages.isEmpty(); }));
    EXPECT_EQ(window.answers.messages, QStringList{Saved});

    const site::TAccount& account = window.state().Account;
    EXPECT_TRUE(account.UnixCreated);
    // My Site! becomes My-Site: the space turns into a hyphen and the ! is dropped.
    EXPECT_EQ(account.UnixName, QStringLiteral("My-Site"));
    EXPECT_EQ(account.Email, QStringLiteral("ann@example.com"));
    EXPECT_EQ(window.child<QLineEdit>(component::Edit10)->text(), QStringLiteral("My-Site"));
    // The new name is also in the site stored under the run's home folder.
    EXPECT_EQ(StoredSite(window.run.home).Account.UnixName, QStringLiteral("My-Site"));
    // The save uploaded the site's index.html.php; on failure the whole file list is printed.
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("tavosites/My-Site/index.html.php")))
        << ftp.files().join(QLatin1Char(' ')).toStdString();
    // The published panel shows the address as the Unix name followed by the test domain.
    EXPECT_EQ(window.publishedPanel()->addressLine(), QStringLiteral("My-Site.sites.test"));
}

TEST_F(AccountScreenSave, AShortNameTheServiceWouldRefuseIsRefusedFirstSayingWhy) {
    hosting.stop(); // asking it would end with "check your internet connection"
    ScreensWindow window(config);
    window.click(component::Image49);
    window.type(component::Edit7, QStringLiteral("ann@example.com"));
    window.type(component::Edit8, QStringLiteral("Secret12"));
    window.type(component::Edit9, QStringLiteral("Secret12"));
    // Café holds é, which is outside a to z, so the window refuses it before asking the stopped
    // service.
    window.type(component::Edit10, QStringLiteral("Café"));
    window.click(component::Image61);
    ASSERT_TRUE(WaitUntil([&] { return !window.answers.messages.isEmpty(); }));
    EXPECT_EQ(window.answers.messages,
              QStringList{QStringLiteral("error: The site address \"Café\" cannot be used: an "
                                         "address may hold only the letters a to z, digits and "
                                         "\"-\".")});
    EXPECT_FALSE(window.busy());
    EXPECT_FALSE(window.state().Account.UnixCreated);
    EXPECT_TRUE(ftp.files().isEmpty());
}

TEST_F(AccountScreenSave, AServiceThatDoesNotAnswerEndsWithItsMessage) {
    // With the service stopped, the save goes ahead and ends in the connection message.
    hosting.stop();
    ScreensWindow window(config);
    window.click(component::Image49);
    // Edit6 is the field the state keeps as LastName, as checked at the end.
    window.type(component::Edit6, QStringLiteral("Smith"));
    window.click(component::Image61);
    ASSERT_TRUE(window.waitUntilIdle());
    ASSERT_TRUE(WaitUntil([&] { return !window.answers.messages.isEmpty(); }));
    EXPECT_EQ(window.answers.messages,
              QStringList{QStringLiteral("error: There was a problem saving your account "
                                         "information. Please check your internet connection.")});
    EXPECT_FALSE(window.state().Account.UnixCreated);
    EXPECT_EQ(window.state().Account.LastName, QStringLiteral("Smith")); // kept in memory
}

} // namespace
