/*
 * Builds the publishing form and keeps its state: a caption column, the own server's eight rows of
 * boxes with error, warning and hint lines at their right, and under them the Save & Publish and
 * Test Connection buttons and the hosting link. fill and typed copy settings into and out of the
 * boxes, and the error methods show or hide the refusal lines. Every widget created above the
 * button row's top is gathered into ownServerRows_, so showOwnServer can hide or show the server
 * part at once; placeButtons then moves the button row and resizes the form. Protocol changes go
 * through chooseProtocol, which carries the port along using shownProtocol_.
 */
#include "publish/ui/publish_form.h"

#include "net/ftp_protocol.h"
#include "ui/component_names.h"
#include "ui/form_parts.h"
#include "ui/password_echo.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <iterator>

namespace {

// Gaps and widths of the three columns. The form is never narrower than the caption column + 12 +
// 300 + 12 + 190.
constexpr int CaptionGap = 12;
constexpr int BoxWidth = 300;
constexpr int SideGap = 12;
constexpr int SideWidth = 190;
// Boxes of 30 pixels, 10 apart: the own server's eight rows and the buttons fit the window at
// its smallest, under the screen's heading.
constexpr int RowStep = 40;
// The button row begins under the eighth row: 8 * 40 + 6 = 326. The constructor counts any widget
// whose top is above 321 as an own-server row.
constexpr int ButtonsTop = 8 * RowStep + 6;

// The choices in their order in the box.
constexpr net::FtpProtocol Protocols[] = {net::FtpProtocol::Ftp, net::FtpProtocol::Ftps,
                                          net::FtpProtocol::Sftp};

// Gives the box index of a stored protocol name. The loop checks the three entries of Protocols,
// and a protocol not among them falls back to 0, which is FTP.
int protocolIndex(const QString& name) {
    const net::FtpProtocol protocol = net::StoredFtpProtocol(name);
    for (int i = 0; i < 3; ++i)
        if (Protocols[i] == protocol)
            return i;
    return 0;
}

// The captions of the own server's rows, top to bottom.
const char* const Captions[] = {
    "Connection",          "Host",     "Username", "Password", "Port (Optional)", "Directory",
    "Your site's address", "Site icon"};
// Eight, one per caption. The rows are placed at index * RowStep, so captions[i] lines up with the
// box in row i.
constexpr int RowCount = int(std::size(Captions));

// The caption column, as wide as its widest caption in the font it has here: a caption is
// never cut, whatever the desktop's font.
QList<QLabel*> makeCaptions(QWidget* form) {
    // Works in two passes. Every caption is made first so that the widest size hint is known; then
    // each one gets that shared width at 6 pixels below its row's top, for example row 3 at 3 * 40
    // + 6 = 126.
    QList<QLabel*> captions;
    int widest = 0;
    for (const char* text : Captions) {
        captions << MakeFormText(form, {}, QLatin1String(text), FormText::Caption);
        widest = std::max(widest, captions.last()->sizeHint().width());
    }
    for (int row = 0; row < RowCount; ++row)
        captions[row]->setGeometry(0, row * RowStep + 6, widest,
                                   captions[row]->sizeHint().height());
    return captions;
}

// The quieter buttons beside "Save && Publish": white, in the accent colour.
void styleQuietButton(QPushButton* button, int height) {
    button->setCursor(Qt::PointingHandCursor);
    // %1 colours both the text and the border, and %2 is the hover background. The height is fixed
    // before adjustSize, so the computed width includes the 14-pixel padding.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %1;"
                       " border-radius: 4px; font-weight: bold; padding: 0 14px; }"
                       "QPushButton:hover { background: %2; }")
            .arg(ShellPalette::Accent.name(), ShellPalette::Toolbar.name()));
    button->setFixedHeight(height);
    button->adjustSize();
}

constexpr int IconPreview = 32;

} // namespace

