/*
 * Builds the card's three options and their fields once. Each Open* call first sets the editor's
 * selection, editedLink_ and forPicture_. open() then fills the page box, shows the edited link's
 * values or blank ones for a new link, and opens the card. confirm reads the fields back into a
 * LinkChoice and validates it. A valid choice is applied to the editor's selection, or, for a
 * picture, handed out through pictureLinkChosen. forPicture_ also decides whether closing gives
 * the keyboard back to the editor and whether Cancel is reported.
 */
#include "editor/ui/link_dialog.h"

#include "editor/link_editing.h"
#include "editor/ui/editor_dialog_card.h"
#include "editor/ui/rich_text_edit.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/shell.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace DialogCardLayout;

const QSize CardSize{440, 340};
constexpr int FieldWidth = 370;

const QString ChooseAPage = QStringLiteral("Choose A Page");

// The option whose field a validation message points at.
editor::LinkKind kindOf(editor::LinkField field) {
    // Only the address and email fields map to other options; the page box, and anything else,
    // points at the page option.
    switch (field) {
    case editor::LinkField::Address:
        return editor::LinkKind::ExternalLink;
    case editor::LinkField::Email:
        return editor::LinkKind::EmailAddress;
    case editor::LinkField::PageBox:
        break;
    }
    return editor::LinkKind::PageInThisSite;
}

} // namespace

LinkDialog::LinkDialog(Shell& shell, RichTextEdit& editor, editor::RichTextStyleSheet& sheet,
                       editor::EditorHyperLinks& links)
    : QObject(&editor), shell_(shell), editor_(editor), sheet_(sheet), links_(links),
      panel_(MakeEditorDialogCard(shell.overlay(), component::Panel25,
                                  QStringLiteral("Choose A Link"), CardSize, component::Image111,
                                  component::Label120)) {
    buildFields();
    unlink_ = panel_->addLink(QStringLiteral("Unlink"), component::Label121);
    connect(panel_, &DialogCard::confirmed, this, &LinkDialog::confirm);
    connect(panel_, &DialogCard::cancelled, this, &LinkDialog::cancel);
    connect(panel_, &DialogCard::linkClicked, this, &LinkDialog::unlink);
}

void LinkDialog::buildFields() {
    QWidget* on = panel_->fields();
    kinds_ = new QButtonGroup(this);
    // Rows stack downward. Each option adds 24 and each field adds FieldHeight + 14, so the first
    // option sits at 58, its field at 82 and the next option at 96 + FieldHeight.
    int top = 58;
    auto option = [&](const QString& caption, editor::LinkKind kind) {
        auto* button = new QRadioButton(caption, on);
        button->move(OptionLeft, top);
        button->adjustSize();
        // Button ids are the LinkKind values, so checkedId() and button(int(kind)) convert
        // straight back and forth.
        kinds_->addButton(button, int(kind));
        top += 24;
        return button;
    };
    auto place = [&](QWidget* field, const QString& name, const QString& accessibleName) {
        field->setObjectName(name);
        field->setAccessibleName(accessibleName);
        field->setGeometry(FieldLeft, top, FieldWidth, FieldHeight);
        // The filter lets clicking or focusing a field check its option (see eventFilter).
        field->installEventFilter(this);
        top += FieldHeight + 14;
    };
    pageOption_ = option(QStringLiteral("Page in this site"), editor::LinkKind::PageInThisSite);
    pageBox_ = new QComboBox(on);
    place(pageBox_, component::ComboBox3, QStringLiteral("Page in this site"));
    addressOption_ = option(QStringLiteral("External link"), editor::LinkKind::ExternalLink);
    address_ = new QLineEdit(on);
    address_->setPlaceholderText(QStringLiteral("www.example.com"));
    place(address_, component::Edit17, QStringLiteral("External link"));
    emailOption_ = option(QStringLiteral("Email address"), editor::LinkKind::EmailAddress);
    email_ = new QLineEdit(on);
    email_->setPlaceholderText(QStringLiteral("name@example.com"));
    place(email_, component::Edit18, QStringLiteral("Email address"));
    newWindow_ = new QCheckBox(QStringLiteral("Open in new window"), on);
    newWindow_->setObjectName(component::CheckBox2);
    newWindow_->move(OptionLeft, top);
    newWindow_->adjustSize();
    // Choosing an option hands the keyboard to its field.
    connect(kinds_, &QButtonGroup::idClicked, this,
            [this](int kind) { fieldOf(editor::LinkKind(kind))->setFocus(); });
}

QWidget* LinkDialog::fieldOf(editor::LinkKind kind) const {
    switch (kind) {
    case editor::LinkKind::ExternalLink:
        return address_;
    case editor::LinkKind::EmailAddress:
        return email_;
    case editor::LinkKind::PageInThisSite:
        break;
    }
    return pageBox_;
}

