// The frame's layout rules, filling the work area, and the modal overlay.
#include "shell_fixture.h"

#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/dimmed_picture.h"
#include "ui/overlay.h"
#include "ui/shell_palette.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Looks a frame part up by its object name anywhere under the window. The tests dereference the
// result at once, so each name they pass must exist on the form.
QWidget* part(TForm1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

} // namespace

// The minimum depends on the screen entered: from these cases, a smaller request is raised to 1156
// wide and 640 high, and each dimension is raised on its own.
TEST(FormResize, SnapsBackToTheMinimumSizeOfTheScreen) {
    ShellRun run("bakery");
    TForm1& form = run.form();
    form.show();
    // One resize case: the click handler that enters a screen (called through a member-function
    // pointer), the size asked for, and the size the window must end up with.
    struct Case {
        void (TForm1::*enter)();
        QSize asked;
        QSize got;
    };
    // Worked cases: 800x400 gives 1156x640, with both sides raised. 1300x605 keeps its width and
    // only the height rises to 640. 1100x900 keeps its height and only the width rises to 1156.
    const Case cases[] = {
        {&TForm1::Image51Click, {800, 400}, {1156, 640}},
        {&TForm1::Image51Click, {1300, 605}, {1300, 640}},
        {&TForm1::Image49Click, {1100, 900}, {1156, 900}},
        {&TForm1::Image52Click, {1156, 610}, {1156, 640}},
        {&TForm1::Image52Click, {1400, 700}, {1400, 700}},
    };
    // The screen is entered before the resize, so the asked size meets that screen's minimum.
    // Settle runs queued events three times, so any snap-back has landed before the size is read.
    for (const Case& c : cases) {
        (form.*c.enter)();
        form.resize(c.asked);
        Settle();
        EXPECT_EQ(form.size(), c.got) << c.asked.width() << "x" << c.asked.height();
    }
}

// The window is never lower than the publishing screen needs, so choosing it (or leaving it)
// neither moves the window nor changes its size.
TEST(FormResize, ThePublishScreenNeitherMovesNorResizesTheWindow) {
    ShellRun run("bakery");
    TForm1& form = run.form();
    form.show();
    Settle();
    // The geometry after the first show is the reference. Each entry below, including the return
    // to the first screen, must leave position and size exactly equal to it.
    const QRect first = form.geometry();
    EXPECT_GE(first.height(), 640);
    for (void (TForm1::*enter)() :
         {&TForm1::Image52Click, &TForm1::Image49Click, &TForm1::Image52Click}) {
        (form.*enter)();
        Settle();
        EXPECT_EQ(form.geometry(), first);
    }
}

