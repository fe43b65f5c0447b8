/*
 * The shell's account screen: a scrolling column of captioned rows built once in the constructor,
 * filled from the open site's account on entry or Reset, and read back by typedForm when saving.
 * Save checks the password, its confirmation and the short name on the window thread, applies the
 * form to the shell's state, then runs AccountSaveRun on a copy in the worker; the finishing
 * callback copies the account back and reports the outcome. Which rows show depends on the
 * account's HostingPackage, so showRowsOfTier restacks them on construction and on each entry.
 */
#include "service/ui/account_settings_screen.h"

#include "publish/missing_password.h"
#include "service/password_strength.h"
#include "service/site_address.h"
#include "ui/component_names.h"
#include "ui/form_parts.h"
#include "ui/outcome_message.h"
#include "ui/password_echo.h"
#include "ui/shell_palette.h"
#include "ui/worker_runner.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// The rows scroll below the heading.
constexpr int ScrollLeft = 24;
// Leaves the heading at y 16 and the subtitle at y 48 above the scroll box.
constexpr int ScrollTop = 80;
constexpr int CaptionWidth = 130;
constexpr int BoxLeft = 140;
constexpr int BoxWidth = 300;
// Hints start here, so each row is HintLeft + HintWidth = 870 pixels wide unless placeSiteRowHints
// widens the site row.
constexpr int HintLeft = 470;
constexpr int HintWidth = 400;

// The account save's product: the account as the service left it, taken over by the window
// whatever the outcome (a failed save keeps the edited values in memory).
struct AccountSaveProduct {
    service::ServiceOutcome outcome;
    site::TAccount account;
};

// An exact text match: any other package, including an empty one, counts as neither tier, which
// hides both the site row and the FTP rows.
bool isTier(Shell& shell, const char* tier) {
    return shell.state().Account.HostingPackage == QLatin1String(tier);
}

// Fixing the width before adjustSize makes the label take the height its wrapped lines need.
QLabel* hintText(QWidget* parent, const QString& text) {
    QLabel* hint = MakeFormText(parent, {}, text, FormText::Hint);
    hint->setWordWrap(true);
    hint->setFixedWidth(HintWidth);
    hint->adjustSize();
    return hint;
}

} // namespace