bool LinkDialog::eventFilter(QObject* watched, QEvent* event) {
    // A field that is clicked or gets the keyboard selects its option.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (editor::LinkKind kind :
             {editor::LinkKind::PageInThisSite, editor::LinkKind::ExternalLink,
              editor::LinkKind::EmailAddress})
            if (watched == fieldOf(kind))
                kinds_->button(int(kind))->setChecked(true);
    }
    return QObject::eventFilter(watched, event);
}

void LinkDialog::fillPageBox() {
    pageBox_->clear();
    // Row 0 stands for no page, so the site's pages start at row 1. choice() treats row 0 as an
    // empty page.
    pageBox_->addItem(ChooseAPage);
    pageBox_->addItems(shell_.state().PageSelector);
}

void LinkDialog::OpenForSelection() {
    QTextCursor selection = editor_.textCursor();
    // Widening to whole link items lets an existing link be edited or replaced as a unit, not
    // split.
    editor::WidenToLinkItems(selection);
    editor_.setTextCursor(selection);
    editedLink_ = editor::EditedLinkOf(selection, links_);
    forPicture_ = false;
    open();
}

void LinkDialog::OpenForClickedLink(int position, const QTextCharFormat& clicked) {
    // The whole link is selected, so OK and Unlink act on the link that was clicked.
    QTextCursor at = editor_.textCursor();
    at.setPosition(position);
    editor::WidenToLinkItems(at);
    editor_.setTextCursor(at);
    editedLink_ = editor::EditedLinkAt(clicked, links_);
    forPicture_ = false;
    open();
}

void LinkDialog::OpenForPicture() {
    editedLink_ = -1;
    forPicture_ = true;
    // A picture's link always starts unticked: with editedLink_ at -1, open() copies this tick
    // into the blank choice.
    newWindow_->setChecked(false);
    open();
}

void LinkDialog::open() {
    fillPageBox();
    // Unlink is offered only when an existing link is being edited.
    unlink_->setVisible(editedLink_ >= 0);
    editor::LinkChoice shown;
    if (editedLink_ >= 0)
        shown = editor::LinkChoiceOf(links_.At(editedLink_), shell_.state().PageSelector);
    else
        shown.newWindow = newWindow_->isChecked(); // a new link keeps the last tick
    show(shown);
    panel_->Open();
    // Focus comes after show(), so the FocusIn reaching eventFilter checks the same option show()
    // already checked.
    fieldOf(shown.kind)->setFocus();
}

void LinkDialog::show(const editor::LinkChoice& c) {
    kinds_->button(int(c.kind))->setChecked(true);
    // An empty page, or a name no longer among the site's pages, falls back to row 0.
    const int page = c.page.isEmpty() ? -1 : pageBox_->findText(c.page, Qt::MatchExactly);
    pageBox_->setCurrentIndex(page < 0 ? 0 : page);
    address_->setText(c.address);
    email_->setText(c.email);
    newWindow_->setChecked(c.newWindow);
}

editor::LinkChoice LinkDialog::choice() const {
    editor::LinkChoice c;
    c.kind = editor::LinkKind(kinds_->checkedId());
    c.page = pageBox_->currentIndex() > 0 ? pageBox_->currentText() : QString();
    c.address = address_->text();
    c.email = email_->text();
    c.newWindow = newWindow_->isChecked();
    return c;
}

void LinkDialog::confirm() {
    const editor::LinkChoice c = choice();
    // ValidateLinkChoice may change focus through the pointer to the failing field. On failure the
    // card stays open with that field focused.
    editor::LinkField focus = editor::LinkField::PageBox;
    if (const site::Result valid = editor::ValidateLinkChoice(c, &focus); !valid) {
        shell_.ShowInformation(valid.message);
        fieldOf(kindOf(focus))->setFocus();
        return;
    }
    if (forPicture_) {
        close();
        emit pictureLinkChosen(editor::LinkEntryOf(c));
        return;
    }
    const site::Result applied =
        editor::ApplyLinkChoice(editor_.textCursor(), links_, sheet_, editedLink_, c);
    close();
    // Only a full link table refuses a valid choice.
    if (!applied)
        shell_.ShowInformation(applied.message);
}

void LinkDialog::unlink() {
    // A new link (-1) has nothing to take off; Unlink then just closes.
    if (editedLink_ >= 0)
        editor::Unlink(*editor_.document(), links_, sheet_, editedLink_);
    close();
}

void LinkDialog::cancel() {
    close();
    // Only the picture dialog needs to hear of Cancel, so it can untick its hyperlink box.
    if (forPicture_)
        emit pictureLinkCancelled();
}

void LinkDialog::close() {
    panel_->Close();
    // For a picture the keyboard stays with the picture dialog underneath, which sets its own
    // focus on the two signals.
    if (!forPicture_)
        editor_.setFocus();
}
