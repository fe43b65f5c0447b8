// The region editor's formatting toolbar, link dialog and picture dialog, driven as a user
// drives them, down to the page file that Save writes.
#include "modal_answers.h"
#include "shown_child.h"

#include "editor/ui/edit_view.h"
#include "editor/ui/link_dialog.h"
#include "editor/ui/picture_dialog.h"
#include "editor/ui/region_editor.h"
#include "editor/ui/region_toolbar.h"
#include "editor/ui/rich_text_edit.h"
#include "generator/edit_copies.h"
#include "shell/main_window.h"
#include "shell/site_screens.h"
#include "shell/startup.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/local_servers.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/image_button.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Region 1 of this page holds the sentence "Welcome to the bakery". The tests find and select
// "bakery" and "bak" in it, and set caret positions inside "Welcome".
const QByteArray HomeHtml = "<!DOCTYPE html>\n<html><head><title>Home</title></head><body>\n"
                            "<div id=\"tavodiv1\"><p>Welcome to the bakery</p></div>"
                            "<!-- tavodiv1 -->\n</body></html>\n";
// A second page, so that the link dialog's page box has "about-us" to offer beside "index".
const QByteArray AboutHtml = "<!DOCTYPE html>\n<html><head><title>About</title></head><body>\n"
                             "<div id=\"tavodiv1\"><p>About us</p></div><!-- tavodiv1 -->\n"
                             "</body></html>\n";

// The home page open in the page editor and its region 1 open in the region editor.
struct OpenRegion {
    // Declared first, so it is built before the windows and destroyed after them. The windows
    // never outlive the folders they were given.
    TempHome home;
    // Left default and handed to CreateProgramWindows. The account and pages are written to the
    // folders from the separate local `stored` in the constructor.
    site::SiteState state;
    ProgramWindows windows;
    // Stays null until the constructor finds the form's EditView. Every helper below dereferences
    // it.
    EditView* view = nullptr;

