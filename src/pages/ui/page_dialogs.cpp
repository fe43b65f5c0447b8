/*
 * Builds the three page dialog cards once, fills their fields when a dialog opens, and on OK runs
 * the matching page operation, then hands the outcome to finish. The name card serves New Page,
 * Save Page As and Rename Page: openNameDialog records which one in nameDialog_, and confirmName
 * picks the operation from a table kept in the NameDialog enum's order. Delete works the same way
 * through deleteRow_. When MenusGoToWorker says so, an operation runs on the worker and finish is
 * called from its completion callback. Otherwise it runs at once. finish decides, from the result
 * and whether PageSelector changed, if the card closes and which signals go out.
 */
#include "pages/ui/page_dialogs.h"

#include "pages/page_list_operations.h"
#include "pages/page_operations.h"
#include "pages/ui/menus_on_worker.h"
#include "pages/ui/page_dialog_card.h"
#include "site/page_table.h"
#include "ui/component_names.h"
#include "ui/overlay.h"
#include "ui/shell.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Fixed card sizes. The name card holds two fields, the properties card three, and the delete card
// only its question.
constexpr QSize NameCardSize{481, 352};
constexpr QSize PropertiesCardSize{606, 525};
constexpr QSize DeleteCardSize{606, 232};

// Indexed by int(NameDialog), so the order must match the enum: NewPage 0, SavePageAs 1,
// RenamePage 2. dialog must be one of these.
QString titleOf(int dialog) {
    static const QString titles[] = {QStringLiteral("New Page"), QStringLiteral("Save Page As"),
                                     QStringLiteral("Rename Page")};
    return titles[dialog];
}

QLineEdit* lineField(const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

// Tab moves the focus instead of typing a tab, so Tab walks through the card's fields. The height
// is fixed at 80 pixels.
QPlainTextEdit* textField(const QString& name) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(name);
    field->setTabChangesFocus(true);
    field->setFixedHeight(80);
    return field;
}

} // namespace

// Parented to the page list screen's panel, so Qt deletes it with that panel. The five fields are
// made here and passed to their cards through AddField. The delete card has no fields; its
// question is set each time it opens.
PageDialogs::PageDialogs(Shell& shell)
    : QObject(shell.screenPanel(PageListScreen)), shell_(shell),
      nameCard_(new PageDialogCard(shell.overlay(), component::PageNameCard, {}, NameCardSize)),
      propertiesCard_(new PageDialogCard(shell.overlay(), component::PagePropertiesCard,
                                         QStringLiteral("Page Properties"), PropertiesCardSize)),
      deleteCard_(new PageDialogCard(shell.overlay(), component::DeletePageCard,
                                     QStringLiteral("Delete Page"), DeleteCardSize)),
      fileName_(lineField(component::PageFileName)), label_(lineField(component::PageLabel)),
      windowTitle_(lineField(component::PageWindowTitle)),
      description_(textField(component::PageDescription)),
      keywords_(textField(component::PageKeywords)) {
    nameCard_->AddField(QStringLiteral("File Name"), fileName_,
                        QStringLiteral("The file name of your page "), QStringLiteral(".html"));
    nameCard_->AddField(QStringLiteral("Label"), label_,
                        QStringLiteral("The text displayed in the menu navigation"));
    propertiesCard_->AddField(QStringLiteral("Window Title"), windowTitle_,
                              QStringLiteral("Text that is displayed in the browser tab"));
    propertiesCard_->AddField(
        QStringLiteral("Description"), description_,
        QStringLiteral("Metadata that describes your site to search engines"));
    propertiesCard_->AddField(
        QStringLiteral("Keywords"), keywords_,
        QStringLiteral("Words or phrases people might use to find your site, separated by "
                       "commas. e.g. 'dogs, cats, pets'"));
    // The lambdas read nameDialog_ and deleteRow_ when OK is pressed, not when connected. So one
    // connection serves all three name dialogs, and the delete card acts on the row its latest
    // opening chose.
    connect(nameCard_, &DialogCard::confirmed, this, [this] { confirmName(nameDialog_); });
    connect(propertiesCard_, &DialogCard::confirmed, this, &PageDialogs::confirmProperties);
    connect(deleteCard_, &DialogCard::confirmed, this, [this] { confirmDelete(deleteRow_); });
}

