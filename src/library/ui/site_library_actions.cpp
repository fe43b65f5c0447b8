/*
 * Adds the site library's links to the start and page-list screens and runs what they open.
 * SiteLibraryActions, a child of the start screen panel, makes one row-list card for sites, one
 * for versions and a question card for deleting a site; each list is refilled from the library
 * each time it is shown. Opening a site, restoring a version and restoring from a file run under
 * withWaitCursor and end in showOpenSite, which hides the overlay and then shows the error or
 * enters the page list. Links are placed by hand each time their panel is shown or resized, seen
 * through an event filter.
 */
#include "library/ui/site_library_actions.h"

#include "library/library_layout.h"
#include "library/site_backup.h"
#include "library/site_library.h"
#include "library/ui/row_list_card.h"
#include "library/versions.h"
#include "site/design_folders.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/form_parts.h"
#include "ui/shell.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

namespace {

// Every row picture has this size, so rows line up whether or not a design screenshot was found.
constexpr QSize Thumbnail{80, 52};

QString shownTime(const QDateTime& time) {
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

// The screenshot of the site's design; a blank when the design is not installed.
QPixmap designThumbnail(const site::Folders& folders, int templateFolder) {
    // With no design folder the path is empty and the pixmap null, which also gives the blank.
    const QPixmap shot(templateFolder > 0 ? site::TemplateFolder(folders, templateFolder) +
                                                QStringLiteral("ss.png")
                                          : QString());
    if (shot.isNull()) {
        QPixmap blank(Thumbnail);
        blank.fill(QColor(0xF3, 0xF5, 0xF9));
        return blank;
    }
    // Scaled to cover the whole thumbnail, then cut from the top left: a wide shot keeps its left
    // part, a tall one its top.
    return shot.scaled(Thumbnail, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), Thumbnail));
}

// Runs an operation that may take a moment with the wait cursor up.
site::Result withWaitCursor(const std::function<site::Result()>& operation) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const site::Result result = operation();
    QApplication::restoreOverrideCursor();
    return result;
}

// Empty when no site has a number; the start note and the backup file name treat this as no open
// site.
QString openSiteName(const site::Folders& folders) {
    const int open = library::OpenSiteNumber(folders);
    return open > 0 ? library::ReadInfo(library::LibraryLayout(folders).siteInfo(open), "Name")
                    : QString();
}

} // namespace

SiteLibraryActions::SiteLibraryActions(Shell& shell)
    : QObject(shell.screenPanel(StartScreen)), shell_(shell) {
    sitesCard_ = new RowListCard(shell.overlay(), component::SitesCard);
    versionsCard_ = new RowListCard(shell.overlay(), component::VersionsCard);
    deleteCard_ = new DialogCard(shell.overlay(), component::DeleteSiteCard, QuestionCardSize,
                                 CloseMeaning::Cancel, QStringLiteral("Delete Site"));
    // The card closes first, then the site in deleteNumber_ is deleted; on success the list is
    // refilled to drop it, and on failure it is left as it was.
    connect(deleteCard_, &DialogCard::confirmed, this, [this] {
        deleteCard_->Close();
        if (const site::Result deleted = library::DeleteSite(shell_.folders(), deleteNumber_);
            !deleted) {
            shell_.ShowError(deleted.message);
            return;
        }
        fillSites();
    });
    // Both lists only show things, so their confirm button just closes the card.
    for (RowListCard* card : {sitesCard_, versionsCard_}) {
        card->setCancelCaption(QStringLiteral("Close"));
        connect(card, &DialogCard::confirmed, card, &DialogCard::Close);
    }

    QWidget* start = shell.screenPanel(StartScreen);
    keptNote_ = MakeFormText(start, component::KeptSiteNote, {}, FormText::Hint);
    startSites_ = new LinkLabel(start, component::StartSitesLink, QStringLiteral("Your Sites..."));
    startRestore_ =
        new LinkLabel(start, component::StartRestoreLink, QStringLiteral("Restore From File..."));
    connect(startSites_, &LinkLabel::clicked, this, &SiteLibraryActions::ShowSites);
    connect(startRestore_, &LinkLabel::clicked, this, &SiteLibraryActions::RestoreFromFile);

    QWidget* pages = shell.screenPanel(PageListScreen);
    backUp_ = new LinkLabel(pages, component::BackUpSiteLink, QStringLiteral("Back Up Site..."));
    versions_ = new LinkLabel(pages, component::VersionsLink, QStringLiteral("Versions..."));
    pageListSites_ =
        new LinkLabel(pages, component::PageListSitesLink, QStringLiteral("Your Sites..."));
    backUp_->setToolTip(QStringLiteral("Keep the whole site in one file"));
    versions_->setToolTip(QStringLiteral("Bring back the site as it was before a change"));
    connect(backUp_, &LinkLabel::clicked, this, &SiteLibraryActions::BackUpSite);
    connect(versions_, &LinkLabel::clicked, this, &SiteLibraryActions::ShowVersions);
    connect(pageListSites_, &LinkLabel::clicked, this, &SiteLibraryActions::ShowSites);
    // Filtering both panels lets the links be placed again each time a panel is shown or resized.
    start->installEventFilter(this);
    pages->installEventFilter(this);
}

