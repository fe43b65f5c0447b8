/*
 * Derives a hosted site's FTP folder, web address, owner proof and upload target from its account
 * and the service configuration, and secures the site's short name with the service.
 * EnsureSiteAddress checks the name, asks the service, stores the account and only then runs the
 * caller's callback.
 */
#include "service/site_address.h"

#include "service/query_encoding.h"
#include "service/service_refusal.h"
#include "service/service_request.h"
#include "site/settings_store.h"

namespace service {

QString HostedSiteFolder(const site::TAccount& account) {
    return QStringLiteral("/tavosites/") + account.UnixName + QLatin1Char('/');
}

QString SiteAddress(const site::TAccount& account, const ServiceConfig& config) {
    return account.UnixName + QLatin1Char('.') + config.SiteDomain;
}

ServiceProof OwnerProof(const site::TAccount& account, const QString& password) {
    return {account.UnixName, password};
}

ServiceProof OwnerProof(const site::TAccount& account) {
    return OwnerProof(account, account.Password);
}

// Two shapes of target: with a shared upload account the configured user logs in, its password
// chosen by the upload kind, and uploads into "/tavosites/NAME/"; otherwise the site logs in under
// its own short name and uploads to "/", where that login lands.
net::FtpTarget HostedFtpTarget(const ServiceConfig& config, const site::TAccount& account,
                               HostedUpload upload) {
    net::FtpTarget target;
    target.host = config.ServiceFtpHost;
    target.port = config.ServiceFtpPort;
    target.timeouts = config.Timeouts;
    target.trust = config.Trust;
    target.tlsWhereOffered = true;
    if (UsesSharedUploadAccount(config)) {
        target.user = config.ServiceFtpUser;
        target.password = upload == HostedUpload::Placeholder ? config.ServiceFtpPlaceholderPassword
                                                              : config.ServiceFtpPassword;
        target.folder = HostedSiteFolder(account);
        return target;
    }
    target.user = account.UnixName;
    target.password = ServicePasswordText(account.Password);
    target.folder = QStringLiteral("/");
    return target;
}

// Does nothing once UnixCreated is set, and checks the name locally before any request is sent.
site::Result EnsureSiteAddress(site::SiteState& state, const site::Folders& folders,
                               const ServiceConfig& config,
                               const std::function<void()>& whenCreated) {
    site::TAccount& account = state.Account;
    if (account.UnixCreated)
        return site::Result::success();
    if (const QString problem = SiteNameProblem(account.UnixName); !problem.isEmpty())
        return site::Result::failure(problem);
    const ServiceReply reply = AskService(NewUnixRequest(account), config, folders);
    // A refusal with a reason ends here without storing the account; an empty reply without one
    // still stores it and returns the save's result.
    if (reply.text.isEmpty()) {
        if (const QString refused = ServiceRefusalMessage(reply, account.UnixName);
            !refused.isEmpty())
            return site::Result::failure(refused);
        return site::SaveAccount(state, folders);
    }
    // The service's reply replaces the typed name, since it may grant a different one.
    account.UnixName = reply.text;
    account.UnixCreated = true;
    const site::Result saved = site::SaveAccount(state, folders);
    // The callback runs only after a successful save, so it always sees a stored name.
    if (saved && whenCreated)
        whenCreated();
    return saved;
}

} // namespace service
