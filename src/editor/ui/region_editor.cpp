#include "editor/ui/region_editor.h"

#include "editor/region_editing.h"
#include "editor/ui/link_dialog.h"
#include "editor/ui/picture_dialog.h"
#include "editor/ui/region_toolbar.h"
#include "editor/ui/rich_text_edit.h"
#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "ui/accessible_controls.h"
#include "ui/click_event.h"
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

// A crash or a kill loses at most the typing of this long.
constexpr int KeepIntervalMs = 3000;

const QString HtmlModeCaption = QStringLiteral("HTML Mode");
const QString WysiwygModeCaption = QStringLiteral("WYSIWYG Mode");
} // namespace

RegionEditor::RegionEditor(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell), frame_(new QWidget),
      editor_(new RichTextEdit), memo_(new QPlainTextEdit),
      modeLink_(new QLabel(HtmlModeCaption, frame_)) {
    frame_->setObjectName(QStringLiteral("Image107"));
    frame_->setAttribute(Qt::WA_StyledBackground);
    frame_->setStyleSheet(QStringLiteral(
        "#Image107 { background: white; border: 1px solid #C9D1DE; border-radius: 6px; }"));
    frame_->resize(FrameSize);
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
    memo_->setObjectName(QStringLiteral("Memo3"));
    memo_->setAccessibleName(QStringLiteral("Region HTML"));
    memo_->setGeometry(fields);
    memo_->raise();
    memo_->hide();
    modeLink_->setObjectName(QStringLiteral("Label160"));
    modeLink_->setCursor(Qt::PointingHandCursor);
    modeLink_->setStyleSheet(QStringLiteral("color: #1F5BD6; text-decoration: underline;"));
    modeLink_->move(Margin + 12, FrameSize.height() - ButtonRow / 2 - 8);
    modeLink_->installEventFilter(this);
    MakeAccessibleControl(modeLink_);
    shell.AddDialogCard(frame_);
    // The dialogs lie on the overlay too, above the editor.
    QWidget* overlay = frame_->parentWidget();
    linkDialog_ = new LinkDialog(shell, overlay, *editor_, sheet_, links_);
    pictureDialog_ = new PictureDialog(shell, overlay, *editor_, links_, *linkDialog_);
    connect(toolbar_, &RegionToolbar::addLinkClicked, linkDialog_, &LinkDialog::OpenForSelection);
    connect(toolbar_, &RegionToolbar::addImageClicked, pictureDialog_, &PictureDialog::Open);
    connect(editor_, &RichTextEdit::linkClicked, linkDialog_, &LinkDialog::OpenForClickedLink);
    keepTimer_.setInterval(KeepIntervalMs);
    connect(&keepTimer_, &QTimer::timeout, this, &RegionEditor::KeepContent);
    connect(editor_->document(), &QTextDocument::contentsChanged, this,
            [this] { changedSinceKeep_ = true; });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] { changedSinceKeep_ = true; });
}

bool RegionEditor::htmlMode() const {
    return memo_->isVisibleTo(frame_);
}

void RegionEditor::Open(int n) {
    region_ = n;
    links_.Clear();
    pictures_.clear();
    OpenRegion(shell_.state(), shell_.folders(), n, *editor_->document());
    editor_->document()->clearUndoRedoStacks();
    sheet_.RemoveUnusedStyles(*editor_->document());
    sheet_.AddStylesOf(*editor_->document());
    memo_->clear();
    memo_->hide();
    editor_->show();
    toolbar_->show();
    modeLink_->setText(HtmlModeCaption);
    modeLink_->adjustSize();
    DialogActions actions;
    actions.confirmed = [this] { confirm(); };
    actions.cancelled = [this] {
        closed();
        emit cancelled();
    };
    shell_.ShowDialogCard(frame_, std::move(actions));
    editor_->moveCursor(QTextCursor::End);
    toolbar_->RegionOpened();
    editor_->setFocus();
    changedSinceKeep_ = false;
    keepTimer_.start();
}

QString RegionEditor::currentHtml() {
    // HTML mode stores the text as it stands, untrimmed.
    return htmlMode() ? memo_->toPlainText()
                      : ExportEditorHtml(*editor_->document(), shell_.folders(),
                                         links_.ExportOptions(), &pictures_);
}

void RegionEditor::KeepContent() {
    if (!changedSinceKeep_ || !keepTimer_.isActive())
        return;
    changedSinceKeep_ = false;
    KeepOpenRegion(shell_.folders(), region_, currentHtml());
}

void RegionEditor::closed() {
    keepTimer_.stop();
    ForgetOpenRegion(shell_.folders());
}

void RegionEditor::SwitchMode() {
    const bool toHtml = !htmlMode();
    memo_->setVisible(toHtml);
    editor_->setVisible(!toHtml);
    toolbar_->setVisible(!toHtml);
    modeLink_->setText(toHtml ? WysiwygModeCaption : HtmlModeCaption);
    modeLink_->adjustSize();
    if (toHtml) {
        memo_->setPlainText(HtmlModeText(*editor_->document(), shell_.folders(),
                                         links_.ExportOptions(), &pictures_));
        memo_->setFocus();
    } else {
        ImportRegionHtml(*editor_->document(), memo_->toPlainText(), shell_.folders());
        editor_->setFocus();
    }
}

void RegionEditor::confirm() {
    const Result saved =
        WriteRegionToEditingCopy(shell_.state(), shell_.folders(), region_, currentHtml());
    if (!saved) {
        // The editor stays open so nothing typed is lost.
        shell_.ShowError(saved.message);
        return;
    }
    closed();
    shell_.HideOverlay();
    emit written();
}

bool RegionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modeLink_ && IsLeftClickInside(watched, event))
        SwitchMode();
    return QObject::eventFilter(watched, event);
}
