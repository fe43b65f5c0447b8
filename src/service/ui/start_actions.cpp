/*
 * Runs the start screen's two paths and the forgotten-password link. Next refuses to act while the
 * worker runs, then branches on the panel's mode. A new site's name must pass CheckNewSiteName
 * before newSiteNamed is emitted and the gallery opens. An existing site's e-mail and prompted
 * password go to LoginRun on the worker, which works on a copy of the window's SiteState that
 * replaces the live one only on success; the page list then opens through the single-shot Timer10.
 * PasswordMail runs PasswordMailRun the same way and reports its outcome.
 */
#include "service/ui/start_actions.h"

#include "generator/new_site_name.h"
#include "service/login.h"
#include "service/ui/start_panel.h"
#include "ui/component_names.h"
#include "ui/outcome_message.h"
#include "ui/worker_runner.h"

#include <QLineEdit>

namespace {

// The login's product: the restored site, handed to the window only when the login succeeded.
struct LoginProduct {
    // Default-constructed until the worker fills it; on a failed login the site beside it is
    // dropped unread.
    service::ServiceOutcome outcome;
    site::SiteState site;
};

} // namespace

// The start screen's panel is the QObject parent, so this object is destroyed along with that
// panel.
StartActions::StartActions(Shell& shell) : QObject(shell.screenPanel(StartScreen)), shell_(shell) {
    QWidget* screen = shell.screenPanel(StartScreen);
    ImageButton* startBuilding =
        shell.MakeButton(screen, component::Image14, 1, ImageButton::ReleaseTo::Normal);
    startBuilding->setAccessibleName(QStringLiteral("Start Building"));
    startBuilding->move(0, 176);
    panel_ = new StartPanel(screen, startBuilding);
    connect(panel_, &StartPanel::nextRequested, this, &StartActions::Next);
    connect(panel_, &StartPanel::passwordMailRequested, this, &StartActions::PasswordMail);
    Timer10.setObjectName(component::Timer10);
    Timer10.setInterval(10);
    // Single-shot: each login success starts it once, and it fires once 10 ms later.
    Timer10.setSingleShot(true);
    connect(&Timer10, &QTimer::timeout, this, &StartActions::Timer10Timer);
    shell.AddScreen(StartScreen, this);
}

void StartActions::Entered() {
    panel_->edit()->clear();
    panel_->edit()->setFocus();
}

void StartActions::Next() {
    // Enter in the text box must not start a second operation behind the busy card.
    if (shell_.Worker().running())
        return;
    if (panel_->mode() == StartPanel::Mode::NewSite)
        nextNewSite();
    else
        nextExistingSite();
}

void StartActions::nextNewSite() {
    const QString typed = panel_->typedText();
    // A failed check (the Result tests false) shows its message beside the box and stays on the
    // start screen.
    if (const site::Result checked = generator::CheckNewSiteName(typed); !checked) {
        panel_->ShowInlineError(checked.message);
        return;
    }
    panel_->HideInlineError();
    // Emitted before the gallery is entered, so listeners hold the name by the time the gallery
    // shows.
    emit newSiteNamed(typed);
    shell_.EnterGalleryForNewSite();
}

void StartActions::nextExistingSite() {
    const QString email = panel_->typedText();
    if (email.trimmed().isEmpty()) {
        panel_->ShowInlineError(service::EnterEmailMessage());
        return;
    }
    // A cancelled prompt also returns an empty string, so cancelling and a blank password both end
    // here.
    const QString password = AskSitePassword(panel_->edit()->window());
    if (password.trimmed().isEmpty()) {
        shell_.ShowInformation(service::EnterPasswordMessage());
        return;
    }
    // The login fills its own copy of the site: a refused or failed login changes nothing.
    const site::SiteState site = shell_.state();
    shell_.Worker().Run<LoginProduct>(
        QStringLiteral("Logging In"),
        [site, folders = shell_.folders(), config = shell_.serviceConfig(), email, password] {
            LoginProduct product{{}, site};
            product.outcome = service::LoginRun(product.site, folders, config, email, password);
            return product;
        },
        [this](const LoginProduct& product) {
            // Only on failure is the busy card hidden here; on success it stays up until
            // Timer10Timer.
            if (!product.outcome.ok) {
                shell_.HideOverlay();
                showOutcome(product.outcome);
                return;
            }
            // The logged-in copy replaces the window's state only now, on the completion side.
            shell_.state() = product.site;
            Timer10.start();
        });
}

void StartActions::Timer10Timer() {
    shell_.HideOverlay();
    shell_.EnterScreen(PageListScreen);
}

void StartActions::PasswordMail() {
    const QString email = panel_->typedText();
    if (email.trimmed().isEmpty()) {
        panel_->ShowInlineError(service::EnterEmailMessage());
        return;
    }
    shell_.Worker().Run<service::ServiceOutcome>(
        QStringLiteral("Sending"),
        [folders = shell_.folders(), config = shell_.serviceConfig(), email] {
            return service::PasswordMailRun(folders, config, email);
        },
        [this](const service::ServiceOutcome& outcome) {
            shell_.HideOverlay();
            showOutcome(outcome);
        });
}

void StartActions::showOutcome(const service::ServiceOutcome& outcome) {
    ShowOutcomeMessage(shell_, outcome);
}
