/*
 * Asks for a folder in a directory-only dialog, exports the site into it, and reports the outcome
 * as the shell's information or error message.
 */
#include "pages/ui/export_to_folder.h"

#include "publish/export_site.h"
#include "ui/shell.h"

#include <QFileDialog>

bool ExportToChosenFolder(Shell& shell, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Select a directory"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled dialog or an empty selection returns false; true means an export was tried,
    // whether or not it succeeded.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const site::Result exported = publish::ExportSiteToFolder(shell.state(), shell.folders(),
                                                              dialog.selectedFiles().constFirst());
    if (exported)
        shell.ShowInformation(exported.message);
    else
        shell.ShowError(exported.message);
    return true;
}