AccountSettingsScreen::AccountSettingsScreen(Shell& shell)
    : QObject(shell.screenPanel(AccountScreen)), shell_(shell) {
    QWidget* panel = shell.screenPanel(AccountScreen);
    MakeFormText(panel, component::AccountHeading, QStringLiteral("My Account"), FormText::Heading)
        ->move(24, 16);
    MakeFormText(panel, component::AccountSubtitle,
                 QStringLiteral("to be able to build your site on another PC and build multiple "
                                "sites."),
                 FormText::Subtitle)
        ->move(24, 48);
    scroll_ = MakeFormScrollBox(panel, component::ScrollBox3);
    rows_ = scroll_->widget();
    // The rows lie on the frame's own white, not on the scroll box's grey.
    rows_->setAttribute(Qt::WA_StyledBackground);
    // The "#name" selector limits the white to the rows widget itself, so the boxes inside keep
    // their own style; the attribute above lets a plain QWidget paint a style-sheet background.
    rows_->setStyleSheet(QStringLiteral("#%1 { background: %2; }")
                             .arg(rows_->objectName(), ShellPalette::Card.name()));

    firstName_ = MakeFormEdit(rows_, component::Edit5, BoxWidth);
    addRow(QStringLiteral("First Name"), firstName_,
           QStringLiteral("Your first name as the webmaster of this site."));
    lastName_ = MakeFormEdit(rows_, component::Edit6, BoxWidth);
    addRow(QStringLiteral("Last Name"), lastName_,
           QStringLiteral("Your last name that will be kept for our records."));
    email_ = MakeFormEdit(rows_, component::Edit7, BoxWidth);
    addRow(QStringLiteral("Email"), email_,
           QStringLiteral("For login purposes only. Your email won't given to a third party."));

    password_ = MakeFormEdit(rows_, component::Edit8, BoxWidth);
    MaskWithAsterisks(password_);
    // This row is 16 pixels taller to hold the strength caption placed at y 38 beneath the hint.
    QWidget* passwordRow =
        addRow(QStringLiteral("Password"), password_,
               QStringLiteral("Great passwords use upper and lower case characters, numbers\n"
                              "and symbols like ! @ # $ % & * ? -"),
               RowHeight + 16);
    QLabel* strengthCaption = MakeFormText(passwordRow, component::PasswordStrengthCaption,
                                           QStringLiteral("Password Strength:"), FormText::Hint);
    strengthCaption->move(HintLeft, 38);
    strength_ =
        MakeFormText(passwordRow, component::PasswordStrength, QString(), FormText::Caption);
    // The rating text sits 6 pixels right of its caption's right edge.
    strength_->move(strengthCaption->geometry().right() + 6, 37);
    // The rating follows every keystroke and also every fill, since setText emits textChanged.
    connect(password_, &QLineEdit::textChanged, this, &AccountSettingsScreen::showPasswordStrength);

    confirm_ = MakeFormEdit(rows_, component::Edit9, BoxWidth);
    MaskWithAsterisks(confirm_);
    addRow(QStringLiteral("Confirm"), confirm_, {});

    // The edit, the domain label and the check box share one box, so addRow places them as a
    // single widget; placeSiteRowHints later sets its width.
    auto* siteBox = new QWidget(rows_);
    siteUrl_ = MakeFormEdit(siteBox, component::Edit10, 150);
    domain_ = MakeFormText(siteBox, component::SiteDomainLabel, QString(), FormText::Caption);
    domain_->move(156, 7);
    enable_ = new QCheckBox(QStringLiteral("Enable"), siteBox);
    enable_->setObjectName(component::CheckBox1);
    // Kept to show this row only for the "basic" tier and to place its hints.
    siteRow_ = addRow(QStringLiteral("Site Url"), siteBox, {});
    siteHint_ = hintText(siteRow_, QStringLiteral("Your site's live web address."));
    // "Publish your site for more options." with "Publish" as the link.
    publishLink_ = new LinkLabel(siteRow_, component::PublishLink, QStringLiteral("Publish"));
    publishText_ =
        MakeFormText(siteRow_, {}, QStringLiteral("your site for more options."), FormText::Hint);
    // Runs before the domain text is known; fill calls it again once the label has its width.
    placeSiteRowHints();
    connect(publishLink_, &LinkLabel::clicked, this, [this] { shell_.EnterScreen(PublishScreen); });

    ftpHost_ = MakeFormEdit(rows_, component::Edit14, BoxWidth);
    // These rows show only for the "gold" tier.
    ftpRows_ << addRow(QStringLiteral("FTP Host"), ftpHost_,
                       QStringLiteral("Also known as the ftp server. e.g. 'ftp.example.com'."));
    ftpUser_ = MakeFormEdit(rows_, component::Edit15, BoxWidth);
    ftpRows_ << addRow(QStringLiteral("FTP Username"), ftpUser_,
                       QStringLiteral("The username needed to connect to the server."));
    ftpPassword_ = MakeFormEdit(rows_, component::Edit16, BoxWidth);
    ftpRows_ << addRow(QStringLiteral("FTP Password"), ftpPassword_,
                       QStringLiteral("The ftp password used for authentication."));
    ftpPort_ = new QSpinBox(rows_);
    ftpPort_->setObjectName(component::SpinEdit1);
    ftpPort_->setRange(0, 65535);
    // A starting value only; fill overwrites it from the account.
    ftpPort_->setValue(25);
    ftpPort_->resize(100, 30);
    ftpRows_ << addRow(QStringLiteral("FTP Port"), ftpPort_,
                       QStringLiteral("The port used to connect to the server."));
    ftpPath_ = MakeFormEdit(rows_, component::Edit22, BoxWidth);
    ftpRows_ << addRow(QStringLiteral("FTP Path"), ftpPath_,
                       QStringLiteral("The folder on the server to upload your site to."));

    save_ = shell.MakeButton(rows_, component::Image61, 10, ImageButton::ReleaseTo::Normal);
    save_->setAccessibleName(QStringLiteral("Save"));
    save_->setToolTip(QStringLiteral("Save your account"));
    connect(save_, &ImageButton::clicked, this, &AccountSettingsScreen::Save);
    reset_ = new LinkLabel(rows_, component::AccountReset, QStringLiteral("Reset"));
    connect(reset_, &LinkLabel::clicked, this, &AccountSettingsScreen::Reset);

    // Enter in a box saves, as OK does on a dialog card.
    for (QLineEdit* box : rows_->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, this, &AccountSettingsScreen::Save);
    // Stacks the rows once so the screen has a layout before it is first entered.
    showRowsOfTier();
    shell.AddScreen(AccountScreen, this);
}

