#pragma once

#include "service/service_config.h"
#include "site/folders.h"
#include "site/site_state.h"
#include "ui/image_button.h"

#include <QString>
#include <functional>

class Overlay;
class QWidget;
class WorkerRunner;

// The screens of the window.
enum ScreenModes {
    StartScreen = 1,
    GalleryScreen = 2,
    EditorScreen = 3,
    PageListScreen = 4,
    AccountScreen = 5,
    PublishScreen = 6
};

// What a screen offers the window. Every call has a default that does nothing, so a screen
// overrides only what it needs.
class ShellScreen {
public:
    virtual ~ShellScreen() = default;
    // Once per run, at start-up, after the button pictures have loaded and before the stored
    // site is opened (the gallery is built here).
    virtual void StartUp() {}
    // The screen is current and its panel has just been given its size.
    virtual void Layout() {}
    // The screen has been entered (from its tab or at the end of an operation): fill it.
    virtual void Entered() {}
    // The save lock has ended: Save buttons take their normal picture again.
    virtual void SaveLockEnded() {}
};

// The window as the screens see it. A screen reaches the window only through this: it never
// includes the window class, finds another screen's widgets by name or starts a window timer.
//
// - Shared state: the site, the folders and the service configuration of the run.
// - Screens: each screen puts its controls on its own panel (screenPanel) and registers
//   itself (AddScreen) to be laid out, entered and started up. EnterScreen moves between the
//   screens of an open site; the start screen and the gallery of a new site have their own
//   moves.
// - Overlay: a dimmed picture of the window that blocks the pointer and keeps the keyboard on
//   itself; on it a stack of dialog cards (DialogCard, made on overlay()) or the busy card.
// - Message boxes: modal over the window.
// - Save lock: four seconds after a page save, in which the Save buttons ignore the pointer.
// - Worker: the one runner of the long operations (new site, login, password e-mail, account
//   save, publish).
class Shell {
public:
    // Shared state.
    virtual site::SiteState& state() = 0;
    virtual const site::Folders& folders() const = 0;
    virtual const service::ServiceConfig& serviceConfig() const = 0;

    // Screens.
    virtual QWidget* screenPanel(int mode) const = 0;
    // screen must live as long as the window (a child of its panel, for instance).
    virtual void AddScreen(int mode, ShellScreen* screen) = 0;
    virtual int screenMode() const = 0;
    // Enters a screen of the open site: the five tabs shown, the screen's own tab highlighted
    // (none for the page editor), the step picture set, the screen laid out and filled.
    virtual void EnterScreen(int mode) = 0;
    // Start Building with a valid name: the frame grows from the start screen to the gallery,
    // with no tabs, as no site is open in it yet.
    virtual void EnterGalleryForNewSite() = 0;
    // Back in the new site's gallery: the start screen as it was left.
    virtual void ReturnToStartScreen() = 0;

    // A picture button of one of the shared picture sets.
    virtual ImageButton* MakeButton(QWidget* parent, const QString& objectName, int set,
                                    ImageButton::ReleaseTo release) = 0;

    // Overlay.
    virtual Overlay& overlay() const = 0;
    void ShowBusy(const QString& caption);
    // While the busy card is up: a line under its caption saying what the work is doing now
    // ("Uploading 12 of 40: about-us.html.php"); on the GUI thread only.
    void UpdateBusy(const QString& text);
    // While the busy card is up: a Cancel on it (and Escape) runs cancel once, then shows
    // "Stopping"; the work ends as it sees fit. Gone when the overlay hides, or given no cancel.
    void ShowBusyCancel(std::function<void()> cancel);
    // Every card and the busy card go, and the overlay with them.
    void HideOverlay();
    bool overlayShown() const;

    // Message boxes with one OK button, modal over the window.
    virtual void ShowInformation(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;

    // Save lock.
    virtual bool saveLocked() const = 0;
    virtual void StartSaveLock() = 0;
    std::function<bool()> SaveLockGuard() {
        return [this] { return saveLocked(); };
    }

    // The worker runner.
    virtual WorkerRunner& Worker() = 0;

protected:
    ~Shell() = default;
};

// Puts the screens of other subsystems onto a window under construction.
using ScreenInstaller = std::function<void(Shell&)>;
