#pragma once

#include "service/service_config.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The reference hosting service (hosting-service/run, PHP's built-in server) on a free
// 127.0.0.1 port, its database in a folder of its own and its FTP root the given folder (the
// root of the test's FTP server), stopped with every worker when the fixture goes.
class HostingServiceProcess {
public:
    HostingServiceProcess() = default;
    ~HostingServiceProcess();
    HostingServiceProcess(const HostingServiceProcess&) = delete;
    HostingServiceProcess& operator=(const HostingServiceProcess&) = delete;

    bool start(const QString& ftpRoot);
    void stop();
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    static QString domain() { return QStringLiteral("sites.test"); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

class FtpServer;

// The program's service configuration for the hosting service and the FTP server that serves
// its sites (whose one account takes both the hosted upload and the placeholder page).
service::ServiceConfig HostingServiceConfig(const HostingServiceProcess& hosting,
                                            const FtpServer& ftp);
