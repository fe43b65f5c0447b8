#pragma once

#include "publish/own_server_upload.h"
#include "site/account.h"

#include <QObject>

class ImageButton;
class LinkLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QImage;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Shell;

// The form of the publishing screen (Panel33): the user's own server, the protocol, the
// port, the folder, with an error line beside each box the check may refuse, the warning
// that plain FTP sends the password unencrypted, the site's address and its icon, and the
// buttons "Save && Publish" and "Test Connection" and the hosting link. A tier that does not
// publish to a server of the user's own sees only the button and the link.
class PublishForm : public QObject {
    Q_OBJECT
public:
    PublishForm(Shell& shell, QWidget* form);

    // The boxes show settings.
    void fill(const site::TOwnFtpSettings& settings);
    // The boxes as they stand: texts untrimmed, the port as the box holds it.
    site::TOwnFtpSettings typed() const;
    // The own server's rows, or only the button and the link; the form takes the size of
    // what it shows.
    void showOwnServer(bool shown);
    // The site icon's preview, and whether it is a chosen picture (else the initials).
    void showSiteIcon(const QImage& icon, bool chosenPicture);
    // The address box's error line.
    void showAddressRefused(bool refused);

    void hideErrors();
    // The refused box's error line shows; its text is selected and it takes the keyboard.
    void showRefused(publish::OwnFtpField field);

signals:
    void saveAndPublishClicked();
    void testConnectionClicked();
    void hostingLinkClicked();
    void choosePictureClicked();
    void useInitialsClicked();

private:
    void chooseProtocol(int index);
    void changeDefaultPort(bool checked);
    void showProtocolWarning();
    void placeButtons();

    QLineEdit* host_;      // Edit23
    QLineEdit* user_;      // Edit24
    QLineEdit* password_;  // Edit25
    QSpinBox* port_;       // SpinEdit2
    QCheckBox* ownPort_;   // CheckBox4
    QLineEdit* directory_; // Edit27
    QLineEdit* address_;   // SiteAddress
    QLabel* addressError_; // SiteAddressError
    QLabel* icon_;         // SiteIconPreview
    QPushButton* choose_;  // ChooseSiteIcon
    LinkLabel* initials_;  // UseInitials
    QList<QWidget*> ownServerRows_;
    int boxLeft_ = 0; // where the boxes begin, right of the widest caption
    bool ownServerShown_ = true;
    bool chosenPicture_ = false;
    QComboBox* protocol_;   // ProtocolChoice
    QLabel* plainWarning_;  // PlainFtpWarning
    QLabel* errors_[3];     // Label147, Label148, Label149
    ImageButton* publish_;  // Image120
    QPushButton* test_;     // TestConnection
    LinkLabel* hosting_;    // Label139
    QString shownProtocol_; // the protocol the port box follows
};
