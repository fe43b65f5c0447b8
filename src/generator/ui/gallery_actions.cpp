#include "generator/ui/gallery_actions.h"

#include "generator/apply_template.h"
#include "generator/new_site.h"
#include "generator/template_library.h"
#include "generator/ui/template_gallery.h"
#include "generator/ui/template_gallery_screen.h"
#include "ui/component_names.h"
#include "ui/preview_panel.h"
#include "ui/shell.h"
#include "ui/worker_runner.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// The worker's product: the new site, handed to the window only when it succeeded.
struct CreatedSite {
    site::Result result;
    site::SiteState site;
};

} // namespace

GalleryActions::GalleryActions(Shell& shell, TemplateGalleryScreen& screen)
    : QObject(&screen), shell_(shell), screen_(screen) {
    Timer6.setObjectName(component::Timer6);
    Timer6.setInterval(1000);
    Timer6.setSingleShot(true);
    connect(&Timer6, &QTimer::timeout, this, &GalleryActions::Timer6Timer);
    connect(&screen_, &TemplateGalleryScreen::nextClicked, this,
            &GalleryActions::CreateSiteFromTemplate);
    connect(&screen_, &TemplateGalleryScreen::saveClicked, this, &GalleryActions::ApplyTemplate);
}

void GalleryActions::PrepareNewSite(const QString& typedName) {
    typedName_ = typedName;
}

void GalleryActions::CreateSiteFromTemplate() {
    // The worker builds the site on its own copy; the window's site stays as it is until the
    // creation has succeeded, so a failure leaves nothing half-made.
    site::SiteState next = shell_.state();
    const int entry = screen_.gallery()->ChosenGalleryEntry();
    if (entry < 0) {
        shell_.ShowError(generator::NoDesignChosenMessage());
        return;
    }
    const site::Folders folders = shell_.folders();
    auto created = std::make_shared<site::SiteState>();
    const bool started = shell_.Worker().Run<site::Result>(
        QStringLiteral("Loading"),
        [next, folders, created, typedName = typedName_, entry]() mutable {
            QElapsedTimer clock;
            clock.start();
            const site::Result result = generator::CreateNewSite(next, folders, typedName, entry);
            if (!result)
                return result;
            // Long enough for the busy overlay to be read.
            QThread::msleep(ulong(generator::NewSiteExtraWaitMs(clock.elapsed())));
            *created = std::move(next);
            return result;
        },
        [this, created](const site::Result& result) {
            if (result)
                shell_.state() = std::move(*created);
            creationFinished(result);
        });
    if (started)
        screen_.backButton()->hide();
}

void GalleryActions::creationFinished(const site::Result& result) {
    if (result) {
        Timer6.start();
        return;
    }
    shell_.HideOverlay();
    screen_.backButton()->show();
    shell_.ShowError(result.message);
}

// The creation has stored the account and the page table already: nothing is saved here, as a
// later change (another design) would otherwise be overwritten by this older copy. The creation
// has opened page "index" for editing too, so it is only shown.
void GalleryActions::Timer6Timer() {
    emit siteCreated();
    shell_.EnterScreen(EditorScreen);
    shell_.HideOverlay();
}

void GalleryActions::ApplyTemplate() {
    if (shell_.saveLocked())
        return;
    const int entry = screen_.gallery()->ChosenGalleryEntry();
    if (entry < 0) {
        shell_.ShowError(generator::NoDesignChosenMessage());
        return;
    }
    const site::Result applied = generator::ApplyTemplate(shell_.state(), shell_.folders(), entry);
    if (!applied) {
        shell_.ShowError(applied.message);
        return;
    }
    emit templateApplied();
    screen_.previewPanel()->hide();
    shell_.EnterScreen(EditorScreen);
}
