#include "service/site_address.h"

#include "service/service_refusal.h"
#include "service/service_request.h"
#include "site/settings_store.h"

QString HostedSiteFolder(const TAccount& account) {
    return QStringLiteral("/tavosites/") + account.UnixName + QLatin1Char('/');
}

QString SiteAddress(const TAccount& account, const ServiceConfig& config) {
    return account.UnixName + QLatin1Char('.') + config.SiteDomain;
}

ServiceProof OwnerProof(const TAccount& account, const QString& password) {
    return {account.UnixName, password};
}

ServiceProof OwnerProof(const TAccount& account) {
    return OwnerProof(account, account.Password);
}

FtpTarget HostedFtpTarget(const ServiceConfig& config, const TAccount& account,
                          HostedUpload upload) {
    FtpTarget target;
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

Result EnsureSiteAddress(SiteState& state, const Folders& folders, const ServiceConfig& config,
                         const std::function<void()>& whenCreated) {
    TAccount& account = state.Account;
    if (account.UnixCreated)
        return Result::success();
    if (const QString problem = SiteNameProblem(account.UnixName); !problem.isEmpty())
        return Result::failure(problem);
    const ServiceReply reply = AskService(NewUnixRequest(account), config, folders);
    if (reply.text.isEmpty()) {
        if (const QString refused = ServiceRefusalMessage(reply, account.UnixName);
            !refused.isEmpty())
            return Result::failure(refused);
        return SaveAccount(state, folders);
    }
    account.UnixName = reply.text;
    account.UnixCreated = true;
    const Result saved = SaveAccount(state, folders);
    if (saved && whenCreated)
        whenCreated();
    return saved;
}
