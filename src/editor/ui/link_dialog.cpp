#include "editor/ui/link_dialog.h"

#include "editor/link_editing.h"
#include "editor/ui/editor_dialog_card.h"
#include "editor/ui/rich_text_edit.h"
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
LinkKind kindOf(LinkField field) {
    switch (field) {
    case LinkField::Address:
        return LinkKind::ExternalLink;
    case LinkField::Email:
        return LinkKind::EmailAddress;
    case LinkField::PageBox:
        break;
    }
    return LinkKind::PageInThisSite;
}

} // namespace

LinkDialog::LinkDialog(Shell& shell, RichTextEdit& editor, RichTextStyleSheet& sheet,
                       EditorHyperLinks& links)
    : QObject(&editor), shell_(shell), editor_(editor), sheet_(sheet), links_(links),
      panel_(MakeEditorDialogCard(shell.overlay(), QStringLiteral("Panel25"),
                                  QStringLiteral("Choose A Link"), CardSize,
                                  QStringLiteral("Image111"), QStringLiteral("Label120"))) {
    buildFields();
    unlink_ = panel_->addLink(QStringLiteral("Unlink"), QStringLiteral("Label121"));
    connect(panel_, &DialogCard::confirmed, this, &LinkDialog::confirm);
    connect(panel_, &DialogCard::cancelled, this, &LinkDialog::cancel);
    connect(panel_, &DialogCard::linkClicked, this, &LinkDialog::unlink);
}

void LinkDialog::buildFields() {
    QWidget* on = panel_->fields();
    kinds_ = new QButtonGroup(this);
    int top = 58;
    auto option = [&](const QString& caption, LinkKind kind) {
        auto* button = new QRadioButton(caption, on);
        button->move(OptionLeft, top);
        button->adjustSize();
        kinds_->addButton(button, int(kind));
        top += 24;
        return button;
    };
    auto place = [&](QWidget* field, const QString& name, const QString& accessibleName) {
        field->setObjectName(name);
        field->setAccessibleName(accessibleName);
        field->setGeometry(FieldLeft, top, FieldWidth, FieldHeight);
        field->installEventFilter(this);
        top += FieldHeight + 14;
    };
    pageOption_ = option(QStringLiteral("Page in this site"), LinkKind::PageInThisSite);
    pageBox_ = new QComboBox(on);
    place(pageBox_, QStringLiteral("ComboBox3"), QStringLiteral("Page in this site"));
    addressOption_ = option(QStringLiteral("External link"), LinkKind::ExternalLink);
    address_ = new QLineEdit(on);
    address_->setPlaceholderText(QStringLiteral("www.example.com"));
    place(address_, QStringLiteral("Edit17"), QStringLiteral("External link"));
    emailOption_ = option(QStringLiteral("Email address"), LinkKind::EmailAddress);
    email_ = new QLineEdit(on);
    email_->setPlaceholderText(QStringLiteral("name@example.com"));
    place(email_, QStringLiteral("Edit18"), QStringLiteral("Email address"));
    newWindow_ = new QCheckBox(QStringLiteral("Open in new window"), on);
    newWindow_->setObjectName(QStringLiteral("CheckBox2"));
    newWindow_->move(OptionLeft, top);
    newWindow_->adjustSize();
    // Choosing an option hands the keyboard to its field.
    connect(kinds_, &QButtonGroup::idClicked, this,
            [this](int kind) { fieldOf(LinkKind(kind))->setFocus(); });
}

QWidget* LinkDialog::fieldOf(LinkKind kind) const {
    switch (kind) {
    case LinkKind::ExternalLink:
        return address_;
    case LinkKind::EmailAddress:
        return email_;
    case LinkKind::PageInThisSite:
        break;
    }
    return pageBox_;
}

bool LinkDialog::eventFilter(QObject* watched, QEvent* event) {
    // A field that is clicked or gets the keyboard selects its option.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (LinkKind kind :
             {LinkKind::PageInThisSite, LinkKind::ExternalLink, LinkKind::EmailAddress})
            if (watched == fieldOf(kind))
                kinds_->button(int(kind))->setChecked(true);
    }
    return QObject::eventFilter(watched, event);
}

void LinkDialog::fillPageBox() {
    pageBox_->clear();
    pageBox_->addItem(ChooseAPage);
    pageBox_->addItems(shell_.state().PageSelector);
}

void LinkDialog::OpenForSelection() {
    QTextCursor selection = editor_.textCursor();
    WidenToLinkItems(selection);
    editor_.setTextCursor(selection);
    editedLink_ = EditedLinkOf(selection, links_);
    forPicture_ = false;
    open();
}

void LinkDialog::OpenForClickedLink(int position, const QTextCharFormat& clicked) {
    // The whole link is selected, so OK and Unlink act on the link that was clicked.
    QTextCursor at = editor_.textCursor();
    at.setPosition(position);
    WidenToLinkItems(at);
    editor_.setTextCursor(at);
    editedLink_ = EditedLinkAt(clicked, links_);
    forPicture_ = false;
    open();
}

void LinkDialog::OpenForPicture() {
    editedLink_ = -1;
    forPicture_ = true;
    newWindow_->setChecked(false);
    open();
}

void LinkDialog::open() {
    fillPageBox();
    unlink_->setVisible(editedLink_ >= 0);
    LinkChoice shown;
    if (editedLink_ >= 0)
        shown = LinkChoiceOf(links_.At(editedLink_), shell_.state().PageSelector);
    else
        shown.newWindow = newWindow_->isChecked(); // a new link keeps the last tick
    show(shown);
    panel_->Open();
    fieldOf(shown.kind)->setFocus();
}

void LinkDialog::show(const LinkChoice& c) {
    kinds_->button(int(c.kind))->setChecked(true);
    const int page = c.page.isEmpty() ? -1 : pageBox_->findText(c.page, Qt::MatchExactly);
    pageBox_->setCurrentIndex(page < 0 ? 0 : page);
    address_->setText(c.address);
    email_->setText(c.email);
    newWindow_->setChecked(c.newWindow);
}

LinkChoice LinkDialog::choice() const {
    LinkChoice c;
    c.kind = LinkKind(kinds_->checkedId());
    c.page = pageBox_->currentIndex() > 0 ? pageBox_->currentText() : QString();
    c.address = address_->text();
    c.email = email_->text();
    c.newWindow = newWindow_->isChecked();
    return c;
}

void LinkDialog::confirm() {
    const LinkChoice c = choice();
    LinkField focus = LinkField::PageBox;
    if (const Result valid = ValidateLinkChoice(c, &focus); !valid) {
        shell_.ShowInformation(valid.message);
        fieldOf(kindOf(focus))->setFocus();
        return;
    }
    if (forPicture_) {
        close();
        emit pictureLinkChosen(LinkEntryOf(c));
        return;
    }
    const Result applied = ApplyLinkChoice(editor_.textCursor(), links_, sheet_, editedLink_, c);
    close();
    // Only a full link table refuses a valid choice.
    if (!applied)
        shell_.ShowInformation(applied.message);
}

void LinkDialog::unlink() {
    if (editedLink_ >= 0)
        Unlink(*editor_.document(), links_, sheet_, editedLink_);
    close();
}

void LinkDialog::cancel() {
    close();
    if (forPicture_)
        emit pictureLinkCancelled();
}

void LinkDialog::close() {
    panel_->Close();
    if (!forPicture_)
        editor_.setFocus();
}
