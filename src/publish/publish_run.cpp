#include "publish/publish_run.h"

#include "generator/template_library.h"
#include "library/versions.h"
#include "publish/hosted_upload.h"
#include "publish/own_server_publish.h"
#include "publish/own_server_upload.h"
#include "service/account_reply.h"
#include "service/service_refusal.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "service/site_address.h"
#include "site/settings_store.h"

#include <memory>

namespace {

bool isTier(const SiteState& state, const char* tier) {
    return state.Account.HostingPackage == QLatin1String(tier);
}

FtpTarget hostedTarget(const SiteState& state, const ServiceConfig& config) {
    return HostedFtpTarget(config, state.Account, HostedUpload::Site);
}

PhpPageTarget hostedPhp(const SiteState& state, const ServiceConfig& config) {
    return {config.ServiceBaseUrl, state.Account.UnixName, state.SelectedTemplateIndex};
}

// The publish to the user's own server, not yet asked anything; the design is known present.
std::unique_ptr<OwnServerPublish> ownServerPublish(SiteState& state, const Folders& folders,
                                                   const ServiceConfig& config) {
    return std::make_unique<OwnServerPublish>(
        state, folders, OwnServerTarget(state.OwnFtpSettings, config),
        SelectedTemplateFolder(state, folders) + QStringLiteral("bin/"));
}

} // namespace

QString PublishFailedMessage() {
    return QStringLiteral(
        "There was a problem publishing your site. Please check your internet connection.");
}

std::optional<QString> PublishedAddressLine(const SiteState& state, const ServiceConfig& config,
                                            bool* iconShown) {
    if (iconShown)
        *iconShown = false;
    if (isTier(state, "basic"))
        return SiteAddress(state.Account, config);
    if (!isTier(state, "gold"))
        return std::nullopt;
    const QString host = state.OwnFtpSettings.FTPHost;
    const qsizetype at = host.toLower().indexOf(QLatin1String("ftp."));
    if (at < 0)
        return QStringLiteral("To your custom domain.");
    if (iconShown)
        *iconShown = true;
    return host.mid(at + 4);
}

QString UpToDateMessage() {
    return QStringLiteral("Your site is already up to date.");
}

QString PublishStoppedMessage(int sent, int total) {
    return QStringLiteral("Publishing was stopped: %1 of %2 files were uploaded. The rest will "
                          "be sent the next time you publish.")
        .arg(sent)
        .arg(total);
}

PublishOutcome PublishRun(SiteState& state, const Folders& folders, const ServiceConfig& config,
                          const PublishControl& control) {
    PublishOutcome result;
    // Every tier's pages name the site's design: a design missing here sends nothing.
    if (const Result design = CheckSiteDesign(state, folders); !design) {
        result.outcome = ServiceOutcome::error(design.message);
        return result;
    }
    // The own server is asked first: a missing folder or files of its own that the user did not
    // agree to replace end the run before anything is sent anywhere.
    std::unique_ptr<OwnServerPublish> own;
    if (isTier(state, "gold")) {
        own = ownServerPublish(state, folders, config);
        if (!own->plan(control, result.report)) {
            result.outcome = ServiceOutcome::error(result.report.message());
            return result;
        }
        result.replaced = own->planned().replaced;
        if (!result.replaced.isEmpty() && !control.replaceExisting) {
            result.outcome = ServiceOutcome::refused(ReplaceExistingMessage(
                WithTrailingSlash(state.OwnFtpSettings.FTPDirectory), result.replaced));
            return result;
        }
    }

    // The site as it went out can be brought back (Versions...).
    if (const Result kept = KeepSiteVersion(folders, QStringLiteral("Publish")); !kept) {
        result.outcome = ServiceOutcome::error(kept.message);
        return result;
    }
    if (const Result created = EnsureSiteAddress(state, folders, config); !created) {
        result.outcome = ServiceOutcome::error(created.message);
        return result;
    }

    control.report(SendingPageListLine());
    const TAccount& account = state.Account;
    const ServiceReply pagesReply =
        AskService(UpdatePagesRequest(account.UnixName, PageListText(state), OwnerProof(account)),
                   config, folders);
    if (pagesReply.text.isEmpty()) {
        result.outcome = ServiceOutcome::error(
            ServiceFailureMessage(pagesReply, account.UnixName, PublishFailedMessage()));
        return result;
    }

    if (own)
        own->UploadOwnServerSite(control, result.report);
    else if (isTier(state, "basic"))
        result.report = UploadHostedSite(state, folders, hostedTarget(state, config),
                                         hostedPhp(state, config), control);
    const UploadReport& report = result.report;
    result.filesPut = report.filesPut();
    result.connectionsOpened = report.connectionsOpened();
    // The flags of the pages that did go up are stored even when others failed.
    const Result saved = SavePages(state, folders);
    if (report.cancelled()) {
        const int total = report.filesPut() + int(report.failed().size());
        result.outcome = ServiceOutcome::refused(PublishStoppedMessage(report.filesPut(), total));
        return result;
    }
    if (!report.ok()) {
        result.outcome = ServiceOutcome::error(report.message());
        return result;
    }
    if (!saved) {
        result.outcome = ServiceOutcome::error(saved.message);
        return result;
    }
    if ((isTier(state, "basic") || isTier(state, "gold")) && report.filesPut() == 0 &&
        report.deleted().isEmpty()) {
        result.outcome = ServiceOutcome::information(UpToDateMessage());
        return result;
    }
    result.addressLine = PublishedAddressLine(state, config, &result.addressIconShown);
    result.outcome.next = ServiceOutcome::Next::PublishedPanel;
    return result;
}

PublishPreview PreviewPublishRun(const SiteState& state, const Folders& folders,
                                 const ServiceConfig& config) {
    PublishPreview preview;
    if (const Result design = CheckSiteDesign(state, folders); !design) {
        preview.outcome = ServiceOutcome::error(design.message);
        return preview;
    }
    SiteState site = state; // a run's plan changes nothing, but takes the state to change
    UploadReport report;
    if (isTier(site, "basic")) {
        const QList<UploadItem> items = HostedUploadItems(site, folders, hostedTarget(site, config),
                                                          hostedPhp(site, config), report);
        for (const UploadItem& item : items)
            preview.send << item.remoteName;
    } else if (isTier(site, "gold")) {
        const std::unique_ptr<OwnServerPublish> own = ownServerPublish(site, folders, config);
        if (!own->plan({}, report)) {
            preview.outcome = ServiceOutcome::error(report.message());
            return preview;
        }
        preview.send = own->planned().sendPaths();
        preview.remove = own->planned().remove;
        preview.replaced = own->planned().replaced;
    }
    return preview;
}
