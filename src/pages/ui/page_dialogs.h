#pragma once

#include "pages/page_name_fields.h"
#include "site/result.h"

#include <QObject>

class DialogCard;
class PageDialogCard;
class QLineEdit;
class QPlainTextEdit;
class Shell;

// The page dialogs, as cards on the overlay: New Page, Save Page As and Rename Page (one card
// with the file name and label fields, titled for the dialog shown), Page Properties and the
// Delete Page question. OK runs the page operation; a refusal shows its message and keeps the
// card up with the field to correct focused.
class PageDialogs : public QObject {
    Q_OBJECT
public:
    explicit PageDialogs(Shell& shell);

    void OpenNewPageDialog();
    void OpenSavePageAsDialog();
    // Of the page open in the editor.
    void OpenRenamePageDialog();
    void OpenPagePropertiesDialog();
    // Of row (the page list's delete icon), or of the open page when row is -1.
    void OpenDeletePageDialog(int row = -1);

    QLineEdit* fileNameField() const { return fileName_; }
    QLineEdit* labelField() const { return label_; }
    QLineEdit* windowTitleField() const { return windowTitle_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    QPlainTextEdit* keywordsField() const { return keywords_; }

signals:
    // The page table has changed: the page list shows it afresh.
    void pagesChanged();
    // The page open in the editor, or its editing copy, has changed: the editor shows it.
    void editorPageChanged();
    // The editor's page is still the page it shows (its name, head or menus changed): the
    // editor shows it again where it was scrolled to.
    void editorPageRefreshed();

private:
    enum class NameDialog { NewPage, SavePageAs, RenamePage };

    void openNameDialog(NameDialog dialog);
    // OK of the name card; on a large site the operation runs on the worker, behind the busy
    // card (menus_on_worker.h), and so does a confirmed deletion.
    void confirmName(NameDialog dialog);
    void showNameFields(const pages::PageNameFields& fields);
    // The field a refusal of the name checks belongs to, if any.
    QWidget* refusedField(const pages::PageNameFields& fields) const;
    void confirmProperties();
    void confirmDelete(int row);
    // After OK: the card closes when the operation went through or changed the page table;
    // otherwise it stays up with the message.
    // samePage: the editor still has the page it showed open.
    void finish(DialogCard* card, const site::Result& result, bool tableChanged, bool samePage,
                QWidget* refusedField = nullptr);

    Shell& shell_;
    PageDialogCard* nameCard_;
    PageDialogCard* propertiesCard_;
    PageDialogCard* deleteCard_;
    QLineEdit* fileName_;
    QLineEdit* label_;
    QLineEdit* windowTitle_;
    QPlainTextEdit* description_;
    QPlainTextEdit* keywords_;
    // What the cards' OK acts on.
    NameDialog nameDialog_ = NameDialog::NewPage;
    int deleteRow_ = -1;
};