// The order of steps matters. The captions fix boxLeft_. Every row widget must exist before
// ownServerRows_ is collected, and placeButtons needs that list and also publish_, test_ and
// hosting_.
PublishForm::PublishForm(Shell& shell, QWidget* form) : QObject(form) {
    const QList<QLabel*> captions = makeCaptions(form);
    // Kept in a member because placeButtons runs again each time the own server is shown or
    // hidden.
    boxLeft_ = captions.first()->width() + CaptionGap;
    const int boxLeft = boxLeft_;
    const int sideLeft = boxLeft + BoxWidth + SideGap;

    protocol_ = new QComboBox(form);
    protocol_->setObjectName(component::ProtocolChoice);
    protocol_->addItems({QStringLiteral("FTP"), QStringLiteral("FTPS (FTP with TLS)"),
                         QStringLiteral("SFTP (over SSH)")});
    protocol_->setGeometry(boxLeft, 0, BoxWidth, 30);
    protocol_->setToolTip(QStringLiteral("How the files travel to your server. Choose FTPS or "
                                         "SFTP when your host offers it."));
    captions[0]->setBuddy(protocol_);
    plainWarning_ = MakeFormText(
        form, component::PlainFtpWarning,
        QStringLiteral("With plain FTP your password travels unencrypted."), FormText::Warning);
    plainWarning_->setWordWrap(true);
    // Word-wrapped inside the 190-pixel side column, beside the protocol box.
    plainWarning_->setGeometry(sideLeft, 0, SideWidth, 32);

    host_ = MakeFormEdit(form, component::Edit23, BoxWidth,
                         QStringLiteral("FTP Server (e.g. ftp.example.com)"));
    user_ = MakeFormEdit(form, component::Edit24, BoxWidth, QStringLiteral("FTP Username"));
    password_ = MakeFormEdit(form, component::Edit25, BoxWidth, QStringLiteral("FTP Password"));
    MaskWithAsterisks(password_);
    // Host, user and password share one layout: rows 1 to 3, each with a hidden error line in the
    // side column. errors_ keeps the same order, and showRefused depends on it.
    QLineEdit* boxes[3] = {host_, user_, password_};
    const QString errorNames[3] = {component::Label147, component::Label148, component::Label149};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->move(boxLeft, (i + 1) * RowStep);
        captions[i + 1]->setBuddy(boxes[i]);
        errors_[i] =
            MakeFormText(form, errorNames[i], publish::InvalidFieldMessage(), FormText::Error);
        errors_[i]->move(sideLeft, (i + 1) * RowStep + 7);
        errors_[i]->hide();
    }

    // Range 1 to 65535, starting at 21. The box stays disabled until Change Default Port is
    // ticked, but typed() reads its value in either case.
    port_ = new QSpinBox(form);
    port_->setObjectName(component::SpinEdit2);
    port_->setRange(1, 65535);
    port_->setValue(21);
    port_->setEnabled(false);
    port_->setToolTip(QStringLiteral("Don't Change If Unsure"));
    port_->setGeometry(boxLeft, 4 * RowStep, 90, 30);
    captions[4]->setBuddy(port_);
    ownPort_ = new QCheckBox(QStringLiteral("Change Default Port"), form);
    ownPort_->setObjectName(component::CheckBox4);
    ownPort_->adjustSize();
    // Sits to the right of the 90-pixel port box, with a 14-pixel gap.
    ownPort_->move(boxLeft + 104, 4 * RowStep + 6);

    directory_ = MakeFormEdit(form, component::Edit27, BoxWidth,
                              QStringLiteral("Destination Folder (e.g. httpdocs, www, etc.)"));
    directory_->move(boxLeft, 5 * RowStep);
    captions[5]->setBuddy(directory_);
    // The hint is not kept in a member. Because of its position it counts as a row, so it hides
    // and shows with the others.
    MakeFormText(form, {}, QStringLiteral("(Optional)"), FormText::Hint)
        ->move(sideLeft, 5 * RowStep + 7);

    address_ = MakeFormEdit(form, component::SiteAddress, BoxWidth,
                            QStringLiteral("e.g. https://www.example.com/"));
    address_->move(boxLeft, 6 * RowStep);
    address_->setToolTip(QStringLiteral("Where visitors find the published site. With it, "
                                        "search engines get a sitemap and every page its "
                                        "address."));
    captions[6]->setBuddy(address_);
    addressError_ = MakeFormText(form, component::SiteAddressError,
                                 QStringLiteral("Not a web address."), FormText::Error);
    // The error line and the address row's (Optional) hint take the same spot beside the address
    // box.
    addressError_->move(sideLeft, 6 * RowStep + 7);
    addressError_->hide();
    MakeFormText(form, {}, QStringLiteral("(Optional)"), FormText::Hint)
        ->move(sideLeft, 6 * RowStep + 7);

    icon_ = new QLabel(form);
    icon_->setObjectName(component::SiteIconPreview);
    icon_->setGeometry(boxLeft, 7 * RowStep, IconPreview, IconPreview);
    icon_->setAccessibleName(QStringLiteral("Site icon"));
    captions[7]->setBuddy(icon_);
    choose_ = new QPushButton(QStringLiteral("Choose Picture..."), form);
    choose_->setObjectName(component::ChooseSiteIcon);
    choose_->setToolTip(QStringLiteral("The picture browsers show beside your site's name"));
    styleQuietButton(choose_, 30);
    choose_->move(boxLeft + IconPreview + 12, 7 * RowStep + 1);
    initials_ = new LinkLabel(form, component::UseInitials, QStringLiteral("Use Initials"));
    // Placed after choose_ has its width from styleQuietButton, 14 pixels right of its edge.
    initials_->move(choose_->x() + choose_->width() + 14, 7 * RowStep + 8);

    publish_ = shell.MakeButton(form, component::Image120, 22, ImageButton::ReleaseTo::Normal);
    // Its pictures load later, at start-up; the caption is laid over the size they have.
    publish_->resize(QPixmap(shell.folders().appDataDir + QStringLiteral("22a.png")).size());
    publish_->move(boxLeft, ButtonsTop);
    publish_->addCaption(QStringLiteral("Save & Publish"), component::Label137,
                         component::Label138);
    publish_->setAccessibleName(QStringLiteral("Save & Publish"));
    // A second, quieter button: it checks, it does not publish.
    test_ = new QPushButton(QStringLiteral("Test Connection"), form);
    test_->setObjectName(component::TestConnection);
    test_->setToolTip(QStringLiteral("Connect, log in and find the folder, without uploading"));
    styleQuietButton(test_, publish_->height());
    hosting_ = new LinkLabel(form, component::Label139,
                             QStringLiteral("Need Your Own Domain and Web Hosting?"));

    // Everything above the buttons belongs to the own server.
    for (QObject* child : form->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget != hosting_ && widget->y() < ButtonsTop - 5)
            ownServerRows_ << widget;
    // The loop above also catches test_, which is still at its default top of 0, so it counts as a
    // row too; showOwnServer sets its visibility again afterwards. ownServerShown_ starts true, so
    // the buttons go under the rows.
    placeButtons();

    // Tab runs down the rows, with the port's checkbox before the port box, then through the two
    // buttons to the hosting link.
    QWidget::setTabOrder(protocol_, host_);
    QWidget::setTabOrder(host_, user_);
    QWidget::setTabOrder(user_, password_);
    QWidget::setTabOrder(password_, ownPort_);
    QWidget::setTabOrder(ownPort_, port_);
    QWidget::setTabOrder(port_, directory_);
    QWidget::setTabOrder(directory_, address_);
    QWidget::setTabOrder(address_, choose_);
    QWidget::setTabOrder(choose_, initials_);
    QWidget::setTabOrder(initials_, publish_);
    QWidget::setTabOrder(publish_, test_);
    QWidget::setTabOrder(test_, hosting_);

    // Clicks are forwarded as this object's signals; the screen decides what they do.
    connect(protocol_, &QComboBox::currentIndexChanged, this, &PublishForm::chooseProtocol);
    connect(ownPort_, &QCheckBox::toggled, this, &PublishForm::changeDefaultPort);
    connect(publish_, &ImageButton::clicked, this, &PublishForm::saveAndPublishClicked);
    connect(test_, &QPushButton::clicked, this, &PublishForm::testConnectionClicked);
    connect(hosting_, &LinkLabel::clicked, this, &PublishForm::hostingLinkClicked);
    connect(choose_, &QPushButton::clicked, this, &PublishForm::choosePictureClicked);
    connect(initials_, &LinkLabel::clicked, this, &PublishForm::useInitialsClicked);
    // Enter in a box is "Save && Publish".
    for (QLineEdit* box : {host_, user_, password_, directory_, address_})
        connect(box, &QLineEdit::returnPressed, this, &PublishForm::saveAndPublishClicked);
}

