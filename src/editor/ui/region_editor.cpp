#include "editor/ui/region_editor.h"

#include "editor/link_editing.h"
#include "editor/region_editing.h"
#include "editor/ui/fitted_pictures.h"
#include "editor/ui/link_dialog.h"
#include "editor/ui/pasted_picture_question.h"
#include "editor/ui/picture_dialog.h"
#include "editor/ui/region_toolbar.h"
#include "editor/ui/rich_text_edit.h"
#include "editor/ui/spelling_language_box.h"
#include "editor/ui/spelling_marks.h"
#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/overlay.h"
#include "ui/shell.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
constexpr QSize FrameSize{700, 516};
// The toolbar and the text fill the frame less a margin and the button row at the bottom.
constexpr int Margin = 15;
constexpr int ButtonRow = 80;
constexpr int ToolbarHeight = 40;
constexpr int ToolbarGap = 6;
constexpr int CloseButtonRoom = 38;
// Past the mode link's longer caption ("WYSIWYG Mode").
constexpr int LanguageBoxLeft = 170;

// A crash or a kill loses at most the typing of this long.
constexpr int KeepIntervalMs = 3000;

const QString HtmlModeCaption = QStringLiteral("HTML Mode");
const QString WysiwygModeCaption = QStringLiteral("WYSIWYG Mode");
} // namespace

