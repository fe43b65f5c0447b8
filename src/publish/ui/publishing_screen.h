#pragma once

#include "publish/missing_password.h"
#include "publish/publish_run.h"
#include "publish/ui/phone_fit_check.h"
#include "ui/shell.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

class PublishForm;
class QLabel;
class PublishedPanel;
class TextListCard;

// The publishing screen (Panel14): the user's own server in its form; "Save && Publish"
// checks and stores it, lists what the site check finds, what does not fit a phone's screen
// included (the user may go back or publish anyway) and runs the publish on the worker behind
// "Publishing", the busy card following each file with a Cancel; Timer7 then shows the
// published-site panel. "Test Connection" tries the server as typed; the hosting link opens the
// shop in the user's browser.
class PublishingScreen : public QObject, public ShellScreen {
    Q_OBJECT
public:
    explicit PublishingScreen(Shell& shell);

    PublishForm* form() const { return form_; }
    // Made at its first use: most runs of the window never publish.
    PublishedPanel* publishedPanel();

    void Layout() override;
    // From the Publish tab, the editor's Publish and the "Publish" and "Upgrade" links.
    void Entered() override;

    void SaveAndPublish();
    void TestConnectionClicked();
    void OpenHostingShop();
    // The run itself, once the user has seen the check's findings.
    void StartPublishRun();

private:
    void checkBeforePublishing();
    bool askForMissingPassword(MissingPassword missing);
    void published(const PublishOutcome& result);
    void Timer7Timer();
    void showReport();

    Shell& shell_;
    QLabel* heading_;    // PublishHeading
    QWidget* formPanel_; // Panel33
    PublishForm* form_;
    PublishedPanel* panel_ = nullptr;
    TextListCard* checkCard_;  // PublishCheckCard
    TextListCard* reportCard_; // PublishReportCard
    QTimer Timer7;
    PhoneFitCheck phoneCheck_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    // The finished run Timer7 shows.
    PublishOutcome last_;
    // The settings the boxes were last filled from.
    std::optional<TOwnFtpSettings> filled_;
};
