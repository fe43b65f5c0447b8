// The page editor screen with the real embedded browser: its header (page selector, Save with
// the save lock, Preview, Publish), the region editing cycle from a click on a region to the
// page file, and the Save Page question when the user leaves a page with unsaved changes.
#include "modal_answers.h"
#include "shown_child.h"

#include "browser/web_browser.h"
#include "editor/site_language.h"
#include "editor/spell_dictionary.h"
#include "editor/ui/edit_view.h"
#include "editor/ui/editor_header.h"
#include "editor/ui/region_editor.h"
#include "editor/ui/region_overlay.h"
#include "editor/ui/rich_text_edit.h"
#include "editor/ui/save_page_question.h"
#include "generator/edit_copies.h"
#include "generator/regions.h"
#include "pages/ui/page_dialogs.h"
#include "shell/main_window.h"
#include "shell/site_screens.h"
#include "shell/startup.h"
#include "site/settings_store.h"
#include "site/text_file.h"
#include "support/site_fixture.h"
#include "support/temp_home.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/preview_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextImageFormat>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

// Region 1 at the top, region 2 far down the page, so opening it needs the view scrolled.
const QByteArray IndexHtml = "<!DOCTYPE html>\n<html><head><title>Home</title></head>"
                             "<body style=\"margin:0\">\n"
                             "<div style=\"height:80px\"><div id=\"tavodiv1\"><p>Welcome</p>"
                             "<a href=\"about.html\">About us</a></div><!-- tavodiv1 --></div>\n"
                             "<div style=\"height:1500px\"></div>\n"
                             "<div style=\"height:200px\"><div id=\"tavodiv2\"><p>Second</p>"
                             "</div><!-- tavodiv2 --></div>\n</body></html>\n";
const QByteArray AboutHtml = "<!DOCTYPE html>\n<html><head><title>About</title></head><body>\n"
                             "<div id=\"tavodiv1\"><p>About the bakery</p></div><!-- tavodiv1 -->\n"
                             "</body></html>\n";

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// A stored site of two pages, started as the program starts it, with the home page open in
// the editor.
struct EditorWindow {
    TempHome home;
    site::SiteState state;
    ProgramWindows windows;
    EditView* editor = nullptr;

    EditorWindow() {
        site::SiteState stored;
        stored.Account.UnixName = QStringLiteral("bakery");
        stored.Account.FirstName = QStringLiteral("Ann");
        AddSitePage(stored, folders(), QStringLiteral("index"), IndexHtml);
        AddSitePage(stored, folders(), QStringLiteral("about"), AboutHtml);
        EXPECT_TRUE(site::SaveAccount(stored, folders()));
        EXPECT_TRUE(site::SavePages(stored, folders()));
        start();
        form().EnterScreen(EditorScreen);
        EXPECT_TRUE(editor->OpenPage(QStringLiteral("index")));
        EXPECT_TRUE(waitForEditingCopy());
    }
    // The program starts on the stored site.
    void start() {
        windows = CreateProgramWindows(state, folders(), {}, InstallSiteScreens);
        form().resize(1200, 800);
        form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
        editor = form().findChild<EditView*>();
        EXPECT_TRUE(editor);
    }
    // The run ends as a crash or a kill ends it, without closing or asking anything; then the
    // program starts again.
    void restartAfterKill() {
        windows = {};
        state = site::SiteState{};
        start();
    }
    TForm1& form() { return *windows.form1; }
    const site::Folders& folders() const { return home.folders(); }
    template <typename T = QWidget> T* child(const QString& name) {
        return ShownChild<T>(&form(), name);
    }
    bool shown(const QString& name) {
        QWidget* w = child(name);
        return w && w->isVisibleTo(&form());
    }
    void click(QWidget* w, QPoint at = QPoint(5, 5)) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    void click(const QString& name) { click(child(name)); }
    WebBrowser* view() { return editor->view(); }
    QScrollArea* box() { return editor->scrollBox(); }
    QScrollBar* boxScroll() { return box()->verticalScrollBar(); }
    bool waitForEditingCopy() {
        return WaitUntil([&] {
            return view()->DocumentPath() == generator::EditingCopyPath(folders()) &&
                   view()->ReadyState() == 4 && editor->pageShown();
        });
    }
    QString editingCopy() { return site::LoadTextFile(generator::EditingCopyPath(folders())); }
    QString pageFile(const char* name) {
        return site::LoadTextFile(generator::PageFilePath(folders(), QLatin1String(name)));
    }
    // Clicks the edit view at viewPoint, as the user does, and waits for the region editor.
    bool clickRegionAt(QPoint viewPoint) {
        QTest::mouseClick(view()->focusProxy(), Qt::LeftButton, {}, viewPoint);
        return WaitUntil([&] { return shown(component::Image107); }, 5000);
    }
    // OK of the region editor, then the reloaded edit view.
    bool confirmRegion() {
        click(component::Image43);
        return !shown(component::Panel7) && waitForEditingCopy();
    }
    RegionEditor* regionEditor() { return editor->regionEditor(); }
    // The text the edit view shows.
    QString shownText() {
        QString text;
        bool answered = false;
        view()->page()->toPlainText([&](const QString& t) {
            text = t;
            answered = true;
        });
        WaitUntil([&] { return answered; }, 5000);
        return text;
    }
    QString regionOfCopy(int n) { return generator::GetRegionHtml(editingCopy(), n); }
};

