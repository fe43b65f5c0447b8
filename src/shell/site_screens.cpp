/*
 * Creates the site screens and wires them with Qt connections. A new site name from the start
 * actions goes to both the gallery actions and the gallery screen. Gallery results and page
 * dialogs decide what the edit view shows. The editor header's page menu opens the page dialogs,
 * and an account save updates the publishing panel's address line. Objects are made with new and
 * given the shell; this function keeps no pointers to them.
 */
#include "shell/site_screens.h"

#include "editor/ui/edit_view.h"
#include "editor/ui/editor_header.h"
#include "generator/ui/gallery_actions.h"
#include "generator/ui/template_gallery_screen.h"
#include "library/ui/site_library_actions.h"
#include "pages/ui/page_dialogs.h"
#include "pages/ui/page_list_panel.h"
#include "publish/ui/published_panel.h"
#include "publish/ui/publishing_screen.h"
#include "service/ui/account_settings_screen.h"
#include "service/ui/start_actions.h"

void InstallSiteScreens(Shell& shell) {
    auto* editor = new EditView(shell);
    auto* gallery = new TemplateGalleryScreen(shell);
    auto* actions = new GalleryActions(shell, *gallery);
    QObject::connect(actions, &GalleryActions::siteCreated, editor, &EditView::ShowOpenedPage);
    QObject::connect(actions, &GalleryActions::templateApplied, editor, &EditView::ShowEditingCopy);
    auto* start = new StartActions(shell);
    // Both connections fire on the same signal; Qt calls them in connection order, so
    // PrepareNewSite runs before EnterForNewSite.
    QObject::connect(start, &StartActions::newSiteNamed, actions, &GalleryActions::PrepareNewSite);
    QObject::connect(start, &StartActions::newSiteNamed, gallery,
                     &TemplateGalleryScreen::EnterForNewSite);

    auto* dialogs = new PageDialogs(shell);
    // The page list opens a page through the editor by this callback rather than a signal, so it
    // gets OpenPage's return value back.
    new PageListPanel(shell, *dialogs,
                      [editor](const QString& fileName) { return editor->OpenPage(fileName); });
    QObject::connect(dialogs, &PageDialogs::editorPageChanged, editor, &EditView::ShowOpenedPage);
    QObject::connect(dialogs, &PageDialogs::editorPageRefreshed, editor, &EditView::ShowPageAgain);
    EditorHeader* header = editor->header();
    QObject::connect(header, &EditorHeader::savePageAsPicked, dialogs,
                     &PageDialogs::OpenSavePageAsDialog);
    QObject::connect(header, &EditorHeader::pagePropertiesPicked, dialogs,
                     &PageDialogs::OpenPagePropertiesDialog);
    QObject::connect(header, &EditorHeader::renamePagePicked, dialogs,
                     &PageDialogs::OpenRenamePageDialog);
    QObject::connect(header, &EditorHeader::deletePagePicked, dialogs,
                     [dialogs] { dialogs->OpenDeletePageDialog(); });

    // Created and left to the shell; nothing here refers to it again.
    new SiteLibraryActions(shell);

    auto* account = new AccountSettingsScreen(shell);
    auto* publishing = new PublishingScreen(shell);
    // A hosted site's address after an account save is the published-site panel's line.
    QObject::connect(account, &AccountSettingsScreen::siteAddressSaved, publishing,
                     [publishing](const QString& address) {
                         publishing->publishedPanel()->SetAddressLine(address);
                     });
}
