#pragma once

#include "service/service_outcome.h"
#include "ui/shell.h"

#include <QObject>
#include <QTimer>

class StartPanel;

// What the start screen does: New Site checks the typed name and moves on to the gallery;
// Existing Site asks for the password and logs in on the worker behind the busy card, ending
// on the page list; the forgotten-password link has the password e-mailed.
class StartActions : public QObject, public ShellScreen {
    Q_OBJECT
public:
    // Puts the start panel and its Start Building button (Image14) on the start screen.
    explicit StartActions(Shell& shell);

    StartPanel* panel() const { return panel_; }

    // Next (the Start Building button, or Enter released in the text box).
    void Next();
    void PasswordMail();

    // From the New Site tab: the name field is emptied and takes the keyboard.
    void Entered() override;

signals:
    // The typed name passed the checks; the gallery is being entered to choose its design.
    void newSiteNamed(const QString& typedName);

private:
    void nextNewSite();
    void nextExistingSite();
    void Timer10Timer();
    void showOutcome(const service::ServiceOutcome& outcome);

    Shell& shell_;
    StartPanel* panel_;
    // End of login: the page list opens from the event loop, after the worker's completion.
    QTimer Timer10;
};