TEST(PageEditorHeader, ButtonsAlignToTheRightOfTheViewAndSavePreviewPublishWork) {
    EditorWindow w;
    ModalAnswers answers;
    // Right-aligned: Publish flush with the view's right edge, 8 pixels between the buttons,
    // the save-status icon 2 pixels left of Save.
    const QRect host = w.child(component::Panel23)->geometry();
    QWidget* publish = w.child(component::Image39);
    QWidget* preview = w.child(component::Image38);
    auto* save = w.child<QLabel>(component::Image35);
    QWidget* status = w.child(component::SaveStatus);
    EXPECT_EQ(publish->geometry().right(), host.right());
    EXPECT_EQ(preview->geometry().right() + 1 + 8, publish->x());
    EXPECT_EQ(save->geometry().right() + 1 + 8, preview->x());
    EXPECT_EQ(status->geometry().right() + 1 + 2, save->x());
    auto* selector = w.child<QComboBox>(component::ComboBox1);
    ASSERT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->currentText(), QStringLiteral("index"));

    // Save writes the editing copy to the page file with real links, behind the save lock.
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 2,
                                                    QStringLiteral("<p>Fresh bread</p>")));
    w.click(save);
    EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("Fresh bread")));
    EXPECT_FALSE(w.form().state().PageModified);
    EXPECT_TRUE(w.form().saveLocked());
    EXPECT_TRUE(status->isVisible());
    const QImage locked(w.folders().appDataDir + QStringLiteral("locked_save.png"));
    EXPECT_EQ(save->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              locked.convertToFormat(QImage::Format_RGB32));
    // A second save within the lock writes nothing.
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 2,
                                                    QStringLiteral("<p>Rye</p>")));
    w.click(save);
    EXPECT_FALSE(w.pageFile("index").contains(QStringLiteral("Rye")));
    w.form().findChild<QTimer*>(component::Timer2)->start(1);
    ASSERT_TRUE(WaitUntil([&] { return !w.form().saveLocked(); }));
    EXPECT_FALSE(status->isVisible());

    // Preview: the whole site under "Back to Editing", its local links followed.
    w.click(preview);
    PreviewPanel* panel = w.editor->preview();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->backCaption(), QStringLiteral("Back to Editing"));
    EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("Rye"))) << "the preview saves first";
    WebBrowser* browser = panel->browser();
    ASSERT_TRUE(WaitUntil([&] {
        return browser->DocumentPath() ==
                   generator::PreviewFilePath(w.folders(), QStringLiteral("index")) &&
               browser->ReadyState() == 4;
    }));
    browser->page()->runJavaScript(QStringLiteral("document.querySelector('a').click()"));
    EXPECT_TRUE(WaitUntil([&] {
        return browser->DocumentPath() ==
                   generator::PreviewFilePath(w.folders(), QStringLiteral("about")) &&
               browser->ReadyState() == 4;
    }));
    // Phone, Tablet and Desktop: the page laid out at that width in the browser, centred.
    const auto pageWidth = [&] {
        int width = -1;
        browser->page()->runJavaScript(QStringLiteral("window.innerWidth"),
                                       [&width](const QVariant& v) { width = v.toInt(); });
        EXPECT_TRUE(WaitUntil([&] { return width >= 0; }));
        return width;
    };
    for (const auto& [caption, width] :
         {std::pair{"Phone", 360}, std::pair{"Tablet", 768}, std::pair{"Desktop", 0}}) {
        w.click(panel->findChild<QWidget*>(component::PreviewWidth + QLatin1String(caption)));
        const QWidget* area = browser->parentWidget();
        const int expected = width ? width : panel->width();
        EXPECT_EQ(area->width(), expected) << caption;
        EXPECT_EQ(area->x(), (panel->width() - expected) / 2) << caption;
        if (width) {
            EXPECT_TRUE(WaitUntil([&] { return pageWidth() == width; })) << caption;
        }
    }
    panel->Close();
    EXPECT_FALSE(panel->isVisible());

    // The selector opens the picked page; without changes nothing is asked.
    selector->setCurrentIndex(1);
    emit selector->activated(1);
    EXPECT_TRUE(w.waitForEditingCopy());
    EXPECT_EQ(w.form().state().CurrentPageFileName, QStringLiteral("about"));
    EXPECT_TRUE(w.editingCopy().contains(QStringLiteral("About the bakery")));

    // Publish writes the open page whatever the lock and enters the publishing screen.
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 1,
                                                    QStringLiteral("<p>Cakes</p>")));
    w.click(publish);
    EXPECT_TRUE(w.pageFile("about").contains(QStringLiteral("Cakes")));
    EXPECT_EQ(w.form().screenMode(), PublishScreen);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

