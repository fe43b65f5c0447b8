/*
 * Tests StartPanel inside a bare 700 x 300 window, with a plain label handed to the panel as its
 * Start Building control. The two radio buttons switch the panel between a new-site mode and an
 * existing-site mode, and each switch resets the caption, the password link, the inline error and
 * the text box. Signal spies check where nextRequested and passwordMailRequested come from. The
 * last test drives the modal password prompt from a zero-delay timer, because AskSitePassword does
 * not return until the dialog closes.
 */
#include "service/ui/start_panel.h"
#include "ui/component_names.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The label gets its object name and place before StartPanel is constructed, because the panel is
// given it at construction and its clicks are expected to become Next.
struct StartScreenPanel {
    StartScreenPanel() {
        window.resize(700, 300);
        next = new QLabel(QStringLiteral("Start Building"), &window);
        next->setObjectName(component::Image14);
        next->setGeometry(0, 176, 120, 40);
        panel = new StartPanel(&window, next);
        window.show();
    }
    // Finds a widget by object name under the window, typed as QWidget unless another type is
    // given.
    template <typename T = QWidget> T* child(const QString& name) const {
        return window.findChild<T*>(name);
    }
    QWidget window;
    QLabel* next = nullptr;
    StartPanel* panel = nullptr;
};

TEST(StartPanelTest, ModesSetCaptionLinkAndEmptyTheBox) {
    StartScreenPanel s;
    auto* caption = s.child<QLabel>(component::Label1);
    auto* link = s.child<QLabel>(component::Label131);
    auto* error = s.child<QLabel>(component::Label2);
    auto* edit = s.child<QLineEdit>(component::Edit1);
    ASSERT_TRUE(caption && link && error && edit);
    EXPECT_TRUE(s.child<QRadioButton>(component::RadioButton8)->isChecked());
    EXPECT_EQ(caption->text(), "Site's Name");
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(error->isVisible());

    edit->setText("my site");
    // An inline error is shown first so the mode switch below can be seen hiding it.
    s.panel->ShowInlineError("The Name You Entered Is Too Short.");
    EXPECT_TRUE(error->isVisible());
    // Switching to existing-site mode is expected to change the caption to the email prompt, show
    // the password link, hide the error and empty the box.
    QTest::mouseClick(s.child(component::RadioButton9), Qt::LeftButton);
    EXPECT_EQ(s.panel->mode(), StartPanel::Mode::ExistingSite);
    EXPECT_EQ(caption->text(), "Email Address");
    EXPECT_EQ(link->text(), "I forgot my password. Email it to me.");
    EXPECT_TRUE(link->isVisible());
    EXPECT_FALSE(error->isVisible());
    EXPECT_TRUE(edit->text().isEmpty());

    // Choosing the mode that is already chosen keeps what was typed.
    edit->setText("a@b.c");
    QTest::mouseClick(s.child(component::RadioButton9), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "a@b.c");
    QTest::mouseClick(s.child(component::RadioButton8), Qt::LeftButton);
    EXPECT_EQ(s.panel->mode(), StartPanel::Mode::NewSite);
    EXPECT_EQ(caption->text(), "Site's Name");
    EXPECT_FALSE(link->isVisible());
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST(StartPanelTest, NextComesFromTheButtonAndFromReleasingEnter) {
    StartScreenPanel s;
    QSignalSpy next(s.panel, &StartPanel::nextRequested);
    QSignalSpy mail(s.panel, &StartPanel::passwordMailRequested);
    QTest::mouseClick(s.next, Qt::LeftButton);
    EXPECT_EQ(next.count(), 1);
    // keyClick sends both the press and the release, yet the count rises by exactly one. Together
    // with the bare release below, this shows that Next needs an Enter that was also pressed in
    // this field.
    QTest::keyClick(s.child(component::Edit1), Qt::Key_Return);
    EXPECT_EQ(next.count(), 2);
    QTest::keyClick(s.child(component::Edit1), Qt::Key_A);
    EXPECT_EQ(next.count(), 2);
    // The release of an Enter pressed elsewhere (the one that closed a dialog) is not Next.
    QTest::keyRelease(s.child(component::Edit1), Qt::Key_Return);
    EXPECT_EQ(next.count(), 2);
    // The password link is hidden in new-site mode, so existing-site mode is chosen first to make
    // the click reach it.
    s.panel->ChooseExistingSite();
    QTest::mouseClick(s.child(component::Label131), Qt::LeftButton);
    EXPECT_EQ(mail.count(), 1);
}

TEST(StartPanelTest, PasswordPromptIsMaskedAndCancelGivesNothing) {
    QWidget parent;
    QString seenTitle, seenPrompt;
    QLineEdit::EchoMode seenEcho = QLineEdit::Normal;
    QString seenMask;
    // Must be called before AskSitePassword. The single-shot timer fires inside the dialog's own
    // event loop, finds the active modal QInputDialog, records its title, prompt and echo mode,
    // and then accepts or rejects it.
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            seenTitle = box->windowTitle();
            seenPrompt = box->labelText();
            seenEcho = box->textEchoMode();
            EXPECT_TRUE(box->textValue().isEmpty());
            // The spaces around the word are kept on purpose: the accepted answer must come back
            // exactly as typed, with no trimming. Its 8 characters show as 8 mask characters.
            box->setTextValue(QStringLiteral(" secret "));
            seenMask = box->findChild<QLineEdit*>()->displayText();
            accept ? box->accept() : box->reject();
        });
    };
    answer(true);
    EXPECT_EQ(AskSitePassword(&parent), " secret ");
    EXPECT_EQ(seenTitle, "Site Login");
    EXPECT_EQ(seenPrompt, "Please Enter Your Password");
    EXPECT_EQ(seenEcho, QLineEdit::Password);
    EXPECT_EQ(seenMask, "********");
    answer(false);
    // Rejecting the dialog makes AskSitePassword return an empty string.
    EXPECT_TRUE(AskSitePassword(&parent).isEmpty());
}

} // namespace