// Rows are numbered in building order, the first one getting 1, and that order is also the
// stacking order in showRowsOfTier; the box is moved into the row at x 140 and becomes the
// caption's buddy, and the row is returned so callers can add widgets to it.
QWidget* AccountSettingsScreen::addRow(const QString& caption, QWidget* box, const QString& hint,
                                       int height) {
    auto* row = new QWidget(rows_);
    row->setObjectName(component::AccountRow + QString::number(allRows_.size() + 1));
    row->resize(HintLeft + HintWidth, height);
    QLabel* captionLabel = MakeFormText(row, {}, caption, FormText::Caption);
    captionLabel->setGeometry(0, 6, CaptionWidth, captionLabel->height());
    box->setParent(row);
    box->move(BoxLeft, 0);
    captionLabel->setBuddy(box);
    if (!hint.isEmpty())
        hintText(row, hint)->move(HintLeft, 0);
    allRows_.append({row, height});
    return row;
}

// The box spans the panel minus 32 pixels of width and runs from y 80 to the bottom.
void AccountSettingsScreen::Layout() {
    const QWidget* panel = scroll_->parentWidget();
    scroll_->setGeometry(ScrollLeft, ScrollTop, panel->width() - 32, panel->height() - ScrollTop);
}

// The confirm mark is cleared and the form refilled before the password check, so the check sees
// the stored password rather than anything left typed from a previous visit.
void AccountSettingsScreen::Entered() {
    scrollToTop();
    SetFormEditRefused(confirm_, false);
    fill(service::AccountFormFromAccount(shell_.state().Account));
    // The tier may have changed since the last visit.
    showRowsOfTier();
    // A restored site's password box waits, marked, for the password it lacks.
    const bool missing = publish::AccountPasswordMissing(shell_.folders(), shell_.state().Account,
                                                         password_->text());
    SetFormEditRefused(password_, missing);
    if (missing)
        password_->setFocus();
}

// Discards whatever was typed; the refused marks on the boxes stay as they were.
void AccountSettingsScreen::Reset() {
    fill(service::AccountFormFromAccount(shell_.state().Account));
    scrollToTop();
}

void AccountSettingsScreen::scrollToTop() {
    scroll_->verticalScrollBar()->setValue(0);
}

void AccountSettingsScreen::fill(const service::AccountForm& form) {
    firstName_->setText(form.FirstName);
    lastName_->setText(form.LastName);
    email_->setText(form.Email);
    password_->setText(form.Password);
    confirm_->setText(form.Confirm);
    siteUrl_->setText(form.SiteUrl);
    enable_->setChecked(form.Enable);
    ftpHost_->setText(form.FtpHost);
    ftpUser_->setText(form.FtpUsername);
    ftpPassword_->setText(form.FtpPassword);
    ftpPort_->setValue(form.FtpPort);
    ftpPath_->setText(form.FtpPath);
    // E.g. a SiteDomain of "example.org" shows ".example.org"; its width changes, so the check box
    // and hints are placed again below.
    domain_->setText(QLatin1Char('.') + shell_.serviceConfig().SiteDomain);
    domain_->adjustSize();
    showPasswordStrength();
    placeSiteRowHints();
}

// E.g. the domain label at x 156 ending at 255 puts the check box at 267; a check box 70 wide
// makes the site box 337 wide, so the hints start at max(470, 140 + 337 + 16) = 493 and the row
// widens to 893.
void AccountSettingsScreen::placeSiteRowHints() {
    enable_->adjustSize();
    enable_->move(domain_->geometry().right() + 12, 5);
    QWidget* siteBox = enable_->parentWidget();
    siteBox->resize(enable_->geometry().right() + 1, 30);
    const int left = qMax(HintLeft, BoxLeft + siteBox->width() + 16);
    siteHint_->move(left, 0);
    publishLink_->move(left, 22);
    publishText_->move(publishLink_->geometry().right() + 5, 22);
    siteRow_->resize(left + HintWidth, siteRow_->height());
}

service::AccountForm AccountSettingsScreen::typedForm() const {
    service::AccountForm form;
    form.FirstName = firstName_->text();
    form.LastName = lastName_->text();
    form.Email = email_->text();
    form.Password = password_->text();
    form.Confirm = confirm_->text();
    form.SiteUrl = siteUrl_->text();
    form.Enable = enable_->isChecked();
    form.FtpHost = ftpHost_->text();
    form.FtpUsername = ftpUser_->text();
    form.FtpPassword = ftpPassword_->text();
    form.FtpPort = ftpPort_->value();
    form.FtpPath = ftpPath_->text();
    return form;
}