bool SiteLibraryActions::eventFilter(QObject* watched, QEvent* event) {
    // Only these two panels are filtered, so any panel that is not the start panel is the page
    // list.
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        if (watched == shell_.screenPanel(StartScreen))
            placeStartLinks();
        else
            placePageListLinks();
    }
    // The event is never consumed, so the panels still handle it.
    return QObject::eventFilter(watched, event);
}

// Beside Start Building: the sites kept so far, and a site from a backup file. While a site is
// open, a line says that a new site keeps it.
void SiteLibraryActions::placeStartLinks() {
    // Read anew each time the panel is shown or resized, so the note follows site switches.
    const QString open = openSiteName(shell_.folders());
    keptNote_->setText(open.isEmpty()
                           ? QString()
                           : QStringLiteral("\"%1\" stays in Your Sites: a new site never "
                                            "replaces it.")
                                 .arg(open));
    keptNote_->adjustSize();
    // Fixed positions, set again each time the start panel is shown or resized.
    keptNote_->move(0, 146);
    keptNote_->setVisible(!open.isEmpty());
    startSites_->move(200, 178);
    startRestore_->move(200, 200);
}

// On the right of the page list, under New Page and Export.
void SiteLibraryActions::placePageListLinks() {
    QWidget* pages = shell_.screenPanel(PageListScreen);
    // Links end 40 pixels from the panel's right edge and go down from y 96 in steps of 26: 96,
    // 122, 148.
    const int right = pages->width() - 40;
    int y = 96;
    for (LinkLabel* link : {backUp_, versions_, pageListSites_}) {
        link->move(right - link->width(), y);
        y += 26;
    }
}

void SiteLibraryActions::fillSites() {
    // Cleared before listing, so a refill after a delete shows no stale row.
    sitesCard_->clearRows();
    const std::vector<library::SiteSummary> sites = library::ListSites(shell_.folders());
    sitesCard_->setHeading(QStringLiteral("Your Sites"),
                           QStringLiteral("Every site you made or brought back is kept here. Open "
                                          "one to work on it; the open site is kept as it is."));
    if (sites.empty())
        sitesCard_->showEmpty(QStringLiteral("No site yet: start one with its name."));
    for (const library::SiteSummary& s : sites) {
        // With 3 pages this reads "3 pages · changed" plus a short local time; with 1 page it
        // reads "1 page".
        const QString detail =
            QStringLiteral("%1 %2 \u00B7 changed %3")
                .arg(s.pages)
                .arg(s.pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"),
                     shownTime(s.lastChanged));
        QList<RowListCard::Button> buttons;
        const int n = s.number;
        // The open site's buttons have no action, so they show disabled, with the reason as a
        // hint.
        if (s.open) {
            buttons << RowListCard::Button{QStringLiteral("Open"),
                                           {},
                                           QStringLiteral("This site is open")}
                    << RowListCard::Button{QStringLiteral("Delete"),
                                           {},
                                           QStringLiteral("The open site cannot be deleted")};
        } else {
            // The lambdas capture the number by value, since s is gone before a button is pressed.
            buttons << RowListCard::Button{QStringLiteral("Open"), [this, n] { OpenSite(n); }}
                    << RowListCard::Button{QStringLiteral("Delete"), [this, n] { DeleteSite(n); }};
        }
        sitesCard_->addRow(designThumbnail(shell_.folders(), s.templateFolder),
                           s.open ? s.name + QStringLiteral("  (open)") : s.name, detail, buttons);
    }
}