TEST(RegionEditingCycle, AClickOpensTheRegionAndOkWritesItBackScrolledWhereItWas) {
    EditorWindow w;
    // Region 2 lies below the fold: scroll the box to it and click it.
    w.boxScroll()->setValue(1400);
    const int scrolled = w.boxScroll()->value();
    ASSERT_GT(scrolled, 1000);
    const RegionTable regions = ComputeRegionRects(*w.view());
    ASSERT_EQ(regions.size(), 2u);
    const RegionRect second = regions[1];
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, (second.Top + second.Bottom) / 2)));
    EXPECT_TRUE(w.form().state().PageModified);
    EXPECT_TRUE(w.form().state().Pages[0].Changed);
    RichTextEdit* text = w.regionEditor()->editor();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Second"));
    EXPECT_TRUE(w.shown(component::Label160));
    EXPECT_EQ(w.child<QLabel>(component::Label160)->text(), QStringLiteral("HTML Mode"));

    EXPECT_EQ(text->textCursor().position(), 0) << "the region opens at its top";
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(text, QStringLiteral(" helping"));
    ASSERT_TRUE(w.confirmRegion());
    EXPECT_TRUE(w.regionOfCopy(2).contains(QStringLiteral("Second helping")));
    EXPECT_TRUE(w.regionOfCopy(1).contains(QStringLiteral("Welcome"))) << "other regions stay";
    EXPECT_EQ(w.boxScroll()->value(), scrolled);
    EXPECT_EQ(w.view()->ScrollTop().value_or(-1), 0) << "only the box scrolls";

    // Save puts it in the page file.
    w.click(component::Image35);
    EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("Second helping")));
    EXPECT_FALSE(w.form().state().PageModified);
}

// A pasted screenshot asks for a short description over the region editor: OK gives the
// picture its alternate text, Skip leaves it without; both become picture files of the page.
TEST(RegionEditingCycle, APastedPictureAsksForADescriptionThatCanBeSkipped) {
    EditorWindow w;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    RichTextEdit* text = w.regionEditor()->editor();
    QImage shot(300, 200, QImage::Format_RGB32);
    shot.fill(Qt::darkCyan);
    for (const QString& answer : {component::AltTextOk, component::AltTextSkip}) {
        auto* mime = new QMimeData;
        mime->setImageData(shot);
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(w.shown(component::AltTextCard)) << answer.toStdString();
        QTest::keyClicks(w.child<QLineEdit>(component::AltTextEdit),
                         QStringLiteral("Fresh loaves"));
        w.click(answer);
        EXPECT_FALSE(w.shown(component::AltTextCard)) << answer.toStdString();
        EXPECT_TRUE(w.shown(component::Image107)) << "the region editor stays open";
    }
    ASSERT_TRUE(w.confirmRegion());
    const QString region = w.regionOfCopy(1);
    EXPECT_EQ(region.count(QLatin1String("src=\"tavo_img")), 2) << region.toStdString();
    EXPECT_EQ(region.count(QLatin1String("alt=\"Fresh loaves\"")), 1) << region.toStdString();
}

// The region editor's "Spelling:" box lists the installed dictionaries with the site's language
// selected; a choice is stored with the site and the marks follow it at once.
TEST(RegionEditingCycle, TheSpellingBoxChoosesTheSitesLanguage) {
    const QStringList installed = editor::AvailableLanguages(editor::DictionaryFolders());
    if (!installed.contains(QStringLiteral("en_US")) ||
        !installed.contains(QStringLiteral("de_DE")))
        GTEST_SKIP() << "the English and German dictionaries are not installed";
    EditorWindow w;
    w.state.SiteLanguage = QStringLiteral("en_US");
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    auto* box = w.child<QComboBox>(component::SpellingLanguage);
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->count(), installed.size());
    EXPECT_EQ(box->currentText(), editor::LanguageDisplayName(QStringLiteral("en_US")));
    RichTextEdit* text = w.regionEditor()->editor();
    text->setPlainText(QStringLiteral("Das Brot ist frisch"));
    const auto marked = [&] {
        QStringList words;
        for (const QTextEdit::ExtraSelection& mark : text->extraSelections())
            words << mark.cursor.selectedText();
        return words;
    };
    ASSERT_TRUE(WaitUntil([&] { return !marked().isEmpty(); }, 5000));

    box->setCurrentIndex(int(installed.indexOf(QStringLiteral("de_DE"))));
    emit box->activated(box->currentIndex());
    EXPECT_TRUE(marked().isEmpty()) << marked().join(' ').toStdString();
    EXPECT_EQ(w.state.SiteLanguage, QStringLiteral("de_DE"));
    EXPECT_EQ(StoredSite(w.home).SiteLanguage, QStringLiteral("de_DE"));
}

TEST(RegionEditingCycle, CancelWritesNothingButKeepsThePageMarkedModified) {
    EditorWindow w;
    const QString before = w.editingCopy();
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral("lost"));
    w.click(component::Label11);
    EXPECT_FALSE(w.shown(component::Panel7));
    EXPECT_EQ(w.editingCopy(), before);
    EXPECT_TRUE(w.form().state().PageModified);
    EXPECT_TRUE(w.form().state().Pages[0].Changed);
    // A click outside every region opens nothing.
    QTest::mouseClick(w.view()->focusProxy(), Qt::LeftButton, {}, QPoint(100, 300));
    QTest::qWait(300);
    EXPECT_FALSE(w.shown(component::Panel7));
}

// Escape and the close box never throw typing away: with nothing changed they close at once;
// with changes they ask, and only "Discard Changes" drops them.
// Pressing Escape, where a case would otherwise name the component it clicks.
const QString EscapeKey = QStringLiteral("Escape");

struct EscapeCase {
    QString how;   // EscapeKey or the close box Image45
    bool typed;    // something was typed first
    QString reply; // on the question: EscapeKey, Image43 (keep editing) or Label11
    bool stillOpen;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.how.toStdString() << (c.typed ? " after typing, then " : " untouched")
        << c.reply.toStdString();
}

class RegionEditorEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RegionEditorEscape, AsksBeforeDroppingWhatWasTyped) {
    const EscapeCase c = GetParam();
    EditorWindow w;
    const QString before = w.editingCopy();
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    RichTextEdit* text = w.regionEditor()->editor();
    text->moveCursor(QTextCursor::End);
    if (c.typed)
        QTest::keyClicks(text, QStringLiteral(" typed"));
    const auto close = [&](const QString& how) {
        if (how == EscapeKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            w.click(how);
    };
    close(c.how);
    if (c.typed) {
        ASSERT_TRUE(w.shown(component::DiscardRegionCard));
        EXPECT_TRUE(w.shown(component::Image107)) << "the editor stays beneath";
        close(c.reply);
    }
    EXPECT_FALSE(w.shown(component::DiscardRegionCard));
    EXPECT_EQ(w.shown(component::Image107), c.stillOpen);
    EXPECT_EQ(w.editingCopy(), before) << "nothing is written without OK";
    if (c.stillOpen) {
        EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral(" typed")));
        EXPECT_EQ(QApplication::focusWidget(), text)
            << "the keyboard is back in the text, not in "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString() + " " +
                          QApplication::focusWidget()->metaObject()->className()
                    : "");
        ASSERT_TRUE(w.confirmRegion());
        EXPECT_TRUE(w.regionOfCopy(1).contains(QStringLiteral("typed")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EscapeAndCloseBox, RegionEditorEscape,
    ::testing::Values(EscapeCase{EscapeKey, false, {}, false},
                      EscapeCase{component::Image45, false, {}, false},
                      EscapeCase{EscapeKey, true, EscapeKey, true},
                      EscapeCase{EscapeKey, true, component::Image43, true},
                      EscapeCase{EscapeKey, true, component::Label11, false},
                      EscapeCase{component::Image45, true, component::Image45, true},
                      EscapeCase{component::Image45, true, component::Label11, false}));

// Every card states what Escape and its close box mean, so none drops work by a key pressed
// out of habit; a card made later without a line here fails.
TEST(DialogCards, EachSaysWhatEscapeAndItsCloseBoxMean) {
    EditorWindow w;
    const std::map<QString, CloseMeaning> meanings = {
        {component::Image107, CloseMeaning::Ask},           // the region editor
        {component::DiscardRegionCard, CloseMeaning::Stay}, // ... keep editing
        {component::Panel25, CloseMeaning::Cancel},         // the link dialog
        {component::Panel30, CloseMeaning::Cancel},         // the picture dialog
        {component::AltTextCard, CloseMeaning::Cancel},     // skip the description
        {component::SavePageCard, CloseMeaning::Stay},      // stay on the page
        {component::KeptChangesCard, CloseMeaning::Stay},   // ask again next start
        {component::PageNameCard, CloseMeaning::Cancel},
        {component::PagePropertiesCard, CloseMeaning::Cancel},
        {component::DeletePageCard, CloseMeaning::Cancel},
        {component::PublishCheckCard, CloseMeaning::Cancel},
        {component::PublishReportCard, CloseMeaning::Cancel},
        {component::SitesCard, CloseMeaning::Cancel},
        {component::VersionsCard, CloseMeaning::Cancel},
        {component::DeleteSiteCard, CloseMeaning::Cancel},
    };
    const QList<DialogCard*> cards = w.form().findChildren<DialogCard*>();
    EXPECT_EQ(size_t(cards.size()), meanings.size());
    for (const DialogCard* card : cards) {
        const auto it = meanings.find(card->objectName());
        ASSERT_NE(it, meanings.end()) << card->objectName().toStdString();
        EXPECT_EQ(card->closeMeaning(), it->second) << card->objectName().toStdString();
    }
}

// Leaving with unsaved changes, Escape or the close box of the question mean "stay": the
// page, its changes and the editor stay as they were.
class SavePageQuestionStay : public ::testing::TestWithParam<const char*> {};

TEST_P(SavePageQuestionStay, KeepsThePageAndItsChanges) {
    EditorWindow w;
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 1,
                                                    QStringLiteral("<p>Unsaved</p>")));
    const bool byPage = QLatin1String(GetParam()).startsWith(QLatin1String("page"));
    auto* selector = w.child<QComboBox>(component::ComboBox1);
    if (byPage) {
        selector->setCurrentIndex(1);
        emit selector->activated(1);
    } else {
        w.click(component::Image51);
    }
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::SavePageCard); }, 5000));
    if (QLatin1String(GetParam()).endsWith(QLatin1String("Escape")))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        w.click(component::Image45);
    EXPECT_FALSE(w.shown(component::Panel7));
    EXPECT_EQ(w.form().screenMode(), EditorScreen);
    EXPECT_EQ(w.form().state().CurrentPageFileName, QStringLiteral("index"));
    EXPECT_EQ(selector->currentText(), QStringLiteral("index"));
    EXPECT_FALSE(w.form().state().PendingPageSwitch);
    EXPECT_TRUE(w.form().state().PageModified);
    EXPECT_TRUE(w.editingCopy().contains(QStringLiteral("Unsaved")));
    EXPECT_FALSE(w.pageFile("index").contains(QStringLiteral("Unsaved")));
}

INSTANTIATE_TEST_SUITE_P(
    PageAndTab, SavePageQuestionStay,
    ::testing::Values("page, Escape", "page, close box", "tab, Escape", "tab, close box"),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param);
        return name.remove(QRegularExpression(QStringLiteral("\\W"))).toStdString();
    });

