#pragma once

#include "publish/missing_password.h"
#include "publish/publish_run.h"
#include "publish/site_check.h"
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
    // The run itself, once the user has seen what it will do; replaceExisting is the user's
    // yes to replacing files of the server's own.
    void StartPublishRun(bool replaceExisting = false);

private:
    bool askForMissingPassword(publish::MissingPassword missing);
    // What the run will do and what the site check finds, on the check card; nothing to show
    // starts the run at once.
    void checkBeforePublishing();
    // The second half of the check, given the findings of the first.
    void previewPublishRun(const QList<publish::CheckFinding>& findings);
    void showCheckCard(const QList<publish::CheckFinding>& findings,
                       const publish::PublishPreview& preview);
    QString subtitle() const;
    void choosePicture();
    void useInitials();
    void showSiteIcon();
    void published(const publish::PublishOutcome& result);
    void Timer7Timer();
    void showReport();

    Shell& shell_;
    QLabel* heading_;    // PublishHeading
    QLabel* subtitle_;   // PublishSubtitle: where the tier puts the site
    QWidget* formPanel_; // Panel33
    PublishForm* form_;
    PublishedPanel* panel_ = nullptr;
    TextListCard* checkCard_;  // PublishCheckCard
    TextListCard* reportCard_; // PublishReportCard
    // The check card named files of the server's own: its OK is the yes to replacing them.
    bool replaceExisting_ = false;
    QTimer Timer7;
    PhoneFitCheck phoneCheck_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    // The finished run Timer7 shows.
    publish::PublishOutcome last_;
    // The settings the boxes were last filled from.
    std::optional<site::TOwnFtpSettings> filled_;
};