void PageDialogs::OpenNewPageDialog() {
    openNameDialog(NameDialog::NewPage);
}

void PageDialogs::OpenSavePageAsDialog() {
    openNameDialog(NameDialog::SavePageAs);
}

void PageDialogs::OpenRenamePageDialog() {
    openNameDialog(NameDialog::RenamePage);
}

// Only Rename needs the open page. With none found in the table, it returns without opening
// anything. New Page and Save Page As start with empty fields; Rename starts with the open page's
// file name and label.
void PageDialogs::openNameDialog(NameDialog dialog) {
    const site::SiteState& state = shell_.state();
    const int open = site::FindPage(state, state.CurrentPageFileName);
    const bool renaming = dialog == NameDialog::RenamePage;
    if (renaming && open < 0)
        return;
    // open is known to be 0 or more here, because a negative value when renaming has already
    // returned.
    const site::TSitePage* page = renaming ? &state.Pages[size_t(open)] : nullptr;
    nameDialog_ = dialog;
    nameCard_->setTitle(titleOf(int(dialog)));
    fileName_->setText(page ? page->FileName : QString());
    label_->setText(page ? page->Label_ : QString());
    // The home page keeps its file name.
    fileName_->setEnabled(!(page && page->IsHomePage));
    nameCard_->Open();
    (fileName_->isEnabled() ? fileName_ : label_)->setFocus();
}

// Does nothing when the current page is not in the table. Otherwise the head fields are read from
// the open page through OpenPageHead and shown as they are.
void PageDialogs::OpenPagePropertiesDialog() {
    const site::SiteState& state = shell_.state();
    if (site::FindPage(state, state.CurrentPageFileName) < 0)
        return;
    const generator::TPageHead head = pages::OpenPageHead(state, shell_.folders());
    windowTitle_->setText(head.WindowTitle);
    description_->setPlainText(head.Description);
    keywords_->setPlainText(head.Keywords);
    propertiesCard_->Open();
    windowTitle_->setFocus();
}

void PageDialogs::OpenDeletePageDialog(int row) {
    const site::SiteState& state = shell_.state();
    // row -1, the default, means the open page. The guard refuses an index out of range and the
    // home page, so the card never opens for them: row 5 on a three-page site returns quietly.
    const int d = row >= 0 ? row : site::FindPage(state, state.CurrentPageFileName);
    if (d < 0 || d >= state.pageCount() || state.Pages[size_t(d)].IsHomePage)
        return;
    // Kept for confirmDelete, because the card's OK carries no row of its own.
    deleteRow_ = d;
    deleteCard_->setMessage(
        QStringLiteral("Are you sure you want to delete page '%1'?").arg(state.PageSelector.at(d)));
    deleteCard_->Open();
}

void PageDialogs::confirmName(NameDialog dialog) {
    // Kept in the same order as NameDialog, so int(dialog) picks the operation: RenamePage, 2,
    // selects pages::RenamePage. The fields are passed by non-const reference, so an operation can
    // rewrite them and showNameFields then shows them as rewritten.
    static constexpr site::Result (*operations[])(
        site::SiteState&, const site::Folders&, pages::PageNameFields&,
        const generator::MenuProgress&) = {pages::NewPage, pages::SavePageAs, pages::RenamePage};
    const auto operation = operations[int(dialog)];
    // The page list's names before the operation. Comparing against them afterwards tells finish
    // whether the table changed even when the operation reported a failure.
    const QStringList before = shell_.state().PageSelector;
    // Save Page As and Rename Page show the same text under another name.
    const bool samePage = dialog != NameDialog::NewPage;
    pages::PageNameFields fields{fileName_->text(), label_->text()};
    if (MenusGoToWorker(shell_.state())) {
        // The quick checks first, so a refused name keeps the card up without the busy card.
        const site::Result checked = dialog == NameDialog::RenamePage
                                         ? pages::CheckRenamePageFields(shell_.state(), fields)
                                         : pages::CheckNewPageFields(shell_.state(), fields);
        // Shows the fields as the check left them, whether or not the check refused them.
        showNameFields(fields);
        if (!checked) {
            // Passes the field the check blames, so finish shows the message as information and
            // focuses that field instead of raising an error.
            finish(nameCard_, checked, false, samePage, refusedField(fields));
            return;
        }
        // fields is copied into the mutable worker lambda, so the operation can edit its own copy.
        // The completion lambda copies before, so the comparison still uses the list from before
        // the run.
        RunMenuOperationOnWorker(
            shell_, this,
            [operation, fields](site::SiteState& state, const site::Folders& folders,
                                const generator::MenuProgress& progress) mutable {
                return operation(state, folders, fields, progress);
            },
            [this, before, samePage](const site::Result& done) {
                const bool changed = shell_.state().PageSelector != before;
                // Nothing changed: the card comes back, as typed, to be corrected or cancelled.
                if (!done && !changed)
                    nameCard_->Open();
                // No refused field on this path, so a failure from the worker is reported as an
                // error rather than as information with a focused field.
                finish(nameCard_, done, changed, samePage);
            });
        return;
    }
    // Runs at once on this thread with a default-constructed progress.
    const site::Result done = operation(shell_.state(), shell_.folders(), fields, {});
    showNameFields(fields);
    finish(nameCard_, done, shell_.state().PageSelector != before, samePage, refusedField(fields));
}