// Closing the window with the region editor open puts the region on the page first, as OK
// would, so "Save" saves what was typed.
TEST(SavePageQuestionOnClosing, TakesTheOpenRegionIntoThePageFirst) {
    EditorWindow w;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral(" typed before closing"));
    w.click(component::Image4_); // a dialog over the editor goes too
    EXPECT_FALSE(w.form().close());
    ASSERT_TRUE(w.shown(component::SavePageCard));
    EXPECT_FALSE(w.shown(component::Image107));
    EXPECT_FALSE(w.shown(component::Panel25));
    w.click(component::Image43);
    EXPECT_FALSE(w.form().isVisible());
    EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("typed before closing")));
}

// Ctrl+S over the region editor takes the region into the page as OK would, then saves.
TEST(SaveKeys, CtrlSInTheRegionEditorTakesTheRegionIntoThePageAndSaves) {
    EditorWindow w;
    w.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    RichTextEdit* text = w.regionEditor()->editor();
    QTest::keyClicks(text, QStringLiteral("Fresh bread. "));
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.shown(component::Image107));
    EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("Fresh bread. Welcome")));
    EXPECT_FALSE(w.form().state().PageModified);
    EXPECT_TRUE(w.waitForEditingCopy());
}

// A picture wider than the region editor is shown at the editor's width, so nothing scrolls
// sideways; the page keeps the picture's own size.
TEST(RegionEditorPictures, AWidePictureIsShownAtTheTextsWidth) {
    EditorWindow w;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    RichTextEdit* text = w.regionEditor()->editor();
    QImage wide(2000, 300, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    ASSERT_TRUE(wide.save(w.folders().WorkDir() + QStringLiteral("wide.png")));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("wide.png"));
    picture.setWidth(2000);
    text->textCursor().insertImage(picture);
    QApplication::processEvents();
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(text->document()->documentLayout()->documentSize().width(),
              text->viewport()->width());
    ASSERT_TRUE(w.confirmRegion());
    EXPECT_TRUE(w.regionOfCopy(1).contains(QStringLiteral("width=\"2000\"")))
        << w.regionOfCopy(1).toStdString();
}

// The page selector's own page, Page Properties, Rename Page and Save Page As keep the page
// where it was scrolled to, with its changes.
TEST(EditViewScrollBox, ThePageStaysWhereItWasAfterTheDialogsOfThePage) {
    EditorWindow w;
    ModalAnswers answers;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral("Draft "));
    ASSERT_TRUE(w.confirmRegion());
    auto* dialogs = w.form().findChild<PageDialogs*>();
    ASSERT_TRUE(dialogs);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the open page picked", [&] { emit w.editor->header()->pagePicked(0); }},
        {"page properties",
         [&] {
             dialogs->OpenPagePropertiesDialog();
             dialogs->windowTitleField()->setText(QStringLiteral("Fresh bread"));
             w.click(component::Image43);
         }},
        {"rename page",
         [&] {
             dialogs->OpenRenamePageDialog();
             dialogs->labelField()->setText(QStringLiteral("Home page"));
             w.click(component::Image43);
         }},
        {"save page as",
         [&] {
             // A made site has its preview folder; this small one gets it here.
             QDir().mkpath(w.folders().WorkDir() + QStringLiteral("preview"));
             dialogs->OpenSavePageAsDialog();
             dialogs->fileNameField()->setText(QStringLiteral("draft-copy"));
             dialogs->labelField()->setText(QStringLiteral("Draft copy"));
             w.click(component::Image43);
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        w.boxScroll()->setValue(900);
        const int scrolled = w.boxScroll()->value();
        ASSERT_GT(scrolled, 500);
        step();
        EXPECT_FALSE(w.shown(component::Panel7));
        QTest::qWait(300);
        ASSERT_TRUE(w.waitForEditingCopy());
        EXPECT_EQ(w.boxScroll()->value(), scrolled);
        EXPECT_TRUE(w.regionOfCopy(1).contains(QStringLiteral("Draft Welcome")));
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

// Enter in the font size box applies the size; the editor stays open.
TEST(RegionEditorKeys, EnterInTheFontSizeBoxAppliesTheSize) {
    EditorWindow w;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    RichTextEdit* text = w.regionEditor()->editor();
    text->selectAll();
    auto* size = w.child<QComboBox>(component::ComboBox6);
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), QStringLiteral("20"));
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(w.shown(component::Image107));
    QTextCursor at(text->document());
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontPointSize(), 20);
    ASSERT_TRUE(w.confirmRegion());
    EXPECT_TRUE(w.regionOfCopy(1).contains(QStringLiteral("font-size:20pt")))
        << w.regionOfCopy(1).toStdString();
}

TEST(RegionEditingCycle, HtmlModeShowsTheTrimmedHtmlAndOkStoresTheTextUntrimmed) {
    EditorWindow w;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    w.click(component::Label160);
    auto* memo = w.regionEditor()->memo();
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(w.child<QLabel>(component::Label160)->text(), QStringLiteral("WYSIWYG Mode"));
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Welcome")));
    EXPECT_EQ(memo->toPlainText(), memo->toPlainText().trimmed());

    // Back and forth keeps the text; OK in HTML mode stores the box exactly.
    w.click(component::Label160);
    EXPECT_TRUE(w.regionEditor()->editor()->toPlainText().contains(QStringLiteral("Welcome")));
    w.click(component::Label160);
    memo->setPlainText(QStringLiteral("  <p>Raw <b>HTML</b></p>  "));
    ASSERT_TRUE(w.confirmRegion());
    EXPECT_EQ(w.regionOfCopy(1), QStringLiteral("  <p>Raw <b>HTML</b></p>  "));

    // The next region opens in WYSIWYG mode with its own content.
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(w.regionEditor()->editor()->toPlainText(), QStringLiteral("Raw HTML"));
}