// shownProtocol_ is set to the stored protocol, and the index change is silenced, so
// chooseProtocol does not rewrite the stored port. The port box then takes settings.FTPPort, which
// QSpinBox clamps into 1–65535.
void PublishForm::fill(const site::TOwnFtpSettings& settings) {
    host_->setText(settings.FTPHost);
    user_->setText(settings.FTPUsername);
    password_->setText(settings.FTPPassword);
    directory_->setText(settings.FTPDirectory);
    address_->setText(settings.SiteAddress);
    shownProtocol_ = net::FtpProtocolName(net::StoredFtpProtocol(settings.FTPProtocol));
    {
        const QSignalBlocker quiet(protocol_);
        protocol_->setCurrentIndex(protocolIndex(settings.FTPProtocol));
    }
    port_->setValue(settings.FTPPort);
    // Needed here because the silenced index change did not update the warning.
    showProtocolWarning();
}

site::TOwnFtpSettings PublishForm::typed() const {
    site::TOwnFtpSettings settings;
    settings.FTPHost = host_->text();
    settings.FTPUsername = user_->text();
    settings.FTPPassword = password_->text();
    settings.FTPDirectory = directory_->text();
    settings.SiteAddress = address_->text();
    settings.FTPPort = port_->value();
    // An index of -1 (an empty box) is clamped to 0 and read as FTP.
    settings.FTPProtocol = net::FtpProtocolName(Protocols[qBound(0, protocol_->currentIndex(), 2)]);
    return settings;
}

