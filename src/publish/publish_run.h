#pragma once

#include "net/upload_report.h"
#include "publish/publish_control.h"
#include "service/service_config.h"
#include "service/service_outcome.h"
#include "site/folders.h"
#include "site/site_state.h"

#include <optional>

namespace publish {

struct PublishOutcome {
    service::ServiceOutcome outcome; // next is PublishedPanel only when everything went up
    // The published-site panel's address line; nullopt keeps the line as it was ("silver").
    std::optional<QString> addressLine;
    bool addressIconShown = false;
    int filesPut = 0;
    int connectionsOpened = 0;
    // What went up and what did not, with the reason: the run's details for the user.
    net::UploadReport report;
    // Files in the own server's folder that no publish of the site put there and that the run
    // would replace; without the user's yes (control.replaceExisting) nothing was sent.
    QStringList replaced;
};

// What a publish would do now, found without sending, deleting or storing anything: the files
// it would send and delete (paths in the target folder), and the files of the server's own it
// would replace. For "gold" the server is asked, so a missing folder shows here.
struct PublishPreview {
    service::ServiceOutcome outcome; // ok, or why the server could not be asked
    QStringList send;
    QStringList remove;
    QStringList replaced;
};

// The worker's publish: for "gold" first finds the target folder on the user's own server and
// compares the site with what the last publish left there; makes sure the site has its
// address, sends the page list, then uploads by tier ("basic": changed pages as PHP to the
// service; "gold": the new and changed files to the user's own server, removing what the site
// no longer has; "silver": nothing) and stores the Changed flags. Any failure ends with a
// message naming it, never with the published-site panel; so does a stopped run. A run that
// found nothing to upload says so instead of showing the panel. control reports each step and
// may stop the run after the current file.
PublishOutcome PublishRun(site::SiteState& state, const site::Folders& folders,
                          const service::ServiceConfig& config, const PublishControl& control = {});

PublishPreview PreviewPublishRun(const site::SiteState& state, const site::Folders& folders,
                                 const service::ServiceConfig& config);

// The address line of the published-site panel for the account's tier, and whether the link
// icon beside it shows.
std::optional<QString> PublishedAddressLine(const site::SiteState& state,
                                            const service::ServiceConfig& config,
                                            bool* iconShown = nullptr);

QString PublishFailedMessage();
QString UpToDateMessage();
// A stopped run: how many of the files went up; the rest go next time.
QString PublishStoppedMessage(int sent, int total);

} // namespace publish