TEST(RichTextEditKeys, RedoOnCtrlYAndCtrlShiftZAndPastesCleanOrPlain) {
    RichTextEdit edit;
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.toPlainText(), QString());
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc"));

    // Pasted HTML keeps bold and loses the source's fonts and colours, in one undo step.
    edit.clear();
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<p><span style=\"color:#ff0000;font-family:Comic Sans MS\">"
                                 "Hot</span> <b>rolls</b></p>"));
    mime->setText(QStringLiteral("Hot rolls"));
    QApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hot rolls"));
    const QString html = edit.toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("Comic Sans"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("#ff0000"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700")) ||
                html.contains(QStringLiteral("font-weight:600")))
        << html.toStdString();
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.toPlainText(), QString());

    // Ctrl+Shift+V: the text alone.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hot rolls"));
    EXPECT_FALSE(edit.toHtml().contains(QStringLiteral("font-weight:700")));
}

struct OverlayGeometryCase {
    QRect region; // as hover tracking passes it
    QRect expected;
};
void PrintTo(const OverlayGeometryCase& c, std::ostream* os) {
    *os << "region " << c.region.x() << ',' << c.region.y() << ' ' << c.region.width() << 'x'
        << c.region.height();
}

class RegionOverlayGeometryRules : public ::testing::TestWithParam<OverlayGeometryCase> {};

