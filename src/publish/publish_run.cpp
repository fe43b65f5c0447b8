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

#include <future>
#include <memory>

namespace publish {

namespace {

bool isTier(const site::SiteState& state, const char* tier) {
    return state.Account.HostingPackage == QLatin1String(tier);
}

net::FtpTarget hostedTarget(const site::SiteState& state, const service::ServiceConfig& config) {
    return service::HostedFtpTarget(config, state.Account, service::HostedUpload::Site);
}

PhpPageTarget hostedPhp(const site::SiteState& state, const service::ServiceConfig& config) {
    return {config.ServiceBaseUrl, state.Account.UnixName, state.SelectedTemplateIndex};
}

// The publish to the user's own server, not yet asked anything; the design is known present.
std::unique_ptr<OwnServerPublish> ownServerPublish(site::SiteState& state,
                                                   const site::Folders& folders,
                                                   const service::ServiceConfig& config) {
    return std::make_unique<OwnServerPublish>(
        state, folders, OwnServerTarget(state.OwnFtpSettings, config),
        generator::SelectedTemplateFolder(state, folders) + QStringLiteral("bin/"));
}

} // namespace

QString PublishFailedMessage() {
    return QStringLiteral(
        "There was a problem publishing your site. Please check your internet connection.");
}

std::optional<QString> PublishedAddressLine(const site::SiteState& state,
                                            const service::ServiceConfig& config, bool* iconShown) {
    if (iconShown)
        *iconShown = false;
    if (isTier(state, "basic"))
        return service::SiteAddress(state.Account, config);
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

PublishOutcome PublishRun(site::SiteState& state, const site::Folders& folders,
                          const service::ServiceConfig& config, const PublishControl& control) {
    PublishOutcome result;
    // Every tier's pages name the site's design: a design missing here sends nothing.
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design) {
        result.outcome = service::ServiceOutcome::error(design.message);
        return result;
    }
    const site::TAccount& account = state.Account;
    std::optional<service::ServiceReply> pagesReply;
    const auto sendPageList = [&] {
        control.report(SendingPageListLine());
        pagesReply = service::AskService(service::UpdatePagesRequest(account.UnixName,
                                                                     service::PageListText(state),
                                                                     service::OwnerProof(account)),
                                         config, folders);
    };
    // A site with its address on the service keeps it: its page list goes while the site's
    // files are made. A new one is named first, as the name goes into the list.
    const bool addressKnown = account.UnixCreated;

    // The own server is asked first: a missing folder or files of its own that the user did not
    // agree to replace end the run before any file is sent, and before the page list when the
    // folder is missing.
    std::unique_ptr<OwnServerPublish> own;
    if (isTier(state, "gold")) {
        own = ownServerPublish(state, folders, config);
        if (!own->plan(control, result.report,
                       addressKnown ? std::function<void()>(sendPageList) : nullptr)) {
            result.outcome = service::ServiceOutcome::error(result.report.message());
            return result;
        }
        result.replaced = own->planned().replaced;
        if (!result.replaced.isEmpty() && !control.replaceExisting) {
            result.outcome = service::ServiceOutcome::refused(ReplaceExistingMessage(
                net::WithTrailingSlash(state.OwnFtpSettings.FTPDirectory), result.replaced));
            return result;
        }
    }

    // The site as it went out can be brought back (Versions...). When the page list went while
    // the files were made, the version is kept while they go up: it is made from the site's
    // files alone and nothing the run does changes them.
    const bool pageListSent = pagesReply.has_value();
    if (!pageListSent) {
        if (const site::Result kept = library::KeepSiteVersion(folders, QStringLiteral("Publish"));
            !kept) {
            result.outcome = service::ServiceOutcome::error(kept.message);
            return result;
        }
        if (const site::Result created = service::EnsureSiteAddress(state, folders, config);
            !created) {
            result.outcome = service::ServiceOutcome::error(created.message);
            return result;
        }
        sendPageList();
    }
    if (pagesReply->text.isEmpty()) {
        result.outcome = service::ServiceOutcome::error(
            service::ServiceFailureMessage(*pagesReply, account.UnixName, PublishFailedMessage()));
        return result;
    }
    std::future<site::Result> version;
    if (pageListSent)
        version = std::async(std::launch::async, [&folders] {
            return library::KeepSiteVersion(folders, QStringLiteral("Publish"));
        });

    if (own)
        own->UploadOwnServerSite(control, result.report);
    else if (isTier(state, "basic"))
        result.report = UploadHostedSite(state, folders, hostedTarget(state, config),
                                         hostedPhp(state, config), control);
    const net::UploadReport& report = result.report;
    const site::Result kept = version.valid() ? version.get() : site::Result::success();
    result.filesPut = report.filesPut();
    result.connectionsOpened = report.connectionsOpened();
    // The flags of the pages that did go up are stored even when others failed.
    const site::Result saved = site::SavePages(state, folders);
    if (report.cancelled()) {
        const int total = report.filesPut() + int(report.failed().size());
        result.outcome =
            service::ServiceOutcome::refused(PublishStoppedMessage(report.filesPut(), total));
        return result;
    }
    if (!report.ok()) {
        result.outcome = service::ServiceOutcome::error(report.message());
        return result;
    }
    if (!kept) {
        result.outcome = service::ServiceOutcome::error(kept.message);
        return result;
    }
    if (!saved) {
        result.outcome = service::ServiceOutcome::error(saved.message);
        return result;
    }
    if ((isTier(state, "basic") || isTier(state, "gold")) && report.filesPut() == 0 &&
        report.deleted().isEmpty()) {
        result.outcome = service::ServiceOutcome::information(UpToDateMessage());
        return result;
    }
    result.addressLine = PublishedAddressLine(state, config, &result.addressIconShown);
    result.outcome.next = service::ServiceOutcome::Next::PublishedPanel;
    return result;
}

PublishPreview PreviewPublishRun(const site::SiteState& state, const site::Folders& folders,
                                 const service::ServiceConfig& config) {
    PublishPreview preview;
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design) {
        preview.outcome = service::ServiceOutcome::error(design.message);
        return preview;
    }
    site::SiteState site = state; // a run's plan changes nothing, but takes the state to change
    net::UploadReport report;
    if (isTier(site, "basic")) {
        const QList<UploadItem> items = HostedUploadItems(site, folders, hostedTarget(site, config),
                                                          hostedPhp(site, config), report);
        for (const UploadItem& item : items)
            preview.send << item.remoteName;
    } else if (isTier(site, "gold")) {
        const std::unique_ptr<OwnServerPublish> own = ownServerPublish(site, folders, config);
        if (!own->plan({}, report)) {
            preview.outcome = service::ServiceOutcome::error(report.message());
            return preview;
        }
        preview.send = own->planned().sendPaths();
        preview.remove = own->planned().remove;
        preview.replaced = own->planned().replaced;
    }
    return preview;
}

} // namespace publish