// The user sees the names as they were taken: trimmed, cleaned.
void PageDialogs::showNameFields(const pages::PageNameFields& fields) {
    fileName_->setText(fields.FileName);
    label_->setText(fields.Label);
}

// Maps the operation's focus hint to a widget. It gives nullptr when the hint names neither field,
// and finish then shows an error instead.
QWidget* PageDialogs::refusedField(const pages::PageNameFields& fields) const {
    return fields.focus == pages::PageNameFields::Field::FileName ? fileName_
           : fields.focus == pages::PageNameFields::Field::Label  ? label_
                                                                  : nullptr;
}

// tableChanged is false and samePage is true. Success closes the card and refreshes the editor's
// page in place; a failure keeps the card up with the error.
void PageDialogs::confirmProperties() {
    const generator::TPageHead head{windowTitle_->text(), description_->toPlainText(),
                                    keywords_->toPlainText()};
    finish(propertiesCard_, pages::SetPageProperties(shell_.state(), shell_.folders(), head), false,
           true);
}

// editorPage is the open page's name before the deletion. If the same name is still open
// afterwards, the editor is refreshed; otherwise, as when the deleted page was the open one, it is
// told the page changed.
void PageDialogs::confirmDelete(int row) {
    const QStringList before = shell_.state().PageSelector;
    const QString editorPage = shell_.state().CurrentPageFileName;
    if (MenusGoToWorker(shell_.state())) {
        RunMenuOperationOnWorker(
            shell_, this,
            [row](site::SiteState& state, const site::Folders& folders,
                  const generator::MenuProgress& progress) {
                return pages::DeletePageInList(state, folders, row, progress);
            },
            [this, editorPage](const site::Result& deleted) {
                // tableChanged is passed as true on the worker path, so the card closes and
                // pagesChanged is sent whatever the result. A failure is then shown as an error
                // after the close.
                finish(deleteCard_, deleted, true,
                       shell_.state().CurrentPageFileName == editorPage);
            });
        return;
    }
    const site::Result deleted = pages::DeletePageInList(shell_.state(), shell_.folders(), row);
    finish(deleteCard_, deleted, shell_.state().PageSelector != before,
           shell_.state().CurrentPageFileName == editorPage);
}

// Failure with no table change keeps the card up: the message is shown as information with the
// refused field focused, or as an error when there is no such field. Otherwise the card closes and
// pagesChanged goes out. Then exactly one of editorPageRefreshed or editorPageChanged follows, by
// samePage. Last, an error is shown if the operation failed but still changed the table.
void PageDialogs::finish(DialogCard* card, const site::Result& result, bool tableChanged,
                         bool samePage, QWidget* refusedField) {
    if (!result && !tableChanged) {
        // Nothing has changed: the card stays up for the user to correct it or cancel.
        if (refusedField) {
            shell_.ShowInformation(result.message);
            refusedField->setFocus();
        } else {
            shell_.ShowError(result.message);
        }
        return;
    }
    card->Close();
    emit pagesChanged();
    if (samePage)
        emit editorPageRefreshed();
    else
        emit editorPageChanged();
    if (!result)
        shell_.ShowError(result.message);
}