TEST_P(RegionOverlayGeometryRules, TallerBySixAtLeast28ClippedToTheBoxAndCutAt1000) {
    const QRect box(0, 0, 1100, 600);
    EXPECT_EQ(RegionOverlayGeometry(GetParam().region, box), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionOverlayGeometryRules,
    ::testing::Values(OverlayGeometryCase{{10, 20, 100, 50}, {10, 20, 100, 56}},
                      OverlayGeometryCase{{10, 20, 100, 14}, {10, 20, 100, 28}},
                      OverlayGeometryCase{{10, 550, 100, 200}, {10, 550, 100, 50}},
                      OverlayGeometryCase{{10, -30, 100, 100}, {10, 0, 100, 76}},
                      OverlayGeometryCase{{10, -30, 100, 900}, {10, 0, 100, 600}},
                      OverlayGeometryCase{{-4, 20, 1050, 50}, {-4, 20, 1000, 56}}));

TEST(RegionOverlayHover, FollowsThePointerShowsThePageThroughAndOpensTheRegionOnAClick) {
    EditorWindow w;
    w.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    RegionOverlay* overlay = w.editor->regionOverlay();
    const QImage before = w.form().grab().toImage();

    QCursor::setPos(w.view()->mapToGlobal(QPoint(100, 40)));
    ASSERT_TRUE(WaitUntil([&] { return overlay->isVisible(); }, 5000));
    ASSERT_EQ(overlay->regionTable().size(), 2u);
    EXPECT_EQ(overlay->regionTable()[1].RegionNumber, 2);
    EXPECT_EQ(overlay->hoveredRegionNumber(), 1);
    const RegionRect r = overlay->regionTable()[0];
    const QRect expected = RegionOverlayGeometry(
        QRect(r.Left - 4, r.Top - 4, r.Right - r.Left + 4, r.Bottom - r.Top + 4),
        w.box()->viewport()->rect());
    EXPECT_EQ(overlay->geometry(), expected);

    // Inside the frame the page shows through its light tint: no black box.
    QTest::qWait(100);
    const QImage after = w.form().grab().toImage();
    const QPoint inside = overlay->mapTo(&w.form(), QPoint(overlay->width() - 20, 12));
    const QColor page = before.pixelColor(inside);
    const QColor framed = after.pixelColor(inside);
    const QColor tint(45, 112, 240);
    const double a = 34 / 255.0;
    auto blend = [&](int p, int t) { return int(p * (1 - a) + t * a + 0.5); };
    EXPECT_NEAR(framed.red(), blend(page.red(), tint.red()), 4);
    EXPECT_NEAR(framed.green(), blend(page.green(), tint.green()), 4);
    EXPECT_NEAR(framed.blue(), blend(page.blue(), tint.blue()), 4);

    // Between the regions the frame goes; back in a region it returns, and a click opens it.
    QCursor::setPos(w.view()->mapToGlobal(QPoint(100, 400)));
    ASSERT_TRUE(WaitUntil([&] { return !overlay->isVisible(); }, 5000));
    EXPECT_EQ(overlay->hoveredRegion(), -1);
    QCursor::setPos(w.view()->mapToGlobal(QPoint(120, 30)));
    ASSERT_TRUE(WaitUntil([&] { return overlay->isVisible(); }, 5000));
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(w.shown(component::Image107));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(w.regionEditor()->editor()->toPlainText().startsWith(QStringLiteral("Welcome")));
}

TEST(EditViewScrollBox, TheViewIsAsTallAsThePageOnlyTheBoxScrollsAndTheFrameIsClippedToIt) {
    EditorWindow w;
    w.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    QWidget* port = w.box()->viewport();
    const int pageHeight = w.view()->PageHeight().value_or(0);
    ASSERT_GT(pageHeight, 1700);
    EXPECT_EQ(w.view()->height(), pageHeight);
    EXPECT_EQ(w.child(component::Panel26)->height(), pageHeight);
    EXPECT_EQ(w.view()->width(), port->width());
    EXPECT_EQ(w.box()->geometry(), w.child(component::Panel23)->rect());

    // The wheel over the page scrolls the box, never the view.
    const QPoint middle = port->rect().center();
    QWheelEvent wheel(QPointF(w.view()->focusProxy()->mapFrom(port, middle)),
                      QPointF(port->mapToGlobal(middle)), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view()->focusProxy(), &wheel);
    EXPECT_TRUE(WaitUntil([&] { return w.boxScroll()->value() > 0; }, 3000));
    EXPECT_EQ(w.view()->ScrollTop().value_or(-1), 0);

    // Region 2 mostly below the box's bottom: its frame ends at the box's bottom edge.
    RegionOverlay* overlay = w.editor->regionOverlay();
    const RegionRect second = ComputeRegionRects(*w.view())[1];
    w.boxScroll()->setValue(second.Top + 10 - port->height());
    const int top = second.Top - w.boxScroll()->value();
    ASSERT_EQ(top, port->height() - 10);
    QCursor::setPos(port->mapToGlobal(QPoint(100, top + 5)));
    ASSERT_TRUE(WaitUntil([&] { return overlay->hoveredRegionNumber() == 2; }, 5000));
    EXPECT_EQ(overlay->parentWidget(), port);
    // (The region is as wide as the view, which makes the frame 1000 pixels wide.)
    EXPECT_EQ(overlay->geometry(),
              QRect(second.Left - 4, top - 4, 1000, port->height() - (top - 4)));
    // Scrolled by the wheel under a still pointer, the frame keeps to its region.
    w.boxScroll()->setValue(w.boxScroll()->value() + 4);
    EXPECT_TRUE(WaitUntil([&] { return overlay->geometry().top() == top - 4 - 4; }, 5000));

    // A shorter page makes the view shorter again, down to the box's height.
    auto* selector = w.child<QComboBox>(component::ComboBox1);
    selector->setCurrentIndex(1);
    emit selector->activated(1);
    ASSERT_TRUE(w.waitForEditingCopy());
    EXPECT_EQ(w.view()->height(), port->height());
    EXPECT_EQ(w.boxScroll()->value(), 0);
}

TEST(RegionOverlayRebuild, AfterADragOrAResizeTheFramesArePlacedAfresh) {
    EditorWindow w;
    w.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    QWidget* port = w.box()->viewport();
    RegionOverlay* overlay = w.editor->regionOverlay();
    auto hoverFirstRegion = [&] {
        QCursor::setPos(port->mapToGlobal(QPoint(200, 30)));
        return WaitUntil([&] { return overlay->hoveredRegionNumber() == 1; }, 5000);
    };
    ASSERT_TRUE(hoverFirstRegion());

    // A drag: Timer12 runs until the mouse button is up, then the frame goes until the pointer
    // finds its region again.
    auto* timer12 = overlay->findChild<QTimer*>(component::Timer12);
    ASSERT_TRUE(timer12);
    w.form().move(w.form().pos() + QPoint(30, 20));
    EXPECT_TRUE(WaitUntil([&] { return timer12->isActive(); }, 2000));
    EXPECT_TRUE(WaitUntil([&] { return !timer12->isActive() && !overlay->isVisible(); }, 2000));
    ASSERT_TRUE(hoverFirstRegion());
    EXPECT_EQ(overlay->mapToGlobal(QPoint(4, 4)),
              port->mapToGlobal(QPoint(0, 0)) +
                  QPoint(overlay->regionTable()[0].Left, overlay->regionTable()[0].Top));

    // A resize: the page takes the box's new width and the regions are measured again.
    w.form().resize(w.form().width() + 150, w.form().height());
    ASSERT_TRUE(WaitUntil(
        [&] { return w.view()->width() == port->width() && w.editor->pageShown(); }, 5000));
    ASSERT_TRUE(hoverFirstRegion());
    const RegionRect first = overlay->regionTable()[0];
    EXPECT_EQ(first.Right - first.Left, port->width());
}

// Leaving a page with unsaved changes.
struct LeaveCase {
    const char* how; // "page" (the selector) or "tab" (Page Manager)
    bool save;
};
// Readable case names in the test list.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.how << (c.save ? " save" : " don't save");
}

class SavePageQuestionOnLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(SavePageQuestionOnLeaving, AsksAndSavesOrDropsTheChanges) {
    const LeaveCase c = GetParam();
    EditorWindow w;
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 1,
                                                    QStringLiteral("<p>Unsaved</p>")));
    const bool byPage = QLatin1String(c.how) == QLatin1String("page");
    if (byPage) {
        auto* selector = w.child<QComboBox>(component::ComboBox1);
        selector->setCurrentIndex(1);
        emit selector->activated(1);
    } else {
        w.click(component::Image51);
    }
    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::SavePageCard); }, 5000));
    EXPECT_EQ(w.child<QLabel>(component::MessageLabel)->text(), SavePageQuestion::Question);
    EXPECT_EQ(w.form().state().CurrentPageFileName, QStringLiteral("index")) << "not yet switched";
    w.click(c.save ? component::Image43 : component::Label11);
    EXPECT_FALSE(w.shown(component::Panel7));
    EXPECT_EQ(w.pageFile("index").contains(QStringLiteral("Unsaved")), c.save);
    EXPECT_FALSE(w.form().state().PendingPageSwitch);
    if (byPage) {
        EXPECT_EQ(w.form().state().CurrentPageFileName, QStringLiteral("about"));
        EXPECT_TRUE(w.waitForEditingCopy());
        EXPECT_TRUE(w.editingCopy().contains(QStringLiteral("About the bakery")));
        EXPECT_FALSE(w.form().state().PageModified);
    } else {
        EXPECT_EQ(w.form().screenMode(), PageListScreen) << "answering does not return";
    }
}