TEST(FormResize, PlacesTheFramePartsByTheWindowSize) {
    ShellRun run("bakery", InstallPageList);
    TForm1& form = run.form();
    form.show();
    form.resize(1300, 700);
    Settle();
    // W and H repeat the resize above. Every expected position below is derived from them.
    const int W = 1300, H = 700;
    // The three title-bar buttons sit 41 px apart from the right edge. For W = 1300 they are at x
    // = 1178, 1259 and 1260.
    EXPECT_EQ(part(form, component::Image15)->x(), W - 122);
    EXPECT_EQ(part(form, component::Image16)->x(), W - 81);
    EXPECT_EQ(part(form, component::Image17)->x(), W - 40);
    EXPECT_EQ(part(form, component::StepPicture(2))->x(), W - 262);
    EXPECT_EQ(part(form, component::Image18)->x(), W - 410);
    EXPECT_EQ(part(form, component::Image2)->geometry().top(), 127);
    EXPECT_EQ(part(form, component::Image2)->width(), W);
    EXPECT_EQ(part(form, component::BorderRight)->x(), W - 2);
    EXPECT_EQ(part(form, component::BorderBottom)->y(), H - 2);
    // The grip's bottom-right pixel is 9 px inside the corner, at (1291, 691) for 1300x700.
    const QWidget* grip = part(form, component::ResizeGrip);
    EXPECT_EQ(grip->geometry().bottomRight(), QPoint(W - 9, H - 9));

    // The frame is inset 30 px on both sides and starts at y = 127, under the header strip. For W
    // = 1300 it is 1240 wide, and its height leaves room for the bar plus an 8 px margin at the
    // bottom.
    const QRect frame = part(form, component::Image3)->geometry();
    const QWidget* bar = part(form, component::Image20);
    EXPECT_EQ(frame, QRect(30, 127, W - 60, H - 127 - bar->height() - 8));
    // The bar hangs directly under the frame and is centred on the window, not on the frame.
    EXPECT_EQ(bar->y(), frame.y() + frame.height());
    EXPECT_EQ(bar->x(), W / 2 - bar->width() / 2);
    EXPECT_EQ(part(form, component::Panel10)->geometry(),
              QRect(frame.x(), frame.y(), frame.width(), frame.height() - bar->height()));
    // The list box is placed relative to its own parent at (24, 80). For W = 1300 it is 1240 - 32
    // = 1208 wide.
    const QRect list = part(form, component::ScrollBox2)->geometry();
    EXPECT_EQ(list, QRect(24, 80, frame.width() - 32, frame.height() - bar->height() - 80));
    const QRect exportButton = part(form, component::Image60)->geometry();
    EXPECT_EQ(exportButton.x() + exportButton.width(), list.x() + list.width() - 15);
    // QRect::right() is x + width - 1, so the +1 turns it into the first pixel past the button.
    // The two buttons are then 15 px apart.
    EXPECT_EQ(part(form, component::Image55)->geometry().right() + 1, exportButton.x() - 15);
}

TEST(WindowFrame, FillingTheWorkAreaAndRestoringGivesBackTheExactBounds) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    // The geometry is deliberately uneven, so the restore check below cannot pass by landing on a
    // default size.
    form.setGeometry(37, 21, 1203, 633);
    Settle();
    const QRect before = form.geometry();
    // A non-empty mask means the rounded corners are on before filling the work area.
    ASSERT_FALSE(form.mask().isEmpty());

    // The same handler toggles the state: this call fills the work area, and the second call
    // restores.
    form.Image16Click();
    Settle();
    EXPECT_TRUE(form.fillsWorkArea());
    // availableGeometry is the screen minus panels reserved by the desktop, so the window's
    // top-left must match it rather than the screen's.
    const QRect work = form.screen()->availableGeometry();
    EXPECT_EQ(form.pos(), work.topLeft());
    EXPECT_TRUE(form.mask().isEmpty()) << "a window filling the work area has square corners";
    for (const QString& hidden :
         {component::ResizeGrip, component::BorderLeft, component::BorderRight,
          component::BorderTop, component::BorderBottom, component::corner_tl,
          component::corner_br})
        EXPECT_FALSE(part(form, hidden)->isVisible()) << hidden.toStdString();
    // It cannot be dragged while it fills the work area.
    QWidget* title = part(form, component::TitleArea);
    // Press, move with the left button held, then release, all sent straight to the title area. A
    // drag here would normally move the window.
    MouseButton(title, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(30, 10));
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 30), title->mapToGlobal(QPointF(60, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &drag);
    MouseButton(title, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(60, 30));
    Settle();
    EXPECT_EQ(form.pos(), work.topLeft());

    form.Image16Click();
    Settle();
    EXPECT_FALSE(form.fillsWorkArea());
    // Restoring must reproduce the exact rectangle recorded before filling, mask and frame parts
    // included.
    EXPECT_EQ(form.geometry(), before);
    EXPECT_FALSE(form.mask().isEmpty());
    EXPECT_TRUE(part(form, component::ResizeGrip)->isVisible());
    EXPECT_TRUE(part(form, component::BorderRight)->isVisible());
}

