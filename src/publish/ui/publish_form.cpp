#include "publish/ui/publish_form.h"

#include "net/ftp_protocol.h"
#include "ui/form_parts.h"
#include "ui/password_echo.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int CaptionWidth = 130;
constexpr int BoxLeft = 140;
constexpr int BoxWidth = 300;
constexpr int SideLeft = BoxLeft + BoxWidth + 12;
constexpr int RowStep = 44;

// The choices in their order in the box.
constexpr FtpProtocol Protocols[] = {FtpProtocol::Ftp, FtpProtocol::Ftps, FtpProtocol::Sftp};

int protocolIndex(const QString& name) {
    const FtpProtocol protocol = StoredFtpProtocol(name);
    for (int i = 0; i < 3; ++i)
        if (Protocols[i] == protocol)
            return i;
    return 0;
}

QLabel* caption(QWidget* form, int row, const QString& text, QWidget* buddy) {
    QLabel* label = MakeFormText(form, {}, text, FormText::Caption);
    label->setGeometry(0, row * RowStep + 6, CaptionWidth, label->height());
    label->setBuddy(buddy);
    return label;
}

// The quieter buttons beside "Save && Publish": white, in the accent colour.
void styleQuietButton(QPushButton* button, int height) {
    button->setCursor(Qt::PointingHandCursor);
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

PublishForm::PublishForm(Shell& shell, QWidget* form) : QObject(form) {
    form->resize(BoxLeft + BoxWidth + 200, 10 * RowStep);

    protocol_ = new QComboBox(form);
    protocol_->setObjectName(QStringLiteral("ProtocolChoice"));
    protocol_->addItems({QStringLiteral("FTP"), QStringLiteral("FTPS (FTP with TLS)"),
                         QStringLiteral("SFTP (over SSH)")});
    protocol_->setGeometry(BoxLeft, 0, BoxWidth, 30);
    protocol_->setToolTip(QStringLiteral("How the files travel to your server. Choose FTPS or "
                                         "SFTP when your host offers it."));
    caption(form, 0, QStringLiteral("Connection"), protocol_);
    plainWarning_ = MakeFormText(
        form, QStringLiteral("PlainFtpWarning"),
        QStringLiteral("With plain FTP your password travels unencrypted."), FormText::Warning);
    plainWarning_->setWordWrap(true);
    plainWarning_->setGeometry(SideLeft, 0, 190, 32);

    host_ = MakeFormEdit(form, QStringLiteral("Edit23"), BoxWidth,
                         QStringLiteral("FTP Server (e.g. ftp.example.com)"));
    user_ = MakeFormEdit(form, QStringLiteral("Edit24"), BoxWidth, QStringLiteral("FTP Username"));
    password_ =
        MakeFormEdit(form, QStringLiteral("Edit25"), BoxWidth, QStringLiteral("FTP Password"));
    MaskWithAsterisks(password_);
    const char* captions[3] = {"Host", "Username", "Password"};
    QLineEdit* boxes[3] = {host_, user_, password_};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->move(BoxLeft, (i + 1) * RowStep);
        caption(form, i + 1, QLatin1String(captions[i]), boxes[i]);
        errors_[i] = MakeFormText(form, QStringLiteral("Label%1").arg(147 + i),
                                  InvalidFieldMessage(), FormText::Error);
        errors_[i]->move(SideLeft, (i + 1) * RowStep + 7);
        errors_[i]->hide();
    }

    port_ = new QSpinBox(form);
    port_->setObjectName(QStringLiteral("SpinEdit2"));
    port_->setRange(1, 65535);
    port_->setValue(21);
    port_->setEnabled(false);
    port_->setToolTip(QStringLiteral("Don't Change If Unsure"));
    port_->setGeometry(BoxLeft, 4 * RowStep, 90, 30);
    caption(form, 4, QStringLiteral("Port (Optional)"), port_);
    ownPort_ = new QCheckBox(QStringLiteral("Change Default Port"), form);
    ownPort_->setObjectName(QStringLiteral("CheckBox4"));
    ownPort_->adjustSize();
    ownPort_->move(BoxLeft + 104, 4 * RowStep + 6);

    directory_ = MakeFormEdit(form, QStringLiteral("Edit27"), BoxWidth,
                              QStringLiteral("Destination Folder (e.g. httpdocs, www, etc.)"));
    directory_->move(BoxLeft, 5 * RowStep);
    caption(form, 5, QStringLiteral("Directory"), directory_);
    MakeFormText(form, {}, QStringLiteral("(Optional)"), FormText::Hint)
        ->move(SideLeft, 5 * RowStep + 7);

    address_ = MakeFormEdit(form, QStringLiteral("SiteAddress"), BoxWidth,
                            QStringLiteral("e.g. https://www.example.com/"));
    address_->move(BoxLeft, 6 * RowStep);
    address_->setToolTip(QStringLiteral("Where visitors find the published site. With it, "
                                        "search engines get a sitemap and every page its "
                                        "address."));
    caption(form, 6, QStringLiteral("Your site's address"), address_);
    addressError_ = MakeFormText(form, QStringLiteral("SiteAddressError"),
                                 QStringLiteral("Not a web address."), FormText::Error);
    addressError_->move(SideLeft, 6 * RowStep + 7);
    addressError_->hide();
    MakeFormText(form, {}, QStringLiteral("(Optional)"), FormText::Hint)
        ->move(SideLeft, 6 * RowStep + 7);

    icon_ = new QLabel(form);
    icon_->setObjectName(QStringLiteral("SiteIconPreview"));
    icon_->setGeometry(BoxLeft, 7 * RowStep, IconPreview, IconPreview);
    icon_->setAccessibleName(QStringLiteral("Site icon"));
    caption(form, 7, QStringLiteral("Site icon"), icon_);
    choose_ = new QPushButton(QStringLiteral("Choose Picture..."), form);
    choose_->setObjectName(QStringLiteral("ChooseSiteIcon"));
    choose_->setToolTip(QStringLiteral("The picture browsers show beside your site's name"));
    styleQuietButton(choose_, 30);
    choose_->move(BoxLeft + IconPreview + 12, 7 * RowStep + 1);
    initials_ = new LinkLabel(form, QStringLiteral("UseInitials"), QStringLiteral("Use Initials"));
    initials_->move(choose_->x() + choose_->width() + 14, 7 * RowStep + 8);

    const int buttonsTop = 8 * RowStep + 10;
    publish_ =
        shell.MakeButton(form, QStringLiteral("Image120"), 22, ImageButton::ReleaseTo::Normal);
    // Its pictures load later, at start-up; the caption is laid over the size they have.
    publish_->resize(QPixmap(shell.folders().appDataDir + QStringLiteral("22a.png")).size());
    publish_->move(BoxLeft, buttonsTop);
    publish_->addCaption(QStringLiteral("Save & Publish"), QStringLiteral("Label137"),
                         QStringLiteral("Label138"));
    publish_->setAccessibleName(QStringLiteral("Save & Publish"));
    // A second, quieter button: it checks, it does not publish.
    test_ = new QPushButton(QStringLiteral("Test Connection"), form);
    test_->setObjectName(QStringLiteral("TestConnection"));
    test_->setToolTip(QStringLiteral("Connect, log in and find the folder, without uploading"));
    styleQuietButton(test_, publish_->height());
    test_->move(BoxLeft + publish_->width() + 12, buttonsTop);
    hosting_ = new LinkLabel(form, QStringLiteral("Label139"),
                             QStringLiteral("Need Your Own Domain and Web Hosting?"));
    hosting_->move(BoxLeft, buttonsTop + publish_->height() + 14);
    note_ = MakeFormText(form, QStringLiteral("PublishTierNote"), {}, FormText::Subtitle);
    note_->setWordWrap(true);
    note_->setGeometry(0, 0, form->width(), RowStep);
    note_->hide();

    // Everything above the buttons belongs to the own server.
    for (QObject* child : form->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget->y() < buttonsTop - 5 && widget != note_)
            ownServerRows_ << widget;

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

void PublishForm::fill(const TOwnFtpSettings& settings) {
    host_->setText(settings.FTPHost);
    user_->setText(settings.FTPUsername);
    password_->setText(settings.FTPPassword);
    directory_->setText(settings.FTPDirectory);
    address_->setText(settings.SiteAddress);
    shownProtocol_ = FtpProtocolName(StoredFtpProtocol(settings.FTPProtocol));
    {
        const QSignalBlocker quiet(protocol_);
        protocol_->setCurrentIndex(protocolIndex(settings.FTPProtocol));
    }
    port_->setValue(settings.FTPPort);
    showProtocolWarning();
}

TOwnFtpSettings PublishForm::typed() const {
    TOwnFtpSettings settings;
    settings.FTPHost = host_->text();
    settings.FTPUsername = user_->text();
    settings.FTPPassword = password_->text();
    settings.FTPDirectory = directory_->text();
    settings.SiteAddress = address_->text();
    settings.FTPPort = port_->value();
    settings.FTPProtocol = FtpProtocolName(Protocols[qBound(0, protocol_->currentIndex(), 2)]);
    return settings;
}

void PublishForm::hideErrors() {
    for (QLabel* error : errors_)
        error->hide();
    showAddressRefused(false);
}

void PublishForm::showAddressRefused(bool refused) {
    addressError_->setVisible(refused);
    SetFormEditRefused(address_, refused);
    if (!refused)
        return;
    address_->selectAll();
    address_->setFocus();
}

void PublishForm::showOwnServer(bool shown, const QString& note) {
    for (QWidget* row : ownServerRows_)
        row->setVisible(shown);
    ownServerShown_ = shown;
    if (shown)
        showProtocolWarning();
    initials_->setVisible(shown && chosenPicture_);
    // The errors show only when a check refuses a box.
    hideErrors();
    note_->setText(note);
    note_->setVisible(!shown);
    test_->setVisible(shown);
    const int buttonsTop = shown ? 8 * RowStep + 10 : RowStep + 10;
    // The button's caption is laid on the form over it, so it moves with it.
    const QPoint by(0, buttonsTop - publish_->y());
    for (const char* caption : {"Label137", "Label138"})
        if (auto* label = publish_->parentWidget()->findChild<QLabel*>(QLatin1String(caption)))
            label->move(label->pos() + by);
    publish_->move(BoxLeft, buttonsTop);
    test_->move(BoxLeft + publish_->width() + 12, buttonsTop);
    hosting_->move(BoxLeft, buttonsTop + publish_->height() + 14);
}

void PublishForm::showSiteIcon(const QImage& icon, bool chosenPicture) {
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

void PublishForm::showRefused(OwnFtpField field) {
    QLineEdit* boxes[3] = {host_, user_, password_};
    const int i = field == OwnFtpField::Host ? 0 : field == OwnFtpField::User ? 1 : 2;
    if (field == OwnFtpField::None)
        return;
    errors_[i]->show();
    boxes[i]->selectAll();
    boxes[i]->setFocus();
}

// The port follows the protocol while it is the old protocol's usual one.
void PublishForm::chooseProtocol(int index) {
    TOwnFtpSettings settings;
    settings.FTPProtocol = shownProtocol_;
    settings.FTPPort = port_->value();
    ChooseFtpProtocol(settings, Protocols[qBound(0, index, 2)]);
    shownProtocol_ = settings.FTPProtocol;
    port_->setValue(settings.FTPPort);
    showProtocolWarning();
}

void PublishForm::changeDefaultPort(bool checked) {
    port_->setEnabled(checked);
    if (!checked)
        return;
    port_->selectAll();
    port_->setFocus();
}

void PublishForm::showProtocolWarning() {
    plainWarning_->setVisible(ownServerShown_ && protocol_->currentIndex() == 0);
}
