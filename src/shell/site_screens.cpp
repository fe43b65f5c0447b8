#include "shell/site_screens.h"

#include "editor/ui/edit_view.h"
#include "generator/ui/gallery_actions.h"
#include "generator/ui/template_gallery_screen.h"
#include "service/ui/start_actions.h"

void InstallSiteScreens(Shell& shell) {
    auto* editor = new EditView(shell);
    auto* gallery = new TemplateGalleryScreen(shell);
    auto* actions = new GalleryActions(shell, *gallery, *editor);
    auto* start = new StartActions(shell);
    QObject::connect(start, &StartActions::newSiteNamed, actions, &GalleryActions::PrepareNewSite);
    QObject::connect(start, &StartActions::newSiteNamed, gallery,
                     &TemplateGalleryScreen::EnterForNewSite);
}
