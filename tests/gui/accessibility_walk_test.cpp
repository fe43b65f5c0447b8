// The window as assistive technology and the keyboard see it: controls by role and name, with
// a press action, fields named by their labels, and a new site made without the pointer.
#include "shell_fixture.h"

#include "shell/site_screens.h"
#include "ui/component_names.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The first shown element of role and name below root, depth first.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role,
                           const QString& name) {
    // An invisible child is skipped along with its whole subtree, so controls of a hidden panel
    // are never found.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface* found = Find(child, role, name))
            return found;
    }
    return nullptr;
}

void DoAction(QAccessibleInterface* control, const QString& action) {
    // ASSERT_TRUE in a void helper returns only from the helper, so the test carries on after a
    // failure here; a null control or a missing action is still reported.
    ASSERT_TRUE(control);
    QAccessibleActionInterface* actions = control->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

void PressAction(QAccessibleInterface* control) {
    DoAction(control, QAccessibleActionInterface::pressAction());
}

struct AccessibleWindow {
    // The window is built with the site screens installed, shown and waited on until exposed, and
    // only then is its accessible root taken.
    AccessibleWindow() : run(InstallSiteScreens) {
        run.form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&run.form()));
        root = QAccessible::queryAccessibleInterface(&run.form());
    }
    QAccessibleInterface* find(QAccessible::Role role, const char* name) {
        return Find(root, role, QString::fromUtf8(name));
    }
    bool waitFor(QAccessible::Role role, const char* name) {
        // Polls for up to ten seconds, for controls that appear only some time after an action.
        return QTest::qWaitFor([&] { return find(role, name) != nullptr; }, 10000);
    }
    ShellRun run;
    QAccessibleInterface* root = nullptr;
};

TEST(AccessibilityWalk, NamesASiteAndPicksADesignWithoutThePointerAndLandsOnTheEditor) {
    AccessibleWindow w;
    ASSERT_TRUE(w.root);
    // Found by its caption, which serves as its accessible name.
    QAccessibleInterface* name = w.find(QAccessible::EditableText, "Site's Name");
    ASSERT_TRUE(name) << "the box is named by its caption";
    // Setting the Value through the accessible interface stands in for typing into the box.
    name->setText(QAccessible::Value, QStringLiteral("Harbour Café"));
    QAccessibleInterface* start = w.find(QAccessible::Button, "Start Building");
    ASSERT_TRUE(start);
    PressAction(start);

    // The gallery's designs appear only after the start screen has moved on, so the test waits for
    // them.
    ASSERT_TRUE(w.waitFor(QAccessible::Button, "Design 2"));
    // Design 2 is the second design, which the state keeps as index 1, as checked below.
    PressAction(w.find(QAccessible::Button, "Design 2"));
    QAccessibleInterface* next = w.find(QAccessible::Button, "Next");
    ASSERT_TRUE(next);
    PressAction(next);

    // Allows up to twenty seconds for the new site to be made and the editor entered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.run.form().screenMode() == EditorScreen; }, 20000));
    EXPECT_FALSE(w.run.form().overlayShown());
    EXPECT_EQ(w.run.form().state().SelectedTemplateIndex, 1);
    // The space in the name becomes a hyphen, while é is kept.
    EXPECT_EQ(w.run.form().state().Account.UnixName, QStringLiteral("Harbour-Café"));
    // The open site's tabs are page tabs; none is selected on the editor.
    for (const char* tab : {"New Site", "My Account", "Template", "Page Manager", "Publish"}) {
        QAccessibleInterface* t = w.find(QAccessible::PageTab, tab);
        ASSERT_TRUE(t) << tab;
        EXPECT_FALSE(t->state().selected) << tab;
    }
    PressAction(w.find(QAccessible::PageTab, "Template"));
    EXPECT_EQ(w.run.form().screenMode(), GalleryScreen);
    EXPECT_TRUE(w.find(QAccessible::PageTab, "Template")->state().selected);
    QAccessibleInterface* save = w.find(QAccessible::Button, "Save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(QAccessible::Description),
              QStringLiteral("Use this template for your site"));
}

TEST(AccessibilityWalk, EveryPictureButtonIsANamedButtonWithAPressAction) {
    AccessibleWindow w;
    // Walks every ImageButton under the window, shown or not.
    for (ImageButton* button : w.run.form().findChildren<ImageButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(b);
        // The tabs are picture buttons too, so PageTab is allowed beside Button.
        EXPECT_TRUE(b->role() == QAccessible::Button || b->role() == QAccessible::PageTab);
        EXPECT_FALSE(b->text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(b->actionInterface());
        EXPECT_TRUE(b->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // Icon buttons are named by their hint.
    EXPECT_TRUE(w.find(QAccessible::Button, "Minimise"));
    EXPECT_TRUE(w.find(QAccessible::Button, "Close"));
    // The field follows its caption into the other mode, and the link appears with it.
    DoAction(w.find(QAccessible::RadioButton, "Existing Site"),
             QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w.find(QAccessible::EditableText, "Email Address"));
    EXPECT_TRUE(w.find(QAccessible::Link, "I forgot my password. Email it to me."));
}

TEST(AccessibilityWalk, NothingUnderTheOverlayCanBePressed) {
    AccessibleWindow w;
    QAccessibleInterface* start = w.find(QAccessible::Button, "Start Building");
    ASSERT_TRUE(start);
    w.run.form().ShowBusy(QStringLiteral("Loading"));
    // The press goes straight to the button's accessible action while the busy overlay is up, and
    // the screen must still stay on start.
    PressAction(start);
    EXPECT_EQ(w.run.form().screenMode(), StartScreen);
    w.run.form().HideOverlay();
}

TEST(KeyboardWalk, TabReachesStartBuildingAndSpacePressesIt) {
    AccessibleWindow w;
    auto* edit = w.run.form().findChild<QLineEdit*>(component::Edit1);
    ASSERT_TRUE(edit);
    edit->setFocus();
    // Two letters give a name the start button accepts, so the Space press below moves on to the
    // gallery.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), component::Image14) << "the hidden password link is skipped";
    // The picture has no focus look of its own: the keyboard's place is drawn over it.
    const QImage withFocus = focused->grab().toImage();
    edit->setFocus();
    EXPECT_NE(focused->grab().toImage(), withFocus);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(w.run.form().screenMode(), GalleryScreen);

    // A design with the keyboard shows its tick and Preview button; Tab goes to Preview, and
    // Enter there opens the preview of that design.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.find(QAccessible::Button, "Design 2"); }));
    // GalleryThumbnail(1) is the second design; focusing it must show its tick and Image29, the
    // Preview button.
    QWidget* design = w.run.form().findChild<QWidget*>(component::GalleryThumbnail(1));
    design->setFocus();
    auto* preview = w.run.form().findChild<QWidget*>(component::Image29);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(w.run.form().findChild<QWidget*>(component::HoverTick)->isVisible());
    QTest::keyClick(design, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), preview);
    QTest::keyClick(preview, Qt::Key_Return);
    // Panel22 is the preview panel's object name, so seeing it visible means the preview opened.
    EXPECT_TRUE(w.run.form().findChild<QWidget*>(component::Panel22)->isVisible());
}

} // namespace
