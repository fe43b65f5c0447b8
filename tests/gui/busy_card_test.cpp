// The busy card of a long run that says what it is doing and can be stopped.
#include "shell_fixture.h"
#include "ui/component_names.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A long progress line is shortened to fit the card, but its start and its file ending stay
// visible and the tooltip keeps the whole line. Escape on the overlay runs the cancel handler and
// turns the button into a disabled "Stopping". Only HideOverlay takes the card down.
TEST(BusyCard, ShowsProgressAndACancelThatRunsOnceUntilTheOverlayHides) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* progress = form.findChild<QLabel*>(component::BusyProgress);
    auto* cancel = form.findChild<QPushButton*>(component::BusyCancel);
    auto* card = form.findChild<QLabel*>(component::BusyCard);
    auto* overlay = form.findChild<QWidget*>(component::Panel7);
    // UpdateBusy comes before any ShowBusy here, so the label must stay hidden: progress only ever
    // shows on a card that is up.
    form.UpdateBusy(QStringLiteral("Sending the page list"));
    EXPECT_FALSE(progress->isVisible()) << "no busy card, no progress";

    form.ShowBusy(QStringLiteral("Publishing"));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    // 200 letters make the line far wider than the card, which forces the shortening checked
    // below.
    const QString line = QStringLiteral("Uploading 12 of 40: ") + QString(200, QLatin1Char('a')) +
                         QStringLiteral(".html.php");
    form.UpdateBusy(line);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->toolTip(), line);
    EXPECT_TRUE(progress->text().startsWith(QStringLiteral("Uploading 12 of 40: ")));
    EXPECT_TRUE(progress->text().endsWith(QStringLiteral("html.php")));
    EXPECT_LT(progress->text().size(), line.size());
    EXPECT_TRUE(card->geometry().contains(progress->geometry()));

    int cancels = 0;
    // The cancel button appears only once a handler is given; ShowBusy alone left it hidden above.
    form.ShowBusyCancel([&] { ++cancels; });
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(card->geometry().contains(cancel->geometry()));
    // The key goes to the overlay widget, not the button, so Escape anywhere on the overlay
    // cancels.
    QTest::keyClick(overlay, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(cancel->text(), QStringLiteral("Stopping"));
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(form.overlayShown()) << "the run ends the busy card, not the Cancel";
    // A second Escape while the button reads Stopping must not run the handler again, so cancels
    // stays at 1.
    QTest::keyClick(overlay, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);

    form.HideOverlay();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    // A new ShowBusy after HideOverlay starts from a bare card: neither the old progress line nor
    // the old cancel button carries over.
    form.ShowBusy(QStringLiteral("Saving"));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    form.HideOverlay();
}

} // namespace
