/*
 * Builds the start screen's controls on a panel it does not own and turns their input into two
 * signals. The two radio buttons switch one text box between a site name and an e-mail address
 * through enterMode, which relabels the caption, shows the forgotten-password link only for an
 * existing site, and empties the box. An event filter on the box, the link and the optional next
 * button turns Enter and left clicks into nextRequested and passwordMailRequested. AskSitePassword
 * is a separate modal prompt returning an empty string when cancelled.
 */
#include "service/ui/start_panel.h"

#include "ui/accessible_controls.h"
#include "ui/click_event.h"
#include "ui/component_names.h"
#include "ui/password_echo.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// No layout manages these labels: adjustSize fits each to its text, and the caller places it with
// move.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QString& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->adjustSize();
    return label;
}

} // namespace

StartPanel::StartPanel(QWidget* panel, QWidget* nextButton)
    : QObject(panel), panel_(panel), nextButton_(nextButton) {
    newSite_ = new QRadioButton(QStringLiteral("New Site"), panel);
    newSite_->setObjectName(component::RadioButton8);
    existingSite_ = new QRadioButton(QStringLiteral("Existing Site"), panel);
    existingSite_->setObjectName(component::RadioButton9);
    for (QRadioButton* choice : {newSite_, existingSite_}) {
        choice->setStyleSheet(QStringLiteral("QRadioButton { font-size: 14px; color: #1F2937; }"));
        choice->adjustSize();
    }
    newSite_->move(0, 0);
    existingSite_->move(130, 0);
    // Checked before the toggled connections below exist, so this first choice does not run
    // enterMode.
    newSite_->setChecked(true);

    caption_ = MakeLabel(panel, component::Label1, QStringLiteral("Site's Name"),
                         QStringLiteral("font-size: 13px; font-weight: bold; color: #1F2937;"));
    caption_->move(0, 48);
    edit1_ = new QLineEdit(panel);
    edit1_->setObjectName(component::Edit1);
    edit1_->setGeometry(0, 72, 330, 34);
    edit1_->setStyleSheet(
        QStringLiteral("QLineEdit { font-size: 15px; padding: 4px 8px; border: 1px solid "
                       "#D8DEE8; border-radius: 4px; background: white; }"
                       "QLineEdit:focus { border-color: #2F6FED; }"));
    edit1_->installEventFilter(this);
    error_ = MakeLabel(panel, component::Label2, QStringLiteral("Invalid Name:"),
                       QStringLiteral("color: #E0444A; font-size: 13px;"));
    // Placed 12 px past the box's right edge: the box spans x 0 to 329, so the error starts at x
    // 341, level with the box's text.
    error_->move(edit1_->geometry().right() + 12, 80);
    error_->hide();
    forgotPassword_ = MakeLabel(
        panel, component::Label131, QStringLiteral("I forgot my password. Email it to me."),
        QStringLiteral("color: #2F6FED; text-decoration: underline; font-size: 12px;"));
    forgotPassword_->move(0, 116);
    forgotPassword_->setCursor(Qt::PointingHandCursor);
    forgotPassword_->installEventFilter(this);
    // Hidden in New Site mode; enterMode shows it only for Existing Site.
    forgotPassword_->hide();
    MakeAccessibleControl(forgotPassword_, QAccessible::Link);
    // The box is named by its caption, whichever the mode.
    caption_->setBuddy(edit1_);
    QWidget::setTabOrder(newSite_, existingSite_);
    QWidget::setTabOrder(existingSite_, edit1_);
    QWidget::setTabOrder(edit1_, forgotPassword_);
    // nextButton may be null; the panel then has no next button to watch, and the tab chain ends
    // at the link.
    if (nextButton_) {
        nextButton_->installEventFilter(this);
        QWidget::setTabOrder(forgotPassword_, nextButton_);
    }

    // Toggled, not clicked: assistive technology toggles a choice without a click.
    connect(newSite_, &QRadioButton::toggled, this, [this](bool on) {
        // toggled fires for the button losing its check too; acting only on the one turned on runs
        // enterMode once per switch.
        if (on)
            ChooseNewSite();
    });
    connect(existingSite_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseExistingSite();
    });
}

void StartPanel::ChooseNewSite() {
    newSite_->setChecked(true);
    enterMode(Mode::NewSite);
}

void StartPanel::ChooseExistingSite() {
    existingSite_->setChecked(true);
    enterMode(Mode::ExistingSite);
}

void StartPanel::enterMode(Mode mode) {
    // Choosing the mode that is already chosen keeps what was typed.
    if (mode == mode_)
        return;
    mode_ = mode;
    const bool existing = mode == Mode::ExistingSite;
    caption_->setText(existing ? QStringLiteral("Email Address") : QStringLiteral("Site's Name"));
    caption_->adjustSize();
    forgotPassword_->setVisible(existing);
    error_->hide();
    // The box holds a name in one mode and an e-mail address in the other, so the text is dropped
    // on each switch.
    edit1_->clear();
    edit1_->setFocus();
}

QString StartPanel::typedText() const {
    return edit1_->text();
}

void StartPanel::ShowInlineError(const QString& message) {
    error_->setText(message);
    error_->adjustSize();
    error_->show();
}

void StartPanel::HideInlineError() {
    error_->hide();
}

bool StartPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Both presses and releases of the box are looked at; everything else falls through to the
    // click test.
    if (watched == edit1_ && keyEvent) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only an Enter pressed in the box counts: the release of the Enter that closed the
        // password prompt also lands here.
        if (enter && event->type() == QEvent::KeyPress)
            enterPressed_ = true;
        else if (enter && !key->isAutoRepeat() && enterPressed_) {
            // Example: Enter in the password prompt presses inside the dialog, and only the
            // release reaches the box after it closes; enterPressed_ is still false, so no second
            // login starts.
            enterPressed_ = false;
            emit nextRequested();
        }
    } else if (IsLeftClickInside(watched, event)) {
        if (watched == nextButton_)
            emit nextRequested();
        else if (watched == forgotPassword_)
            emit passwordMailRequested();
    }
    // Always the base result: no event is consumed, so the box still sees its keys and the clicked
    // widgets their clicks.
    return QObject::eventFilter(watched, event);
}

QString AskSitePassword(QWidget* parent) {
    QInputDialog box(parent);
    box.setObjectName(component::SiteLoginBox);
    box.setWindowTitle(QStringLiteral("Site Login"));
    box.setLabelText(QStringLiteral("Please Enter Your Password"));
    box.setTextValue(QString());
    box.setTextEchoMode(QLineEdit::Password);
    // The dialog's own line edit, where one is found, also has its echo turned to asterisks.
    if (auto* field = box.findChild<QLineEdit*>())
        MaskWithAsterisks(field);
    // Cancel or closing the dialog returns an empty string, the same as a blank entry to the
    // caller.
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}