    // The site files must be saved before the windows are created. The form must then be shown,
    // exposed and active before any simulated click or key press, because later focus checks rely
    // on an active window.
    OpenRegion() {
        site::SiteState stored;
        stored.Account.UnixName = QStringLiteral("bakery");
        AddSitePage(stored, folders(), QStringLiteral("index"), HomeHtml);
        AddSitePage(stored, folders(), QStringLiteral("about-us"), AboutHtml);
        // Account first, then pages. A failure is only recorded, and the constructor carries on.
        EXPECT_TRUE(site::SaveAccount(stored, folders()));
        EXPECT_TRUE(site::SavePages(stored, folders()));
        // The empty braces pass a default-constructed argument. InstallSiteScreens is the last
        // argument.
        windows = CreateProgramWindows(state, folders(), {}, InstallSiteScreens);
        form().resize(1200, 800);
        form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        // findChild returns the first EditView below the form. If none exists, the call on the
        // next line dereferences null.
        view = form().findChild<EditView*>();
        // The editor screen is entered before the page is opened.
        form().EnterScreen(EditorScreen);
        EXPECT_TRUE(view->OpenPage(QStringLiteral("index")));
        // Opens region 1 of the index page, so every test starts with the region editor already
        // showing the welcome text.
        regionEditor()->Open(1);
    }
    TForm1& form() { return *windows.form1; }
    const site::Folders& folders() const { return home.folders(); }
    RegionEditor* regionEditor() { return view->regionEditor(); }
    RichTextEdit* text() { return regionEditor()->editor(); }
    // Looks up a shown child by object name. A miss is recorded with the name but still returns
    // null, so callers that dereference it crash after the failure is logged.
    template <typename T = QWidget> T* child(const QString& name) {
        T* w = ShownChild<T>(&form(), name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    // isVisibleTo(&form()) checks visibility up to the form, not on screen. It looks only at the
    // widget and its ancestors below the form.
    bool shown(const QString& name) { return child(name)->isVisibleTo(&form()); }
    // ASSERT_TRUE inside a void helper returns only from the helper, not from the test. A hidden
    // widget therefore skips the click and the test goes on.
    void click(const QString& name) {
        QWidget* w = child(name);
        ASSERT_TRUE(w->isVisibleTo(&form())) << name.toStdString();
        // The click lands at (5, 5) in the widget's own coordinates, so each target must be at
        // least 6 pixels wide and high.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void select(const QString& word) {
        // find returns the first match in the document, or a null cursor when the word is absent.
        QTextCursor c = text()->document()->find(word);
        ASSERT_FALSE(c.isNull()) << word.toStdString();
        text()->setTextCursor(c);
    }
    // The region editor's OK, then the page editor's Save: the page file as a visitor gets it.
    QString okAndSave() {
        // OK must come first and close Panel7. Only then does Save write the index page file,
        // which is read back from disk.
        click(component::Image43);
        EXPECT_FALSE(shown(component::Panel7));
        click(component::Image35);
        return site::LoadTextFile(generator::PageFilePath(folders(), QStringLiteral("index")));
    }
};

TEST(RegionToolbar, BoldAndLinkAWordThroughTheButtonsAndTheLinkDialog) {
    OpenRegion w;
    ModalAnswers answers;
    RegionToolbar* toolbar = w.regionEditor()->toolbar();
    // Later steps click into the toolbar, so the test stops here if Panel24 is not shown.
    ASSERT_TRUE(w.shown(component::Panel24));
    EXPECT_GT(w.child<QComboBox>(component::ComboBox5)->count(), 0) << "system fonts";
    // The tooltip pins Image6_ as the bold button before the test relies on that.
    EXPECT_EQ(w.child(component::Image6_)->toolTip(), QStringLiteral("Bold Text"));

    w.select(QStringLiteral("bakery"));
    w.click(component::Image6_);
    EXPECT_TRUE(toolbar->state().Bold);
    // Formatting keeps the selection, so the next command still applies to the same word.
    EXPECT_EQ(w.text()->textCursor().selectedText(), QStringLiteral("bakery"));

    // Ctrl+B acts as the button: on the caret's text, and the button follows the caret.
    QTextCursor caret = w.text()->textCursor();
    // Position 2 is inside "Welcome", which is not bold. The toolbar state must drop Bold just
    // from moving the caret.
    caret.setPosition(2);
    w.text()->setTextCursor(caret);
    EXPECT_FALSE(toolbar->state().Bold);
    // With no selection, Ctrl+B toggles bold at the caret. Pressing it twice returns to plain.
    QTest::keyClick(w.text(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(toolbar->state().Bold);
    QTest::keyClick(w.text(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(toolbar->state().Bold);
    EXPECT_EQ(QApplication::focusWidget(), w.text()) << "typing goes on in the text";

    // The link dialog refuses a page link without a page, then links the word to about-us.
    w.select(QStringLiteral("bakery"));
    w.click(component::Image4_);
    ASSERT_TRUE(w.shown(component::Panel25));
    EXPECT_FALSE(w.shown(component::Label121)) << "no Unlink for a new link";
    // Image111 is pressed with only the placeholder page chosen, which triggers the refusal.
    w.click(component::Image111);
    // ModalAnswers collects the message box text. The loop polls for up to 2 s until it arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 2000));
    // takeFirst removes the message, so the final isEmpty check sees only messages raised
    // afterwards.
    EXPECT_EQ(answers.messages.takeFirst(), QStringLiteral("information: Please select a page."));
    EXPECT_TRUE(w.shown(component::Panel25));
    auto* pages = w.child<QComboBox>(component::ComboBox3);
    ASSERT_EQ(pages->itemText(0), QStringLiteral("Choose A Page"));
    // findText returns -1 if "about-us" is missing. setCurrentIndex(-1) then clears the box, and
    // the next OK would be refused again.
    pages->setCurrentIndex(pages->findText(QStringLiteral("about-us")));
    w.click(component::Image111);
    EXPECT_FALSE(w.shown(component::Panel25));
    EXPECT_TRUE(w.shown(component::Image107)) << "the editor stays open";
    // Exactly one link now exists in the region editor.
    ASSERT_EQ(w.regionEditor()->links().Count(), 1);

    // A Ctrl-click on the link edits it: its page is chosen and Unlink is offered.
    const QRect word = w.text()->cursorRect(w.text()->document()->find(QStringLiteral("bak")));
    QTest::mouseClick(w.text()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      word.center() - QPoint(2, 0));
    ASSERT_TRUE(w.shown(component::Panel25));
    // Index 0 is the only link, created above.
    EXPECT_EQ(w.regionEditor()->linkDialog()->editedLink(), 0);
    EXPECT_EQ(pages->currentText(), QStringLiteral("about-us"));
    EXPECT_TRUE(w.shown(component::Label121));
    // Escape goes to the focused page box and must close just the dialog.
    QTest::keyClick(pages, Qt::Key_Escape);
    EXPECT_FALSE(w.shown(component::Panel25));
    EXPECT_TRUE(w.shown(component::Image107)) << "Escape closes only the link dialog";

    const QString page = w.okAndSave();
    // Either nesting of the link and the bold tag is accepted, and either strong or b counts.
    EXPECT_TRUE(page.contains(QRegularExpression(
        QStringLiteral("<a href=\"about-us.html\"[^>]*>(<strong>|<b>)bakery(</strong>|</b>)</a>|"
                       "(<strong>|<b>)<a href=\"about-us.html\"[^>]*>bakery</a>"))))
        << page.toStdString();
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

TEST(RegionToolbar, ButtonsAndBoxesConvertTheSelectionAndFollowTheCaret) {
    OpenRegion w;
    RegionToolbar* toolbar = w.regionEditor()->toolbar();
    // A button counts as pressed when its current pixmap is no longer the one recorded as normal
    // below.
    auto pressed = [&](ToolbarIcon icon) {
        ImageButton* b = toolbar->button(icon);
        return b->pixmap().cacheKey() != b->property("normal").toLongLong();
    };
    // Walks every icon from 0 to Justify, which assumes the enum values are contiguous from 0.
    // Each button's normal pixmap key is stored in a dynamic property.
    for (int i = 0; i <= int(ToolbarIcon::Justify); ++i) {
        ImageButton* b = toolbar->button(ToolbarIcon(i));
        b->showNormal();
        b->setProperty("normal", b->pixmap().cacheKey());
    }
    w.select(QStringLiteral("bakery"));
    auto format = [&] {
        QTextCursor c = w.text()->document()->find(QStringLiteral("bakery"));
        // Collapsing the selection to two characters into the word makes charFormat read the
        // format of the "a" in "bakery". It avoids the space before the word.
        c.setPosition(c.selectionStart() + 2);
        return c.charFormat();
    };

    // Subscript and superscript exclude each other; the pressed one off again is normal text.
    w.click(component::Image10_);
    EXPECT_EQ(format().verticalAlignment(), QTextCharFormat::AlignSubScript);
    w.click(component::Image11_);
    EXPECT_EQ(format().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(pressed(ToolbarIcon::Superscript));
    EXPECT_FALSE(pressed(ToolbarIcon::Subscript));
    // Assistive technology hears the same: a toggle that is on.
    QAccessibleInterface* superscript =
        QAccessible::queryAccessibleInterface(toolbar->button(ToolbarIcon::Superscript));
    // The accessible name matches the tooltip style, and the state must be both checkable and
    // checked.
    EXPECT_EQ(superscript->text(QAccessible::Name), QStringLiteral("Superscript Text"));
    EXPECT_TRUE(superscript->state().checkable && superscript->state().checked);
    // Pressing the active superscript button again restores normal alignment.
    w.click(component::Image11_);
    EXPECT_EQ(format().verticalAlignment(), QTextCharFormat::AlignNormal);

    // Indentation stops at 200; alignment shows on its button alone.
    for (int i = 0; i < 11; ++i)
        w.click(component::Image15_);
    EXPECT_EQ(w.text()->textCursor().blockFormat().leftMargin(), 200);
    w.click(component::Image19_);
    EXPECT_TRUE(w.text()->textCursor().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(pressed(ToolbarIcon::AlignCenter));
    EXPECT_FALSE(pressed(ToolbarIcon::AlignLeft));
    // The list button toggles: the first press makes a list and the second removes it.
    w.click(component::Image12_);
    EXPECT_TRUE(w.text()->textCursor().currentList());
    w.click(component::Image12_);
    EXPECT_FALSE(w.text()->textCursor().currentList());

    // The size box applies each keystroke and keeps the keyboard: 1, then 14; letters never
    // get in.
    QComboBox* size = toolbar->fontSizeBox();
    size->setFocus();
    // Selecting the box's text first makes the typed "1" replace the current size instead of
    // adding to it.
    size->lineEdit()->selectAll();
    QTest::keyClick(size->lineEdit(), Qt::Key_1);
    EXPECT_EQ(format().fontPointSize(), 1);
    // The "x" is refused and the "4" is appended, giving "14". Each keystroke is applied at once.
    QTest::keyClicks(size->lineEdit(), QStringLiteral("x4"));
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
    EXPECT_EQ(format().fontPointSize(), 14);
    EXPECT_TRUE(size->hasFocus() || size->lineEdit()->hasFocus());

    // Back in plain text the buttons show plain text again, the size its own.
    QTextCursor plain = w.text()->textCursor();
    // Position 1 is in plain "Welcome", so the size box must show that text's own size, not 14.
    plain.setPosition(1);
    w.text()->setTextCursor(plain);
    EXPECT_NE(size->currentText(), QStringLiteral("14"));
    EXPECT_FALSE(pressed(ToolbarIcon::Superscript));
}

TEST(PictureDialog, InsertsAPictureWithItsAlternateTextScaledToTheLargestSide) {
    OpenRegion w;
    ModalAnswers answers;
    // The file name contains a space.
    const QString photo = w.home.path() + QStringLiteral("/fresh loaves.jpg");
    // The image is 2400 by 1200, wider than the 1600 limit the test expects.
    QImage big(2400, 1200, QImage::Format_RGB32);
    big.fill(QColor(200, 150, 90));
    ASSERT_TRUE(big.save(photo, "JPEG"));

    w.click(component::Image5_);
    ASSERT_TRUE(w.shown(component::Panel30));
    PictureDialog* dialog = w.regionEditor()->pictureDialog();
    // A file that is not there: the message, and the dialog stays open for another try.
    w.child<QLineEdit>(component::Edit19)->setText(photo + QStringLiteral(".missing"));
    w.click(component::Image114);
    // Up to 5 s is allowed for the error message to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 5000));
    EXPECT_EQ(answers.messages.takeFirst(),
              QStringLiteral("error: The picture could not be loaded: the file does not exist."));
    EXPECT_TRUE(w.shown(component::Panel30));

    w.child<QLineEdit>(component::Edit19)->setText(photo);
    w.child<QLineEdit>(component::Edit21)->setText(QStringLiteral("Fresh loaves"));
    w.click(component::Image114);
    // loading() is polled for up to 10 s until the insertion finishes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->loading(); }, 10000));
    EXPECT_FALSE(w.shown(component::Panel30));

    const QString page = w.okAndSave();
    // Captures the file name the page uses for the inserted picture.
    const QRegularExpressionMatch img =
        QRegularExpression(QStringLiteral("<img [^>]*src=\"(tavo_img\\d+\\.jpg)\"[^>]*>"))
            .match(page);
    ASSERT_TRUE(img.hasMatch()) << page.toStdString();
    EXPECT_TRUE(img.captured(0).contains(QStringLiteral("alt=\"Fresh loaves\"")))
        << img.captured(0).toStdString();
    // QImageReader reads only the header to get the size. The path is built by plain concatenation
    // with WorkDir.
    const QSize written = QImageReader(w.folders().WorkDir() + img.captured(1)).size();
    // Scaling 2400 by 1200 so the longest side is 1600 gives 1200 × 1600 / 2400 = 800 for the
    // height.
    EXPECT_EQ(written, QSize(1600, 800));
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

TEST(PictureDialog, FetchesAPictureFromTheWebAwayFromTheWindowsThread) {
    OpenRegion w;
    ModalAnswers answers;
    // A local HTTP server, so the fetch never leaves the machine.
    HttpService http;
    ASSERT_TRUE(http.start());
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage roll(30, 20, QImage::Format_RGB32);
        roll.fill(Qt::darkRed);
        ASSERT_TRUE(roll.save(&buffer, "PNG"));
    }
    http.setFile(QStringLiteral("pics/roll.png"), png);

    w.click(component::Image5_);
    auto* address = w.child<QLineEdit>(component::Edit20);
    // Typing an address chooses "from the web"; without a scheme it gets "http://".
    QTest::keyClicks(address, QStringLiteral("127.0.0.1:%1/pics/roll.png").arg(http.port()));
    w.click(component::Image114);
    // The scheme is prefixed when OK is pressed.
    EXPECT_EQ(address->text(),
              QStringLiteral("http://127.0.0.1:%1/pics/roll.png").arg(http.port()));
    PictureDialog* dialog = w.regionEditor()->pictureDialog();
    // Right after the click the fetch is still running, which shows it does not block the window's
    // thread.
    EXPECT_TRUE(dialog->loading()) << "fetched on a thread of its own";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->loading(); }, 10000));
    EXPECT_FALSE(w.shown(component::Panel30));
    EXPECT_TRUE(w.text()->toHtml().contains(QStringLiteral("roll.png")));
    EXPECT_TRUE(QFileInfo::exists(w.folders().WorkDir() + QStringLiteral("roll.png")));
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

// The first part exercises the link dialog when opened from the picture dialog. The later parts
// exercise it when opened from the toolbar.
TEST(LinkDialog, ServesThePictureDialogMakesNewLinksAndUnlinks) {
    OpenRegion w;
    ModalAnswers answers;
    const QString photo = w.home.path() + QStringLiteral("/roll.png");
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::darkYellow);
    ASSERT_TRUE(small.save(photo, "PNG"));

    // "Hyperlink this image" lays the link dialog over the picture dialog; its Cancel unticks.
    w.click(component::Image5_);
    auto* tick = w.child<QCheckBox>(component::CheckBox3);
    // Ticking the box opens the link dialog at once. It has no Unlink because no link exists yet.
    tick->click();
    ASSERT_TRUE(w.shown(component::Panel25));
    EXPECT_FALSE(w.shown(component::Label121));
    // Label120 acts as Cancel. It must also untick the box and leave the picture dialog showing.
    w.click(component::Label120);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_TRUE(w.shown(component::Panel30));

    // Ticked again, an external address: the picture goes in as that link.
    tick->click();
    // The address field is clicked, as a user would, before typing into it.
    QTest::mouseClick(w.child(component::Edit17), Qt::LeftButton);
    QTest::keyClicks(w.child(component::Edit17), QStringLiteral("www.example.com"));
    // OK closes only the link dialog and keeps the box ticked.
    w.click(component::Image111);
    EXPECT_FALSE(w.shown(component::Panel25));
    ASSERT_TRUE(w.shown(component::Panel30));
    EXPECT_TRUE(tick->isChecked());
    w.child<QLineEdit>(component::Edit19)->setText(photo);
    w.click(component::Image114);
    // This waits until the picture dialog closes, which marks the end of the insertion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.shown(component::Panel30); }, 10000));
    ASSERT_EQ(w.regionEditor()->links().Count(), 1);

    // Nothing selected: an e-mail link inserts "New link" at the caret.
    w.text()->moveCursor(QTextCursor::End);
    w.click(component::Image4_);
    // The dialog starts as a page link, so an empty OK first asks for a page.
    w.click(component::Image111);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 2000));
    EXPECT_EQ(answers.messages.takeFirst(), QStringLiteral("information: Please select a page."));
    // Clicking the e-mail field moves the dialog to e-mail, so the refusal now asks for an
    // address.
    QTest::mouseClick(w.child(component::Edit18), Qt::LeftButton);
    w.click(component::Image111);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 2000));
    EXPECT_EQ(answers.messages.takeFirst(),
              QStringLiteral("information: Please enter an email address."));
    QTest::keyClicks(w.child(component::Edit18), QStringLiteral("ann@example.com"));
    QTest::keyClick(w.child(component::Edit18), Qt::Key_Return);
    EXPECT_FALSE(w.shown(component::Panel25)) << "Enter is the dialog's OK";
    // With nothing selected, "New link" is inserted at the caret as the linked text.
    EXPECT_TRUE(w.text()->toPlainText().endsWith(QStringLiteral("New link")));
    ASSERT_EQ(w.regionEditor()->links().Count(), 2);

    // The caret inside the new link: the dialog edits it, and Unlink takes it off.
    QTextCursor inside = w.text()->textCursor();
    // The caret sits right after "New link". Three characters back puts it between "New li" and
    // "nk", inside the link.
    inside.setPosition(inside.position() - 3);
    w.text()->setTextCursor(inside);
    w.click(component::Image4_);
    // Index 1 is the e-mail link, the second one made.
    EXPECT_EQ(w.regionEditor()->linkDialog()->editedLink(), 1);
    EXPECT_EQ(w.child<QLineEdit>(component::Edit18)->text(), QStringLiteral("ann@example.com"));
    w.click(component::Label121);
    EXPECT_FALSE(w.shown(component::Panel25));
    EXPECT_EQ(w.regionEditor()->links().Count(), 1);

    const QString page = w.okAndSave();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral(
        "<a href=\"http://www.example.com\"[^>]*><img [^>]*src=\"tavo_img\\d+\\.jpg\""))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("New link"))) << page.toStdString();
    // After Unlink the text stays in the page, but no mailto link remains.
    EXPECT_FALSE(page.contains(QStringLiteral("mailto:"))) << page.toStdString();
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

} // namespace
