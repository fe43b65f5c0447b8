#pragma once

#include "service/service_config.h"
#include "service/service_outcome.h"
#include "site/folders.h"
#include "site/site_state.h"

namespace service {

// The boxes of the account screen.
struct AccountForm {
    QString FirstName, LastName, Email, Password, Confirm;
    QString SiteUrl; // the short name
    bool Enable = false;
    QString FtpHost, FtpUsername, FtpPassword;
    int FtpPort = 25;
    QString FtpPath;
};

// The screen as it opens: the account's values, the password in both password boxes.
AccountForm AccountFormFromAccount(const site::TAccount& account);

// Save before the worker starts: refused (false) when password and confirmation differ;
// otherwise the boxes go into Account, the short name cleaned like a site name, and before
// receives the account as it was (its short name and password are what the service holds).
bool TakeAccountForm(site::SiteState& state, const AccountForm& form, site::TAccount& before);

// Why the short name typed in "Site Url" cannot be saved (the service would refuse it), or the
// empty text. Checked before TakeAccountForm.
QString SiteUrlProblem(const AccountForm& form);

// The worker's account save: creates the site's address on first save (with the placeholder
// home page in the folder of the name the service granted), renames it when the short name
// changed, and sends the whole account, each change with the proof that it comes from the
// owner. A rename the service made is stored at once, even when the rest fails. Until the
// service has taken a new password, Account keeps the one it holds, so the next attempt can
// still prove the site is its own.
ServiceOutcome AccountSaveRun(site::SiteState& state, const site::Folders& folders,
                              const ServiceConfig& config, const site::TAccount& before);

QString PlaceholderPageFileName(); // "_pblank.html" in AppDataDir

// The refusal of a save whose confirmation differs from the password (the window shows it by
// colouring "Confirm" red).
QString ConfirmationDiffersMessage();

} // namespace service