INSTANTIATE_TEST_SUITE_P(PageAndTab, SavePageQuestionOnLeaving,
                         ::testing::Values(LeaveCase{"page", true}, LeaveCase{"page", false},
                                           LeaveCase{"tab", true}, LeaveCase{"tab", false}));

// Closing the window with unsaved changes asks: Save, Don't Save, or the close button,
// which keeps the window open.
struct CloseCase {
    QString answer; // the control clicked
    bool closes;
    bool saved;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << "click " << c.answer.toStdString();
}

class SavePageQuestionOnClosing : public ::testing::TestWithParam<CloseCase> {};

TEST_P(SavePageQuestionOnClosing, AnswersDecideWhetherTheWindowClosesAndWhatIsSaved) {
    const CloseCase c = GetParam();
    EditorWindow w;
    ASSERT_TRUE(generator::WriteRegionToEditingCopy(w.form().state(), w.folders(), 1,
                                                    QStringLiteral("<p>Kept</p>")));
    EXPECT_FALSE(w.form().close());
    ASSERT_TRUE(w.shown(component::SavePageCard));
    EXPECT_EQ(w.child<QLabel>(component::Label11)->text(), QStringLiteral("Don't Save"));
    w.click(c.answer);
    EXPECT_EQ(!w.form().isVisible(), c.closes);
    EXPECT_EQ(w.pageFile("index").contains(QStringLiteral("Kept")), c.saved);
    if (!c.closes) {
        EXPECT_FALSE(w.shown(component::Panel7));
        EXPECT_TRUE(w.form().state().PageModified);
    }
}

INSTANTIATE_TEST_SUITE_P(SaveDontSaveCancel, SavePageQuestionOnClosing,
                         ::testing::Values(CloseCase{component::Image43, true, true},
                                           CloseCase{component::Label11, true, false},
                                           CloseCase{component::Image45, false, false}));

TEST(SavePageQuestionOnClosing, NoChangesCloseWithoutAQuestion) {
    EditorWindow w;
    EXPECT_TRUE(w.form().close());
}

// A crash or a kill costs no more than the last few seconds of typing: the next start offers
// the page's unsaved changes back, with the region that was open as its autosave kept it. OK
// restores them unsaved, "No" drops them, the close button leaves the question for the next
// start.
struct KeptCase {
    QString answer; // the control clicked
    bool restored;
    bool askedAgain;
};
void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << "click " << c.answer.toStdString();
}

class KeptChangesAfterAKill : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptChangesAfterAKill, TheNextStartOffersThemBack) {
    const KeptCase c = GetParam();
    EditorWindow w;
    ModalAnswers answers;
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    w.regionEditor()->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral(" and goodbye"));
    ASSERT_TRUE(w.confirmRegion());
    // The region open at the kill comes back as it was at its last autosave.
    ASSERT_TRUE(w.clickRegionAt(QPoint(100, 20)));
    EXPECT_EQ(w.regionEditor()->keepTimer()->interval(), 3000);
    EXPECT_TRUE(w.regionEditor()->keepTimer()->isActive());
    w.regionEditor()->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral(" typed"));
    w.regionEditor()->KeepContent(); // as its timer does every few seconds
    QTest::keyClicks(w.regionEditor()->editor(), QStringLiteral(" lost"));
    w.restartAfterKill();

    ASSERT_TRUE(WaitUntil([&] { return w.shown(component::KeptChangesCard); }, 5000));
    EXPECT_EQ(w.child<QLabel>(component::MessageLabel)->text(),
              QStringLiteral("Your unsaved changes to the page 'index' were kept. Restore them?"));
    EXPECT_EQ(w.child<QLabel>(component::Label11)->text(), QStringLiteral("No"));
    w.click(c.answer);
    EXPECT_FALSE(w.shown(component::Panel7));
    EXPECT_FALSE(w.pageFile("index").contains(QStringLiteral("goodbye")));
    if (c.restored) {
        EXPECT_EQ(w.form().screenMode(), EditorScreen);
        ASSERT_TRUE(w.waitForEditingCopy());
        EXPECT_TRUE(w.form().state().PageModified);
        EXPECT_EQ(w.form().state().CurrentPageFileName, QStringLiteral("index"));
        const QString shown = w.shownText();
        EXPECT_TRUE(shown.contains(QStringLiteral("About us and goodbye typed")))
            << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("lost")));
        w.click(component::Image35);
        EXPECT_TRUE(w.pageFile("index").contains(QStringLiteral("About us and goodbye typed")));
    } else {
        EXPECT_EQ(w.form().screenMode(), PageListScreen);
    }
    w.restartAfterKill();
    QTest::qWait(300);
    EXPECT_EQ(w.shown(component::KeptChangesCard), c.askedAgain);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(YesNoClose, KeptChangesAfterAKill,
                         ::testing::Values(KeptCase{component::Image43, true, false},
                                           KeptCase{component::Label11, false, false},
                                           KeptCase{component::Image45, false, true}));

} // namespace
