/*
 * Saves the account form. TakeAccountForm copies the form into the state's account and keeps the
 * previous account. AccountSaveRun then makes sure the site address exists, renames the service's
 * account when the cleaned site name changed, and sends the update, logging in with the
 * credentials the service still holds. The names the service replies with become the stored name,
 * and the account is written to settings after a successful rename and after the update.
 */
#include "service/account_save.h"

#include "publish/hosted_file.h"
#include "service/service_refusal.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "service/site_address.h"
#include "site/name_cleaning.h"
#include "site/settings_store.h"

namespace service {

namespace {

// The placeholder home page of a new address, into the folder of the name the service
// granted; a failed upload is not reported, as the first publish run puts the real home page
// there.
void uploadPlaceholder(const site::Folders& folders, const ServiceConfig& config,
                       const site::SiteState& state) {
    const site::TAccount& account = state.Account;
    const publish::PhpPageTarget php{config.ServiceBaseUrl, account.UnixName,
                                     state.SelectedTemplateIndex};
    publish::UploadHostedFile(HostedFtpTarget(config, account, HostedUpload::Placeholder),
                              folders.appDataDir + PlaceholderPageFileName(),
                              QStringLiteral("index.html"), php);
}

QString saveFailedMessage() {
    return QStringLiteral("There was a problem saving your account information. Please check "
                          "your internet connection.");
}

} // namespace

QString PlaceholderPageFileName() {
    return QStringLiteral("_pblank.html");
}

AccountForm AccountFormFromAccount(const site::TAccount& a) {
    // The password fills both the password and its confirmation, so a form filled from the account
    // passes the check in TakeAccountForm.
    return {a.FirstName,      a.LastName, a.Email,       a.Password,    a.Password, a.UnixName,
            a.TavoSiteStatus, a.FtpHost,  a.FtpUsername, a.FtpPassword, a.FtpPort,  a.FtpPath};
}

QString SiteUrlProblem(const AccountForm& form) {
    // The name is cleaned the same way TakeAccountForm cleans it before storing, so the check
    // applies to the name that would be kept.
    return SiteNameProblem(site::SanitiseSiteName(form.SiteUrl));
}

bool TakeAccountForm(site::SiteState& state, const AccountForm& form, site::TAccount& before) {
    // A mismatch returns before anything is copied, leaving both the account and before untouched.
    if (form.Password != form.Confirm)
        return false;
    site::TAccount& a = state.Account;
    // before keeps the old name and password, which AccountSaveRun needs in order to log in as the
    // service knows the account.
    before = a;
    a.FirstName = form.FirstName;
    a.LastName = form.LastName;
    a.Email = form.Email;
    a.Password = form.Password;
    a.UnixName = site::SanitiseSiteName(form.SiteUrl);
    a.TavoSiteStatus = form.Enable;
    a.FtpHost = form.FtpHost;
    a.FtpUsername = form.FtpUsername;
    a.FtpPassword = form.FtpPassword;
    a.FtpPort = form.FtpPort;
    a.FtpPath = form.FtpPath;
    return true;
}

ServiceOutcome AccountSaveRun(site::SiteState& state, const site::Folders& folders,
                              const ServiceConfig& config, const site::TAccount& before) {
    site::TAccount& account = state.Account;
    const QString typedPassword = account.Password;
    // What the service holds: the name and password before this save, or those of the
    // address it makes now.
    QString heldName = before.UnixName;
    QString heldPassword = before.Password;
    const site::Result created = EnsureSiteAddress(state, folders, config, [&] {
        heldName = account.UnixName;
        heldPassword = typedPassword;
        uploadPlaceholder(folders, config, state);
    });
    if (!created)
        return ServiceOutcome::error(created.message);
    // Until the update succeeds, the account carries the password the service holds, so the save
    // after a rename stores credentials that still log in.
    account.Password = heldPassword;

    if (account.UnixName != heldName) {
        const ServiceReply renamed =
            AskService(ChangeUnixRequest(heldName, account.UnixName, {heldName, heldPassword}),
                       config, folders);
        // An empty reply text means the rename did not go through; a non-empty one is the name the
        // service settled on, which may differ from the one asked for.
        if (!renamed.text.isEmpty()) {
            account.UnixName = renamed.text;
            // The service holds the new name now, whatever happens next.
            if (const site::Result saved = site::SaveAccount(state, folders); !saved)
                return ServiceOutcome::error(saved.message);
        } else if (const QString refused = ServiceRefusalMessage(renamed, account.UnixName);
                   !refused.isEmpty()) {
            // On a refusal the old name is put back, so the account keeps matching what the
            // service holds.
            account.UnixName = heldName;
            return ServiceOutcome::error(refused);
        }
    }

    site::TAccount sent = account;
    // The account data carries the typed password as the new one, while the login passes
    // heldPassword, the one the service still has.
    sent.Password = typedPassword;
    const ServiceReply reply =
        AskService(UpdateAccRequest(sent, {account.UnixName, heldPassword}), config, folders);
    if (reply.text.isEmpty())
        return ServiceOutcome::error(
            ServiceFailureMessage(reply, account.UnixName, saveFailedMessage()));
    account.Password = typedPassword;
    // The stored name is the one the service returns, not the one that was typed.
    account.UnixName = reply.text;
    if (const site::Result saved = site::SaveAccount(state, folders); !saved)
        return ServiceOutcome::error(saved.message);
    return ServiceOutcome::information(
        QStringLiteral("Your account's  information was successfully saved."));
}

QString ConfirmationDiffersMessage() {
    return QStringLiteral("The password and its confirmation differ.");
}

} // namespace service