TEST(WindowFrame, TheGripResizesAndTheTitleAreaMovesTheWindow) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    // Each pull starts from the size the previous one left.
    form.setGeometry(40, 30, 1202, 640);
    Settle();

    // The grip follows the pointer on its timer while the button is held; too small snaps back.
    QWidget* grip = part(form, component::ResizeGrip);
    const struct {
        QPoint pulled;
        QSize got;
    } pulls[] = {{{60, 40}, {1262, 680}}, {{-300, -200}, {1156, 640}}};
    for (const auto& pull : pulls) {
        const QSize before = form.size();
        // The grip reads the real pointer on Timer1 rather than the event positions, so the cursor
        // itself is placed on the grip and then moved by the pull.
        QCursor::setPos(grip->mapToGlobal(QPoint(2, 2)));
        Press(grip);
        EXPECT_TRUE(form.findChild<QTimer*>(component::Timer1)->isActive());
        QCursor::setPos(QCursor::pos() + pull.pulled);
        // The size changes only when Timer1 fires and sees the moved pointer, so the test waits
        // for that change before releasing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() != before; }, 2000));
        Release(grip);
        Settle();
        EXPECT_EQ(form.size(), pull.got) << "from " << before.width() << "x" << before.height();
    }

    // Without a window manager to move it, the window follows the pointer by its travel.
    QWidget* title = part(form, component::TitleArea);
    const QPoint start = form.pos();
    const QPointF at(30, 10);
    MouseButton(title, QEvent::MouseButtonPress, Qt::LeftButton, at);
    QMouseEvent move(QEvent::MouseMove, at + QPointF(25, 15),
                     title->mapToGlobal(at) + QPointF(25, 15), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The move carries a global position 25, 15 from the press. The window must shift by exactly
    // that travel.
    QCoreApplication::sendEvent(title, &move);
    MouseButton(title, QEvent::MouseButtonRelease, Qt::LeftButton, at + QPointF(25, 15));
    Settle();
    EXPECT_EQ(form.pos(), start + QPoint(25, 15));
}

TEST(WindowFrame, TheWindowIsClippedToARoundedRectangle) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    Settle();
    // The top-left and bottom-right pixels fall outside the mask while (5, 0) on the top edge is
    // inside, so the corner rounding is under about 5 px.
    const QRegion mask = form.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(5, 0)));
    EXPECT_TRUE(mask.contains(QPoint(form.width() / 2, form.height() / 2)));
    EXPECT_FALSE(mask.contains(QPoint(form.width() - 1, form.height() - 1)));
}

TEST(Overlay, HalvesEveryChannel) {
    // RGB32 carries no alpha, so only the three colour channels are compared.
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(1, 2, 3));
    picture.setPixel(2, 0, qRgb(128, 77, 0));
    const QImage halved = HalveChannels(picture);
    // Each channel is halved by integer division: 255 gives 127, 1/2/3 give 0/1/1, and 128/77 give
    // 64/38.
    EXPECT_EQ(halved.pixel(0, 0), qRgb(127, 127, 127));
    EXPECT_EQ(halved.pixel(1, 0), qRgb(0, 1, 1));
    EXPECT_EQ(halved.pixel(2, 0), qRgb(64, 38, 0));
}

// A card opened in the four seconds after a save shows on the window as it is then, whole.
TEST(Overlay, ShowsTheWholeWindowDimmedAlsoUnderTheSaveLock) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    Settle();
    // Panel7 is the overlay label. The dimmed window picture is its pixmap.
    auto* overlay = form.findChild<QLabel*>(component::Panel7);
    ASSERT_TRUE(overlay);
    auto* card = new DialogCard(form.overlay(), QStringLiteral("TestCard"), {300, 200},
                                CloseMeaning::Cancel);

    // The lock starts and the window is grabbed before the card opens. The expected backdrop is
    // therefore the window under the lock but without the card.
    form.StartSaveLock();
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    card->Open();
    const QImage backdrop = overlay->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, form.width(), form.height()));
    ASSERT_EQ(backdrop.size(), window.size());
    const QColor header = ShellPalette::Header;
    // (300, 10) lies in the header strip, so this pixel must be the header colour with each
    // channel halved.
    EXPECT_EQ(backdrop.pixel(300, 10),
              qRgb(header.red() / 2, header.green() / 2, header.blue() / 2));
    // The whole backdrop must equal the halved grab pixel for pixel, not just the sampled point.
    EXPECT_EQ(backdrop, HalveChannels(window));
    card->Close();
    EXPECT_FALSE(overlay->isVisible());
}