RegionEditor::RegionEditor(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      frame_(new DialogCard(shell.overlay(), component::Image107, FrameSize, CloseMeaning::Ask)),
      discardQuestion_(new DialogCard(shell.overlay(), component::DiscardRegionCard,
                                      QuestionCardSize, CloseMeaning::Stay,
                                      QStringLiteral("Keep Editing?"))),
      editor_(new RichTextEdit), memo_(new QPlainTextEdit),
      modeLink_(new QLabel(HtmlModeCaption, frame_)) {
    // Made in reading order, which is the order Tab takes: toolbar, text, mode link.
    toolbar_ = new RegionToolbar(shell, *editor_, sheet_, frame_);
    toolbar_->move(Margin, Margin);
    // It ends before the card's close button.
    toolbar_->resize(FrameSize.width() - 2 * Margin - CloseButtonRoom, ToolbarHeight);
    editor_->setParent(frame_);
    memo_->setParent(frame_);
    modeLink_->raise();
    const int textTop = Margin + ToolbarHeight + ToolbarGap;
    editor_->setGeometry(Margin, textTop, FrameSize.width() - 2 * Margin,
                         FrameSize.height() - ButtonRow - ToolbarHeight - ToolbarGap);
    // The HTML covers toolbar and text.
    const QRect fields(Margin, Margin, FrameSize.width() - 2 * Margin,
                       FrameSize.height() - ButtonRow);
    editor_->setAccessibleName(QStringLiteral("Region text"));
    memo_->setObjectName(component::Memo3);
    memo_->setAccessibleName(QStringLiteral("Region HTML"));
    memo_->setGeometry(fields);
    memo_->raise();
    memo_->hide();
    modeLink_->setObjectName(component::Label160);
    modeLink_->setCursor(Qt::PointingHandCursor);
    modeLink_->setStyleSheet(QStringLiteral("color: #1F5BD6; text-decoration: underline;"));
    modeLink_->move(Margin + 12, FrameSize.height() - ButtonRow / 2 - 8);
    modeLink_->installEventFilter(this);
    MakeAccessibleControl(modeLink_);
    connect(frame_, &DialogCard::confirmed, this, &RegionEditor::confirm);
    connect(frame_, &DialogCard::cancelled, this, [this] {
        closed();
        emit cancelled();
    });
    connect(frame_, &DialogCard::closeAsked, this, &RegionEditor::AskToClose);
    // OK and Escape keep editing; only the link drops what was typed.
    discardQuestion_->setMessage(QStringLiteral(
        "You have changed this part of the page. Keep editing it, or discard the changes?"));
    discardQuestion_->setCancelCaption(QStringLiteral("Discard Changes"));
    connect(discardQuestion_, &DialogCard::confirmed, discardQuestion_, &DialogCard::Close);
    connect(discardQuestion_, &DialogCard::cancelled, this, &RegionEditor::discard);
    // The dialogs lie on the overlay too, above the editor.
    linkDialog_ = new LinkDialog(shell, *editor_, sheet_, links_);
    pictureDialog_ = new PictureDialog(shell, *editor_, links_, *linkDialog_);
    connect(toolbar_, &RegionToolbar::addLinkClicked, linkDialog_, &LinkDialog::OpenForSelection);
    connect(toolbar_, &RegionToolbar::addImageClicked, pictureDialog_, &PictureDialog::Open);
    connect(editor_, &RichTextEdit::linkClicked, linkDialog_, &LinkDialog::OpenForClickedLink);
    SpellingMarks* marks = AttachSiteSpellingMarks(*editor_, shell);
    languageBox_ = new SpellingLanguageBox(
        shell, [marks] { marks->MarkVisibleWords(); }, frame_);
    new PastedPictureQuestion(shell, *editor_);
    fittedPictures_ = new FittedPictures(editor_->document());
    keepTimer_.setInterval(KeepIntervalMs);
    connect(&keepTimer_, &QTimer::timeout, this, &RegionEditor::KeepContent);
    const auto changed = [this] { changedSinceKeep_ = changedSinceOpen_ = true; };
    connect(editor_->document(), &QTextDocument::contentsChanged, this, changed);
    connect(memo_, &QPlainTextEdit::textChanged, this, changed);
    // A link's target changes in the link table, not in the text.
    connect(linkDialog_->card(), &DialogCard::confirmed, this, changed);
    connect(linkDialog_->card(), &DialogCard::linkClicked, this, changed);
}

// Right of the mode link, on the button row; filled afresh, as the site may have changed.
void RegionEditor::placeLanguageBox() {
    languageBox_->Fill();
    languageBox_->move(LanguageBoxLeft,
                       FrameSize.height() - ButtonRow / 2 - languageBox_->height() / 2);
}

bool RegionEditor::isOpen() const {
    return frame_->isOpen();
}

bool RegionEditor::htmlMode() const {
    return memo_->isVisibleTo(frame_);
}

void RegionEditor::Open(int n) {
    region_ = n;
    links_.Clear();
    pictures_.clear();
    fittedPictures_->Forget();
    editor::OpenRegion(shell_.state(), shell_.folders(), n, *editor_->document());
    editor::AdoptImportedLinks(*editor_->document(), links_);
    sheet_.RemoveUnusedStyles(*editor_->document());
    sheet_.AddStylesOf(*editor_->document());
    memo_->clear();
    memo_->hide();
    editor_->show();
    toolbar_->show();
    modeLink_->setText(HtmlModeCaption);
    modeLink_->adjustSize();
    placeLanguageBox();
    frame_->Open();
    // The region is read from its beginning.
    editor_->moveCursor(QTextCursor::Start);
    toolbar_->RegionOpened();
    editor_->setFocus();
    changedSinceKeep_ = changedSinceOpen_ = false;
    keepTimer_.start();
}

void RegionEditor::AskToClose() {
    if (!changedSinceOpen_) {
        frame_->CancelLinkClicked();
        return;
    }
    discardQuestion_->Open();
}

void RegionEditor::discard() {
    frame_->CancelLinkClicked();
}

bool RegionEditor::TakeIntoPage() {
    if (!isOpen())
        return true;
    // The dialogs and the question over the editor go first, unanswered.
    while (DialogCard* above = shell_.overlay().topCard()) {
        if (above == frame_)
            break;
        above->Close();
    }
    return confirm();
}

QString RegionEditor::currentHtml() {
    // HTML mode stores the text as it stands, untrimmed.
    return htmlMode() ? memo_->toPlainText()
                      : editor::ExportEditorHtml(*editor_->document(), shell_.folders(),
                                                 links_.ExportOptions(), &pictures_);
}

void RegionEditor::KeepContent() {
    if (!changedSinceKeep_ || !keepTimer_.isActive())
        return;
    changedSinceKeep_ = false;
    generator::KeepOpenRegion(shell_.folders(), region_, currentHtml());
}

void RegionEditor::closed() {
    keepTimer_.stop();
    generator::ForgetOpenRegion(shell_.folders());
}

void RegionEditor::SwitchMode() {
    const bool toHtml = !htmlMode();
    changedSinceOpen_ = true;
    memo_->setVisible(toHtml);
    editor_->setVisible(!toHtml);
    toolbar_->setVisible(!toHtml);
    modeLink_->setText(toHtml ? WysiwygModeCaption : HtmlModeCaption);
    modeLink_->adjustSize();
    if (toHtml) {
        memo_->setPlainText(editor::HtmlModeText(*editor_->document(), shell_.folders(),
                                                 links_.ExportOptions(), &pictures_));
        memo_->setFocus();
    } else {
        // The text holds every link with its target: the table starts afresh from it.
        editor::ImportRegionHtml(*editor_->document(), memo_->toPlainText(), shell_.folders());
        links_.Clear();
        editor::AdoptImportedLinks(*editor_->document(), links_);
        editor_->setFocus();
    }
}

bool RegionEditor::confirm() {
    const site::Result saved = generator::WriteRegionToEditingCopy(shell_.state(), shell_.folders(),
                                                                   region_, currentHtml());
    if (!saved) {
        // The editor stays open so nothing typed is lost.
        shell_.ShowError(saved.message);
        return false;
    }
    closed();
    frame_->Close();
    emit written();
    return true;
}

bool RegionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modeLink_ && IsLeftClickInside(watched, event))
        SwitchMode();
    return QObject::eventFilter(watched, event);
}
