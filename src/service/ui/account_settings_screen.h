#pragma once

#include "service/account_save.h"
#include "service/service_outcome.h"
#include "ui/shell.h"

#include <QList>
#include <QObject>

class ImageButton;
class LinkLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

// The account screen (Panel11, its rows in ScrollBox3): the holder's name, e-mail and
// password with its strength, the site's short name and "Enable" for the hosted tier, the FTP
// details of the account's hosting for "gold". Save (Image61) sends the whole account on the
// worker behind "Saving"; "Reset" fills the boxes from the account again.
class AccountSettingsScreen : public QObject, public ShellScreen {
    Q_OBJECT
public:
    explicit AccountSettingsScreen(Shell& shell);

    void Layout() override;
    // From the My Account tab: the boxes filled from the account, the rows of its tier shown.
    void Entered() override;
    void Save();
    void Reset();

    // The boxes as they stand.
    service::AccountForm typedForm() const;

signals:
    // A hosted site's address after a save ("mysite.example.com"): the published-site panel's
    // address line.
    void siteAddressSaved(const QString& address);

private:
    // Rows close enough for the basic tier's Save to be in sight at the window's first size.
    static constexpr int RowHeight = 50;
    struct Row {
        QWidget* holder;
        int height;
    };
    QWidget* addRow(const QString& caption, QWidget* box, const QString& hint,
                    int height = RowHeight);
    void fill(const service::AccountForm& form);
    void showRowsOfTier();
    void showPasswordStrength();
    // The site row's hints move right when the address and "Enable" need the room.
    void placeSiteRowHints();
    void saved(const service::ServiceOutcome& outcome);
    void scrollToTop();

    Shell& shell_;
    QScrollArea* scroll_;
    QWidget* rows_;
    QList<Row> allRows_;
    QLineEdit* firstName_;   // Edit5
    QLineEdit* lastName_;    // Edit6
    QLineEdit* email_;       // Edit7
    QLineEdit* password_;    // Edit8
    QLineEdit* confirm_;     // Edit9
    QLineEdit* siteUrl_;     // Edit10
    QCheckBox* enable_;      // CheckBox1
    QLabel* domain_;         // "." + SiteDomain
    QLineEdit* ftpHost_;     // Edit14
    QLineEdit* ftpUser_;     // Edit15
    QLineEdit* ftpPassword_; // Edit16
    QSpinBox* ftpPort_;      // SpinEdit1
    QLineEdit* ftpPath_;     // Edit22
    QLabel* strength_;       // the rating beside "Password Strength:"
    QWidget* siteRow_;
    QList<QWidget*> ftpRows_;
    ImageButton* save_; // Image61
    LinkLabel* reset_;
    LinkLabel* publishLink_;
    QLabel* siteHint_;
    QLabel* publishText_;
};