TEST(Overlay, BusyShowsTheAnimationAndCaptionCentredOnTheOverlay) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    Settle();
    form.ShowBusy(QStringLiteral("Publishing"));
    auto* overlay = form.findChild<QLabel*>(component::Panel7);
    auto* animation = form.findChild<QLabel*>(component::BusyAnimation);
    auto* caption = form.findChild<QLabel*>(component::BusyCaption);
    EXPECT_TRUE(overlay->isVisible());
    // The busy card is not a dialog card, so the overlay shows with no top card.
    EXPECT_EQ(form.overlay().topCard(), nullptr) << "no dialog card with the busy card";
    EXPECT_EQ(caption->text(), QStringLiteral("Publishing"));
    ASSERT_TRUE(animation->movie());
    EXPECT_GT(animation->movie()->frameCount(), 1);
    // The animation is centred and then shifted 25 px left. For example, a window 1202 wide and an
    // animation 50 wide put it at x = 601 - 25 - 25 = 551.
    EXPECT_EQ(animation->x(), form.width() / 2 - animation->width() / 2 - 25);
    // The caption sits 10 px right of the animation and 15 px below its top.
    EXPECT_EQ(caption->pos(),
              QPoint(animation->x() + animation->width() + 10, animation->y() + 15));

    form.HideOverlay();
    EXPECT_FALSE(overlay->isVisible());
}

TEST(Overlay, TheSaveLockEndsAfterItsTimer) {
    ShellRun run;
    TForm1& form = run.form();
    form.StartSaveLock();
    EXPECT_TRUE(form.saveLocked());
    auto* timer2 = form.findChild<QTimer*>(component::Timer2);
    ASSERT_TRUE(timer2);
    EXPECT_TRUE(timer2->isActive());
    // A save lock lasts 4000 ms unless the timer is restarted sooner.
    EXPECT_EQ(timer2->interval(), 4000);
    // EndSaveLock restarts Timer2 at 1 ms, so the lock ends through the timer's own timeout path.
    ASSERT_TRUE(EndSaveLock(form)); // the same timer, without the four-second wait
    EXPECT_FALSE(form.saveLocked());
    EXPECT_FALSE(timer2->isActive());
}

TEST(Overlay, ADialogCardTakesTheKeyboardEnterConfirmsAndEscapeCancels) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    form.activateWindow();
    // Focus checks below need the window active; otherwise focusWidget could stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A field on the start screen beneath the overlay, used to prove keys cannot reach it.
    auto* beneath = new QLineEdit(form.screenPanel(StartScreen));
    beneath->show();
    auto* card = new DialogCard(form.overlay(), QStringLiteral("TestCard"), {300, 200},
                                CloseMeaning::Cancel, QStringLiteral("Test"));
    auto* field = new QLineEdit(card->fields());
    EXPECT_FALSE(card->isVisible()) << "a card shows only when asked for";

    int confirmed = 0, cancelled = 0;
    // The confirm handler closes the card itself. The overlay being gone after Return depends on
    // that close.
    QObject::connect(card, &DialogCard::confirmed, [&] {
        ++confirmed;
        card->Close();
    });
    QObject::connect(card, &DialogCard::cancelled, [&] { ++cancelled; });
    card->setMessage(QStringLiteral("Delete this page?"));
    card->Open();
    EXPECT_TRUE(card->isVisible() && field->isVisible());
    // Fields start at (30, 80) and the message at (30, 100), both relative to the card.
    EXPECT_EQ(card->fields()->pos(), QPoint(30, 80));
    EXPECT_EQ(QApplication::focusWidget(), field) << "the card's first field takes the keyboard";
    EXPECT_TRUE(card->messageLabel()->isVisible());
    EXPECT_EQ(card->messageLabel()->pos(), QPoint(30, 100));
    // Keys never reach the screen beneath the overlay.
    QTest::keyClicks(beneath, QStringLiteral("x"));
    EXPECT_TRUE(beneath->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(form.overlayShown());

    // The same card is reopened. Its Cancel meaning makes Escape emit cancelled and close it.
    card->Open();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(form.overlayShown()) << "cancelling always closes the card";

    // The busy card has nothing to confirm or cancel.
    form.ShowBusy(QStringLiteral("Saving"));
    // Escape sent to the form while busy must leave the busy overlay up.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.overlayShown());
    form.HideOverlay();
}