void SiteLibraryActions::ShowSites() {
    fillSites();
    sitesCard_->Open();
}

void SiteLibraryActions::fillVersions() {
    versionsCard_->clearRows();
    versionsCard_->setHeading(QStringLiteral("Versions"),
                              QStringLiteral("The site as it was before each change of many pages "
                                             "and each publish. Restore keeps the site as it is "
                                             "now as a version first."));
    const std::vector<library::KeptVersion> versions = library::ListVersions(shell_.folders());
    if (versions.empty())
        versionsCard_->showEmpty(QStringLiteral("No version kept yet."));
    for (const library::KeptVersion& v : versions) {
        const int n = v.number;
        // Versions get no picture, so each row starts with its text.
        versionsCard_->addRow({}, QStringLiteral("Before %1").arg(v.what),
                              QStringLiteral("Version %1 \u00B7 %2").arg(n).arg(shownTime(v.time)),
                              {{QStringLiteral("Restore"), [this, n] { RestoreVersion(n); }}});
    }
}

void SiteLibraryActions::ShowVersions() {
    fillVersions();
    versionsCard_->Open();
}

void SiteLibraryActions::showOpenSite(const site::Result& result) {
    shell_.HideOverlay();
    if (!result) {
        shell_.ShowError(result.message);
        return;
    }
    // After success the page list is entered only when the site now open has pages or an account
    // name; otherwise the screen stays as it is.
    if (shell_.state().pageCount() > 0 || !shell_.state().Account.UnixName.isEmpty())
        shell_.EnterScreen(PageListScreen);
}

void SiteLibraryActions::OpenSite(int number) {
    // The lambda runs at once inside withWaitCursor, so capturing by reference is enough.
    showOpenSite(withWaitCursor(
        [&] { return library::OpenSite(shell_.state(), shell_.folders(), number); }));
}

void SiteLibraryActions::DeleteSite(int number) {
    const QString name =
        library::ReadInfo(library::LibraryLayout(shell_.folders()).siteInfo(number), "Name");
    // Kept for the confirm handler, which deletes whichever number was asked about last.
    deleteNumber_ = number;
    deleteCard_->setMessage(
        QStringLiteral("Are you sure you want to delete the site '%1' and its versions?")
            .arg(name));
    deleteCard_->Open();
}

void SiteLibraryActions::RestoreVersion(int number) {
    showOpenSite(withWaitCursor(
        [&] { return library::RestoreVersion(shell_.state(), shell_.folders(), number); }));
}

void SiteLibraryActions::BackUpSite() {
    const QString name = openSiteName(shell_.folders());
    // Suggests the open site's name as a .zip file in the home folder, or "site.zip" when no site
    // has a number.
    const QString file = QFileDialog::getSaveFileName(
        backUp_->window(), QStringLiteral("Back Up Site"),
        QDir::home().filePath((name.isEmpty() ? QStringLiteral("site") : name) +
                              QStringLiteral(".zip")),
        QStringLiteral("Site backups (*.zip)"));
    // Cancelling the dialog gives an empty name, and then nothing is done.
    if (file.isEmpty())
        return;
    const site::Result saved =
        withWaitCursor([&] { return library::BackUpSite(shell_.folders(), file); });
    if (!saved)
        shell_.ShowError(saved.message);
    else
        shell_.ShowInformation(QStringLiteral("Your site has been backed up to %1.").arg(file));
}

void SiteLibraryActions::RestoreFromFile() {
    const QString file =
        QFileDialog::getOpenFileName(startRestore_->window(), QStringLiteral("Restore From File"),
                                     QDir::homePath(), QStringLiteral("Site backups (*.zip)"));
    if (file.isEmpty())
        return;
    // The result is handled as for opening a site: the error is shown, or the page list is
    // entered.
    showOpenSite(withWaitCursor(
        [&] { return library::RestoreSiteFromFile(shell_.state(), shell_.folders(), file); }));
}
