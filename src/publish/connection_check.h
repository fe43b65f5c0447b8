#pragma once

#include "net/ftp_connection.h"
#include "publish/own_server_upload.h"
#include "service/service_config.h"

#include <QStringList>

namespace publish {

// The answer of Test connection: the steps that worked, and, when one failed, why.
struct ConnectionTestResult {
    bool ok = false;
    QStringList worked; // "Connected to ...", "Logged in as ...", "Found the folder ..."
    QString message;    // the failure in plain words; empty when ok
    OwnFtpField refusedField = OwnFtpField::None; // a box the check refused before connecting
    net::FtpProblem problem;                      // what failed, for a caller that answers by kind
};

// Connects, logs in and checks the folder exists, creating, storing and uploading nothing.
ConnectionTestResult TestConnection(const net::FtpTarget& target);

// Test connection of the publishing screen: the settings as typed are checked like "Save &&
// Publish" checks them (a refused box ends it with "Invalid. Please try again."), then tested.
ConnectionTestResult TestOwnServerConnection(site::TOwnFtpSettings settings,
                                             const service::ServiceConfig& config);

} // namespace publish