void PublishForm::hideErrors() {
    for (QLabel* error : errors_)
        error->hide();
    showAddressRefused(false);
}

// Showing the error selects the address and gives it focus so it can be retyped; hiding it leaves
// focus where it is.
void PublishForm::showAddressRefused(bool refused) {
    addressError_->setVisible(refused);
    SetFormEditRefused(address_, refused);
    if (!refused)
        return;
    address_->selectAll();
    address_->setFocus();
}

// Order matters. Every row is shown first, then the warning, the Use Initials link and the error
// lines are set back to their own rules; otherwise they would appear just because they are rows.
void PublishForm::showOwnServer(bool shown) {
    for (QWidget* row : ownServerRows_)
        row->setVisible(shown);
    ownServerShown_ = shown;
    if (shown)
        showProtocolWarning();
    // Use Initials is offered only when a picture has been chosen, because it switches back from
    // that picture.
    initials_->setVisible(shown && chosenPicture_);
    // The errors show only when a check refuses a box.
    hideErrors();
    test_->setVisible(shown);
    placeButtons();
}

// The buttons under the own server's rows, or alone at the top; the hosting link beside them.
// The form is as large as what it shows, so the screen centres what is there.
void PublishForm::placeButtons() {
    // Moves the captions by the difference, so calling this again changes nothing. For example,
    // hiding the rows moves the captions by (0, -326), and showing them again moves them by (0,
    // +326).
    QWidget* form = publish_->parentWidget();
    const int top = ownServerShown_ ? ButtonsTop : 0;
    // The button's caption is laid on the form over it, so it moves with it.
    const QPoint by(boxLeft_ - publish_->x(), top - publish_->y());
    for (const QString& caption : {component::Label137, component::Label138})
        if (auto* label = form->findChild<QLabel*>(caption))
            label->move(label->pos() + by);
    publish_->move(boxLeft_, top);
    int right = publish_->geometry().right();
    if (ownServerShown_) {
        test_->move(right + 1 + SideGap, top);
        right = test_->geometry().right();
    }
    hosting_->adjustSize();
    // Centred vertically on the publish button: top + (button height - link height) / 2.
    hosting_->move(right + 1 + 2 * SideGap, top + (publish_->height() - hosting_->height()) / 2);
    // For example, with boxLeft_ at 140 the width is 140 + 300 + 12 + 190 = 642, unless the
    // hosting link ends further right.
    const int width =
        std::max(boxLeft_ + BoxWidth + SideGap + SideWidth, hosting_->geometry().right() + 1);
    // The height ends at the buttons' bottom: 326 plus the button height with the rows shown, and
    // the button height alone without them.
    form->resize(width, top + publish_->height());
}