// Escape and the close box do what the card says they mean; a card opened over another lies
// on a dimmed picture of it, takes the keys, and gives them back when it closes.
TEST(Overlay, EscapeAndTheCloseBoxMeanWhatEachCardSays) {
    ShellRun run;
    TForm1& form = run.form();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // One close meaning: whether the card is shut after Escape or the close box, and the name of
    // the only signal that must be heard.
    struct Case {
        CloseMeaning meaning;
        bool closesOnEscape;
        const char* signal;
    } const cases[] = {{CloseMeaning::Cancel, true, "cancelled"},
                       {CloseMeaning::Ask, false, "closeAsked"},
                       {CloseMeaning::Stay, true, "stayed"}};
    for (const Case& c : cases) {
        auto* card =
            new DialogCard(form.overlay(), QStringLiteral("MeaningCard"), {300, 200}, c.meaning);
        QStringList heard;
        QObject::connect(card, &DialogCard::cancelled, [&] { heard << "cancelled"; });
        QObject::connect(card, &DialogCard::closeAsked, [&] { heard << "closeAsked"; });
        QObject::connect(card, &DialogCard::stayed, [&] { heard << "stayed"; });
        // Escape and the close box must behave identically for each meaning.
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(c.signal) + (byKey ? " by Escape" : " by the close box"));
            heard.clear();
            card->Open();
            if (byKey)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(card->closeBox(), Qt::LeftButton);
            EXPECT_EQ(heard, QStringList{QLatin1String(c.signal)});
            EXPECT_EQ(!card->isOpen(), c.closesOnEscape);
            // The card is closed after every try, so each Open starts from a closed card whatever
            // the meaning left.
            card->Close();
        }
        // The Cancel link always cancels.
        heard.clear();
        card->Open();
        QTest::mouseClick(card->cancelLink(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(heard, QStringList{QStringLiteral("cancelled")});
        EXPECT_FALSE(card->isOpen());
    }

    // Two stacked cards: the lower one asks on close, and the upper one closes on Escape.
    auto* lower =
        new DialogCard(form.overlay(), QStringLiteral("LowerCard"), {400, 300}, CloseMeaning::Ask);
    auto* lowerField = new QLineEdit(lower->fields());
    auto* upper =
        new DialogCard(form.overlay(), QStringLiteral("UpperCard"), {300, 200}, CloseMeaning::Stay);
    int lowerAsked = 0;
    QObject::connect(lower, &DialogCard::closeAsked, [&] { ++lowerAsked; });
    lower->Open();
    EXPECT_EQ(QApplication::focusWidget(), lowerField);
    upper->Open();
    EXPECT_EQ(form.overlay().topCard(), upper);
    EXPECT_TRUE(lower->isVisible()) << "the card beneath shows, dimmed";
    QTest::keyClicks(lowerField, QStringLiteral("x"));
    EXPECT_TRUE(lowerField->text().isEmpty()) << "only the top card takes keys";
    // Escape goes only to the top card. It closes upper without reaching lower's closeAsked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(upper->isOpen());
    EXPECT_TRUE(lower->isOpen());
    EXPECT_EQ(lowerAsked, 0);
    EXPECT_EQ(QApplication::focusWidget(), lowerField) << "the keyboard comes back";
    // On the lower card, Escape emits closeAsked and leaves it open. HideOverlay is what finally
    // closes it.
    QTest::keyClick(lowerField, Qt::Key_Escape);
    EXPECT_EQ(lowerAsked, 1);
    form.HideOverlay();
    EXPECT_FALSE(lower->isOpen());
}
