/*
 * Runs the publishing screen: it lays out the heading, the subtitle and PublishForm, and drives a
 * publish from the button click to the published panel. SaveAndPublish checks passwords, stores,
 * validates and saves the typed settings. checkBeforePublishing runs the site check and then the
 * phone-width check, and previewPublishRun asks the worker what will change. The run starts either
 * directly or from the check card's OK. It works on a copy of the site state that is written back
 * when it ends, after which published and Timer7Timer bring up the panel or an outcome message.
 * Test Connection, the site icon and the hosting link are handled alongside.
 */
#include "publish/ui/publishing_screen.h"

#include "publish/connection_check.h"
#include "publish/missing_password.h"
#include "publish/phone_fit.h"
#include "publish/public_address.h"
#include "publish/site_check.h"
#include "publish/site_icon.h"
#include "publish/ui/publish_form.h"
#include "publish/ui/published_panel.h"
#include "publish/ui/text_list_card.h"
#include "service/site_address.h"
#include "site/settings_store.h"
#include "ui/component_names.h"
#include "ui/form_parts.h"
#include "ui/outcome_message.h"
#include "ui/worker_runner.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <algorithm>

namespace {

// The run's product: the site as the run left it (Changed flags, address), taken over by the
// window whatever the outcome, as the pages that did go up were stored so.
struct PublishProduct {
    publish::PublishOutcome result;
    site::SiteState site;
};

// One line per finding, in the form "file: detail".
QStringList findingLines(const QList<publish::CheckFinding>& findings) {
    QStringList lines;
    for (const publish::CheckFinding& finding : findings)
        lines << QStringLiteral("%1: %2").arg(finding.file, finding.detail);
    return lines;
}

// "1 file" only for exactly one; any other count, 0 included, reads "N files".
QString files(qsizetype count) {
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

// The check card's sentence: what the run will do, in counts.
QString planSentence(const publish::PublishPreview& preview) {
    // For example, with 3 to send, none to remove and 1 replaced, it reads "Publishing sends 3
    // files. It replaces 1 file already on your server that it did not put there. Click OK to
    // publish."
    QString sentence;
    if (preview.send.isEmpty() && preview.remove.isEmpty())
        sentence = QStringLiteral("Nothing has changed since you last published.");
    else if (preview.remove.isEmpty())
        sentence = QStringLiteral("Publishing sends %1.").arg(files(preview.send.size()));
    else
        sentence = QStringLiteral("Publishing sends %1 and deletes %2 your site no longer has.")
                       .arg(files(preview.send.size()), files(preview.remove.size()));
    if (!preview.replaced.isEmpty())
        sentence += QStringLiteral(" It replaces %1 already on your server that it did not put "
                                   "there.")
                        .arg(files(preview.replaced.size()));
    return sentence + QStringLiteral(" Click OK to publish.");
}

// Replaced files come first, then sends, then deletes. showCheckCard appends the findings after
// these lines, which is why its warning speaks of what is "listed last".
QStringList planLines(const publish::PublishPreview& preview) {
    QStringList lines;
    for (const QString& path : preview.replaced)
        lines << QStringLiteral("Replaces your server's own file: %1").arg(path);
    for (const QString& path : preview.send)
        lines << QStringLiteral("Sends: %1").arg(path);
    for (const QString& path : preview.remove)
        lines << QStringLiteral("Deletes: %1").arg(path);
    return lines;
}

QStringList reportLines(const net::UploadReport& report) {
    QStringList lines;
    for (const net::UploadFailure& failure : report.failed())
        lines << QStringLiteral("Not uploaded: %1 (%2)").arg(failure.name, failure.reason);
    for (const QString& name : report.uploaded())
        lines << QStringLiteral("Uploaded: %1").arg(name);
    return lines;
}

} // namespace

// The publish screen's panel owns this object. The two cards live on the shell's overlay, and
// Timer7 fires once, 1 second after it starts.
PublishingScreen::PublishingScreen(Shell& shell)
    : QObject(shell.screenPanel(PublishScreen)), shell_(shell) {
    QWidget* screen = shell.screenPanel(PublishScreen);
    heading_ = new QLabel(screen);
    heading_->setObjectName(component::PublishHeading);
    heading_->setPixmap(
        QPixmap(shell.folders().appDataDir + QStringLiteral("publish_heading.png")));
    heading_->adjustSize();
    subtitle_ = MakeFormText(screen, component::PublishSubtitle, {}, FormText::Subtitle);
    subtitle_->setAlignment(Qt::AlignCenter);
    formPanel_ = new QWidget(screen);
    formPanel_->setObjectName(component::Panel33);
    form_ = new PublishForm(shell, formPanel_);
    connect(form_, &PublishForm::saveAndPublishClicked, this, &PublishingScreen::SaveAndPublish);
    connect(form_, &PublishForm::testConnectionClicked, this,
            &PublishingScreen::TestConnectionClicked);
    connect(form_, &PublishForm::hostingLinkClicked, this, &PublishingScreen::OpenHostingShop);
    connect(form_, &PublishForm::choosePictureClicked, this, &PublishingScreen::choosePicture);
    connect(form_, &PublishForm::useInitialsClicked, this, &PublishingScreen::useInitials);

    checkCard_ = new TextListCard(shell.overlay(), component::PublishCheckCard);
    // OK on the card that named the server's own files is the yes to replacing them.
    connect(checkCard_, &DialogCard::confirmed, this, [this] {
        checkCard_->Close();
        StartPublishRun(replaceExisting_);
    });
    reportCard_ = new TextListCard(shell.overlay(), component::PublishReportCard);
    connect(reportCard_, &DialogCard::confirmed, reportCard_, &DialogCard::Close);

    Timer7.setObjectName(component::Timer7);
    Timer7.setInterval(1000);
    Timer7.setSingleShot(true);
    connect(&Timer7, &QTimer::timeout, this, &PublishingScreen::Timer7Timer);
    shell.AddScreen(PublishScreen, this);
}

// Created on first use and reused after that, so the connections are made only once.
PublishedPanel* PublishingScreen::publishedPanel() {
    if (panel_)
        return panel_;
    panel_ = new PublishedPanel(shell_);
    connect(panel_, &PublishedPanel::upgradeClicked, this,
            [this] { shell_.EnterScreen(PublishScreen); });
    connect(panel_, &PublishedPanel::detailsClicked, this, &PublishingScreen::showReport);
    return panel_;
}

// The heading, its subtitle and the form under them, centred as one; never higher than a
// margin from the top, so on the smallest window nothing covers the heading.
void PublishingScreen::Layout() {
    constexpr int Margin = 16;
    constexpr int SubtitleGap = 2;
    constexpr int FormGap = 22;
    const QWidget* screen = formPanel_->parentWidget();
    // Centres the heading, subtitle and form as one block. For example, a 600-pixel-high screen
    // with heading 80, subtitle 20 and form 366 gives a block of 80 + 2 + 20 + 22 + 366 = 490 and
    // a top of 55; at 450 pixels high the top would be -20, so the 16-pixel margin is used
    // instead.
    const int pw = screen->width();
    // The subtitle is 20 pixels wider than its text, but never wider than the screen minus both
    // margins.
    subtitle_->setFixedSize(std::min(pw - 2 * Margin, subtitle_->sizeHint().width() + 20),
                            subtitle_->sizeHint().height());
    const int height =
        heading_->height() + SubtitleGap + subtitle_->height() + FormGap + formPanel_->height();
    const int top = std::max(Margin, (screen->height() - height) / 2);
    heading_->move(pw / 2 - heading_->width() / 2, top);
    subtitle_->move(pw / 2 - subtitle_->width() / 2,
                    heading_->geometry().bottom() + 1 + SubtitleGap);
    formPanel_->move(pw / 2 - formPanel_->width() / 2,
                     subtitle_->geometry().bottom() + 1 + FormGap);
}

// Where this tier's run puts the site.
QString PublishingScreen::subtitle() const {
    // There are three cases: an own server, the basic hosting package (which names the site's
    // address), and any other account.
    const site::TAccount& account = shell_.state().Account;
    if (publish::PublishesToOwnServer(account))
        return QStringLiteral("Put your pages on your own web server.");
    if (account.HostingPackage == QLatin1String("basic"))
        return QStringLiteral("Your site is published to %1 by our hosting service.")
            .arg(service::SiteAddress(account, shell_.serviceConfig()));
    return QStringLiteral("Publishing keeps your site's page list with our service.");
}

void PublishingScreen::Entered() {
    // The form's visible part and size are set before Layout, which centres using formPanel_'s
    // height.
    form_->showOwnServer(publish::PublishesToOwnServer(shell_.state().Account));
    subtitle_->setText(subtitle());
    Layout();
    showSiteIcon();
    form_->hideErrors();
    // What was typed and not yet published stays while the user looks at another screen; the
    // boxes follow the settings only when those changed.
    if (filled_ && *filled_ == shell_.state().OwnFtpSettings)
        return;
    // Empty on first entry, so the boxes are always filled the first time.
    filled_ = shell_.state().OwnFtpSettings;
    form_->fill(*filled_);
}

void PublishingScreen::SaveAndPublish() {
    // Enter in a box must not start a second run behind the busy card.
    if (shell_.Worker().running() || phoneCheck_.running())
        return;
    if (askForMissingPassword(
            publish::PasswordMissingToPublish(shell_.folders(), shell_.state().Account,
                                              shell_.state().OwnFtpSettings, form_->typed())))
        return;
    // The typed settings go into state, and filled_ follows, before any check. A refused value
    // therefore stays in the boxes across screen changes, but it reaches disk only after every
    // check passes.
    site::TOwnFtpSettings& settings = shell_.state().OwnFtpSettings;
    settings = form_->typed();
    filled_ = settings;
    form_->hideErrors();
    if (const publish::OwnFtpField refused =
            publish::CheckPublishSettings(shell_.state().Account, settings);
        refused != publish::OwnFtpField::None) {
        form_->showRefused(refused);
        return;
    }
    const std::optional<QString> address = publish::NormaliseSiteAddress(settings.SiteAddress);
    if (!address) {
        form_->showAddressRefused(true);
        return;
    }
    // The normalised address replaces what was typed, and fill shows it in the box.
    settings.SiteAddress = *address;
    form_->fill(settings);
    filled_ = settings;
    if (const site::Result saved = site::SaveOwnFtpSettings(shell_.state(), shell_.folders());
        !saved) {
        shell_.ShowError(saved.message);
        return;
    }
    checkBeforePublishing();
}

// The site check, then every page laid out at a phone's width in the real browser, which takes
// a while on a large site: behind "Checking", with a count and a Cancel, the window answering.
// Then what the run will send and delete, asked of the server on the worker behind the same
// card; one check card shows it all.
void PublishingScreen::checkBeforePublishing() {
    // The site check runs on the GUI thread before the busy card appears. Its findings are
    // captured by value and merged with the phone findings.
    const QList<publish::CheckFinding> findings =
        publish::CheckSite(shell_.state(), shell_.folders());
    shell_.ShowBusy(QStringLiteral("Checking"));
    // Cancel stops the phone check and takes the overlay down.
    shell_.ShowBusyCancel([this] {
        phoneCheck_.Cancel();
        shell_.HideOverlay();
    });
    phoneCheck_.Run(
        PhoneFitPages(shell_.state(), shell_.folders()),
        [this, findings](const QList<publish::CheckFinding>& phone) {
            previewPublishRun(
                publish::WithPhoneFindings(shell_.state().PageSelector, findings, phone));
        },
        [this](int done, int total) {
            shell_.UpdateBusy(
                QStringLiteral("How the pages fit a phone: %1 of %2").arg(done).arg(total));
        });
}

void PublishingScreen::previewPublishRun(const QList<publish::CheckFinding>& findings) {
    // The init-captures give the worker its own copies of state, folders and config.
    const bool started = shell_.Worker().Run<publish::PublishPreview>(
        QStringLiteral("Checking"),
        [site = shell_.state(), folders = shell_.folders(), config = shell_.serviceConfig()] {
            return publish::PreviewPublishRun(site, folders, config);
        },
        [this, findings](const publish::PublishPreview& preview) {
            shell_.HideOverlay();
            if (!preview.outcome.ok) {
                shell_.ShowError(preview.outcome.message);
                return;
            }
            // With no findings and nothing to send or delete, the run starts without asking.
            if (findings.isEmpty() && preview.send.isEmpty() && preview.remove.isEmpty()) {
                StartPublishRun();
                return;
            }
            showCheckCard(findings, preview);
        });
    // When the worker does not start the preview, the Checking card is taken down here.
    if (!started)
        shell_.HideOverlay();
}

void PublishingScreen::showCheckCard(const QList<publish::CheckFinding>& findings,
                                     const publish::PublishPreview& preview) {
    QString sentence = planSentence(preview);
    if (!findings.isEmpty())
        sentence.prepend(QStringLiteral("A visitor or a search engine would stumble on what is "
                                        "listed last. "));
    checkCard_->setContent(QStringLiteral("Before you publish"), sentence,
                           planLines(preview) + findingLines(findings));
    checkCard_->setCancelCaption(findings.isEmpty() ? QStringLiteral("Go back")
                                                    : QStringLiteral("Go back and fix them"));
    // Saved for the card's OK handler, which passes it to StartPublishRun.
    replaceExisting_ = !preview.replaced.isEmpty();
    checkCard_->Open();
}

void PublishingScreen::showSiteIcon() {
    const site::Folders& folders = shell_.folders();
    // Drawn at 64 pixels for the 32-pixel preview. It counts as a chosen picture when the picture
    // file exists.
    form_->showSiteIcon(publish::DrawSiteIcon(shell_.state(), folders, 64),
                        QFileInfo::exists(publish::SiteIconPicturePath(folders)));
}

void PublishingScreen::choosePicture() {
    const QString chosen = QFileDialog::getOpenFileName(
        shell_.screenPanel(PublishScreen)->window(),
        QStringLiteral("Choose A Picture For Your Site's Icon"), {},
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
    if (chosen.isEmpty())
        return;
    // On failure an error is shown, but the preview is refreshed either way.
    if (const site::Result taken = publish::ChooseSiteIcon(shell_.folders(), chosen); !taken)
        shell_.ShowError(taken.message);
    showSiteIcon();
}

void PublishingScreen::useInitials() {
    if (const site::Result taken = publish::UseInitialsForSiteIcon(shell_.folders()); !taken)
        shell_.ShowError(taken.message);
    showSiteIcon();
}

void PublishingScreen::StartPublishRun(bool replaceExisting) {
    // Each run gets a fresh flag, shared by the worker's lambda and the busy card's Cancel, so a
    // Cancel left from an earlier run cannot reach this one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Progress comes from the worker; the busy card changes on the GUI thread.
    auto progress = [this](const QString& line) {
        QMetaObject::invokeMethod(
            this, [this, line] { shell_.UpdateBusy(line); }, Qt::QueuedConnection);
    };
    const bool started = shell_.Worker().Run<PublishProduct>(
        QStringLiteral("Publishing"),
        [site = shell_.state(), folders = shell_.folders(), config = shell_.serviceConfig(),
         cancel = cancel_, progress, replaceExisting] {
            // product.site starts as the snapshot, and PublishRun updates it in place.
            PublishProduct product{{}, site};
            publish::PublishControl control;
            control.progress = progress;
            control.cancel = cancel.get();
            control.replaceExisting = replaceExisting;
            product.result = publish::PublishRun(product.site, folders, config, control);
            return product;
        },
        [this](const PublishProduct& product) {
            // Any change made to state on the GUI thread during the run is replaced by the run's
            // copy here.
            shell_.state() = product.site;
            published(product.result);
        });
    // Cancel is offered only when the run actually started.
    if (started)
        shell_.ShowBusyCancel([cancel = cancel_] { cancel->store(true); });
}

void PublishingScreen::published(const publish::PublishOutcome& result) {
    last_ = result;
    // Nothing is left to stop while the card stays up for Timer7.
    shell_.ShowBusyCancel({});
    // On success the busy card stays up for Timer7's second; every other outcome takes it down and
    // shows its message.
    if (result.outcome.next == service::ServiceOutcome::Next::PublishedPanel) {
        Timer7.start();
        return;
    }
    shell_.HideOverlay();
    ShowOutcomeMessage(shell_, result.outcome);
}

// The end of a run that went well: the busy card goes, and a second later the panel comes.
void PublishingScreen::Timer7Timer() {
    Timer7.stop();
    shell_.HideOverlay();
    // The basic hosting package gets the taller panel, 140 pixels, and every other account gets
    // 105.
    const bool hosted = shell_.state().Account.HostingPackage == QLatin1String("basic");
    const int height = hosted ? PublishedPanel::HostedHeight : PublishedPanel::OtherHeight;
    // A second second before the panel comes. The panel is the timer's context, so the callback is
    // dropped if the panel is deleted first; last_ is read when the timer fires.
    QTimer::singleShot(1000, publishedPanel(), [this, height] {
        publishedPanel()->ShowPublished(height, last_.addressLine, last_.addressIconShown);
    });
}

void PublishingScreen::showReport() {
    const net::UploadReport& report = last_.report;
    // The count comes from filesPut; the lines list failures first, then uploads.
    reportCard_->setContent(QStringLiteral("What was uploaded"),
                            QStringLiteral("%1 files went up to your site.").arg(report.filesPut()),
                            reportLines(report));
    reportCard_->Open();
}

void PublishingScreen::TestConnectionClicked() {
    if (shell_.Worker().running())
        return;
    form_->hideErrors();
    // The bool becomes OwnServer or None. The test uses the typed settings and neither stores nor
    // saves them.
    if (askForMissingPassword(publish::OwnServerPasswordMissing(
                                  shell_.folders(), shell_.state().OwnFtpSettings, form_->typed())
                                  ? publish::MissingPassword::OwnServer
                                  : publish::MissingPassword::None))
        return;
    shell_.Worker().Run<publish::ConnectionTestResult>(
        QStringLiteral("Testing"),
        [settings = form_->typed(), config = shell_.serviceConfig()] {
            return publish::TestOwnServerConnection(settings, config);
        },
        [this](const publish::ConnectionTestResult& result) {
            shell_.HideOverlay();
            if (result.refusedField != publish::OwnFtpField::None) {
                form_->showRefused(result.refusedField);
                return;
            }
            // The steps that worked, one per line. On failure they come before the message, or the
            // message is shown alone when there are none.
            const QString worked = result.worked.join(QLatin1Char('\n'));
            if (result.ok)
                shell_.ShowInformation(worked + QStringLiteral("\n\nThe connection works."));
            else
                shell_.ShowError(worked.isEmpty()
                                     ? result.message
                                     : worked + QStringLiteral("\n\n") + result.message);
        });
}

// A site restored from a backup lacks its passwords: the person is told which and why, and
// taken to the box that wants it.
bool PublishingScreen::askForMissingPassword(publish::MissingPassword missing) {
    // Returns true when the caller must stop.
    if (missing == publish::MissingPassword::None)
        return false;
    if (missing == publish::MissingPassword::Account) {
        shell_.ShowError(publish::MissingPasswordMessage(
            missing,
            publish::TypeAccountPassword() + QStringLiteral(" After that, publish again.")));
        // An account password is typed on the account screen, so the user is taken there.
        shell_.EnterScreen(AccountScreen);
        return true;
    }
    form_->hideErrors();
    // Other errors are hidden first, so only the password's line shows, with the box selected and
    // focused.
    form_->showRefused(publish::OwnFtpField::Password);
    shell_.ShowError(publish::MissingPasswordMessage(
        missing, QStringLiteral("Please type it in Password, then try again.")));
    return true;
}

void PublishingScreen::OpenHostingShop() {
    // The shop address is the service config's base address with the hosting page's path added.
    QDesktopServices::openUrl(
        QUrl(shell_.serviceConfig().ShopBaseUrl + QStringLiteral("/zeb/hosting.php")));
}
