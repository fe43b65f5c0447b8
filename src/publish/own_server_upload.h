#pragma once

#include "net/upload_report.h"
#include "publish/publish_control.h"
#include "service/service_config.h"
#include "site/account.h"
#include "site/folders.h"
#include "site/site_state.h"

namespace publish {

// The check of "Save && Publish": which box is refused, if any.
enum class OwnFtpField { None, Host, User, Password };

// Checks the settings as typed (host with a ".", user and password not blank) and, when they
// pass, normalises the folder to begin and end with "/" with forward slashes ("" -> "/").
// A refused box leaves the folder as typed.
OwnFtpField CheckOwnFtpSettings(site::TOwnFtpSettings& settings);

// The check of "Save && Publish" for the account's tier: only "gold" publishes to the own
// server, so the other tiers are asked for nothing and only have their folder normalised.
OwnFtpField CheckPublishSettings(const site::TAccount& account, site::TOwnFtpSettings& settings);

// Whether the account's tier publishes to the user's own server.
bool PublishesToOwnServer(const site::TAccount& account);

// The text of a refused box's error line.
QString InvalidFieldMessage();

// The protocol choice of the publishing screen. A port still at the old protocol's usual one
// follows to the new protocol's (21 for FTP and FTPS, 22 for SFTP); a port the user set stays.
void ChooseFtpProtocol(site::TOwnFtpSettings& settings, net::FtpProtocol protocol);

// The user's own server as stored, with the program's time-outs and trust.
net::FtpTarget OwnServerTarget(const site::TOwnFtpSettings& settings,
                               const service::ServiceConfig& config);

// A page as it is published outside the hosting service: ".php" becomes ".html", any case.
QString StaticPageText(QString html);

} // namespace publish