// The rows of the account's tier, stacked; Save and "Reset" 20 pixels below the last one.
void AccountSettingsScreen::showRowsOfTier() {
    // Hidden rows take no space: each shown row is placed at the running y, which then grows by
    // that row's height.
    const bool basic = isTier(shell_, "basic");
    const bool gold = isTier(shell_, "gold");
    int y = 0;
    for (const Row& row : allRows_) {
        const bool shown = row.holder == siteRow_          ? basic
                           : ftpRows_.contains(row.holder) ? gold
                                                           : true;
        row.holder->setVisible(shown);
        if (!shown)
            continue;
        row.holder->move(0, y);
        y += row.height;
    }
    save_->move(BoxLeft, y + 20);
    // Reset is centred vertically on Save, 20 pixels to its right.
    reset_->move(save_->geometry().right() + 20,
                 save_->y() + (save_->height() - reset_->height()) / 2);
    // The minimum height is what lets the scroll box reach the buttons.
    rows_->setMinimumHeight(save_->geometry().bottom() + 20);
}

void AccountSettingsScreen::showPasswordStrength() {
    const service::PasswordRating rating = service::PasswordStrength(password_->text());
    strength_->setText(rating.text);
    // The rating's colour goes in by name, e.g. "#ff0000", into the style sheet.
    strength_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px; font-weight: bold;").arg(rating.colour.name()));
    strength_->adjustSize();
}

// The checks run in order and each stops the save before anything changes; the shell's state is
// first touched by TakeAccountForm.
void AccountSettingsScreen::Save() {
    // Enter in a box must not start a second save behind the busy card.
    if (shell_.Worker().running())
        return;
    // An empty password would be sent to the service as the account's new one.
    if (publish::AccountPasswordMissing(shell_.folders(), shell_.state().Account,
                                        password_->text())) {
        SetFormEditRefused(password_, true);
        password_->setFocus();
        shell_.ShowError(publish::MissingPasswordMessage(publish::MissingPassword::Account,
                                                         publish::TypeAccountPassword()));
        return;
    }
    SetFormEditRefused(password_, false);
    const service::AccountForm form = typedForm();
    // A mismatch only marks and selects the confirm box, with no message.
    if (form.Password != form.Confirm) {
        SetFormEditRefused(confirm_, true);
        confirm_->selectAll();
        confirm_->setFocus();
        return;
    }
    SetFormEditRefused(confirm_, false);
    // A short name the service would refuse is refused here, saying why.
    if (const QString problem = service::SiteUrlProblem(form); !problem.isEmpty()) {
        shell_.ShowError(problem);
        siteUrl_->setFocus();
        return;
    }
    // Receives the account as it was before the form was applied, which AccountSaveRun is given
    // alongside the changed copy.
    site::TAccount before;
    service::TakeAccountForm(shell_.state(), form, before);
    // The worker saves its own copy of the site; the window takes the account back at the end.
    const site::SiteState site = shell_.state();
    shell_.Worker().Run<AccountSaveProduct>(
        QStringLiteral("Saving"),
        [site, folders = shell_.folders(), config = shell_.serviceConfig(), before] {
            site::SiteState worked = site;
            AccountSaveProduct product;
            product.outcome = service::AccountSaveRun(worked, folders, config, before);
            product.account = worked.Account;
            return product;
        },
        [this](const AccountSaveProduct& product) {
            // Taken whether the save succeeded or not, so a failed save keeps the edited values in
            // memory.
            shell_.state().Account = product.account;
            saved(product.outcome);
        });
}

void AccountSettingsScreen::saved(const service::ServiceOutcome& outcome) {
    shell_.HideOverlay();
    ShowOutcomeMessage(shell_, outcome);
    if (!outcome.ok)
        return;
    const site::TAccount& account = shell_.state().Account;
    // Shows the short name the service left, which may differ from the one typed.
    siteUrl_->setText(account.UnixName);
    // Only a "basic" site is announced with its address, and only after a successful save.
    if (isTier(shell_, "basic"))
        emit siteAddressSaved(service::SiteAddress(account, shell_.serviceConfig()));
}