void PublishForm::showSiteIcon(const QImage& icon, bool chosenPicture) {
    // Scaled in device pixels and then tagged with the ratio. At a ratio of 2 the image becomes at
    // most 64 × 64 pixels, shown as 32 × 32. Because the aspect ratio is kept, a wide picture
    // comes out shorter than 32.
    QPixmap preview = QPixmap::fromImage(icon).scaled(
        IconPreview * icon_->devicePixelRatioF(), IconPreview * icon_->devicePixelRatioF(),
        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview.setDevicePixelRatio(icon_->devicePixelRatioF());
    icon_->setPixmap(preview);
    icon_->setToolTip(chosenPicture ? QStringLiteral("Your chosen picture")
                                    : QStringLiteral("Your site's initials in the design's "
                                                     "colour"));
    chosenPicture_ = chosenPicture;
    initials_->setVisible(chosenPicture && ownServerShown_);
}

void PublishForm::showRefused(publish::OwnFtpField field) {
    QLineEdit* boxes[3] = {host_, user_, password_};
    // Host maps to 0, User to 1 and any other field to 2, the password, matching both boxes and
    // errors_. None returns before anything is shown.
    const int i = field == publish::OwnFtpField::Host   ? 0
                  : field == publish::OwnFtpField::User ? 1
                                                        : 2;
    if (field == publish::OwnFtpField::None)
        return;
    errors_[i]->show();
    boxes[i]->selectAll();
    boxes[i]->setFocus();
}

// The port follows the protocol while it is the old protocol's usual one.
void PublishForm::chooseProtocol(int index) {
    // Builds a settings object holding only the protocol and the port, passes it with the new
    // protocol to publish::ChooseFtpProtocol, and reads both back. shownProtocol_ becomes whatever
    // came back, so the next change compares against it.
    site::TOwnFtpSettings settings;
    settings.FTPProtocol = shownProtocol_;
    settings.FTPPort = port_->value();
    publish::ChooseFtpProtocol(settings, Protocols[qBound(0, index, 2)]);
    shownProtocol_ = settings.FTPProtocol;
    port_->setValue(settings.FTPPort);
    showProtocolWarning();
}

// Unticking only disables the box; the value stays, and typed() still returns it.
void PublishForm::changeDefaultPort(bool checked) {
    port_->setEnabled(checked);
    if (!checked)
        return;
    port_->selectAll();
    port_->setFocus();
}

void PublishForm::showProtocolWarning() {
    // Shown only for index 0, plain FTP, and only while the own server's rows are visible.
    plainWarning_->setVisible(ownServerShown_ && protocol_->currentIndex() == 0);
}
