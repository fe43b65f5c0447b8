/*
 * Turns parsed command-line options into own-server settings. The name functions give
 * ParseCliOptions the valued options to accept, and the apply functions then write each given
 * value over its field, leaving absent ones as stored. Callers parse first and apply second, and
 * they stop the command when an apply returns false.
 */
#include "cli/own_ftp_options.h"

#include "publish/own_server_upload.h"
#include "publish/public_address.h"

QStringList OwnFtpOptionNames() {
    return {QStringLiteral("--host"), QStringLiteral("--user"),      QStringLiteral("--password"),
            QStringLiteral("--port"), QStringLiteral("--directory"), QStringLiteral("--protocol")};
}

// Fields are written in this order, so a false return from a bad --protocol or --port can come
// after host, user, password and directory have already been overwritten in settings.
bool ApplyOwnFtpOptions(const CliOptions& options, site::TOwnFtpSettings& settings) {
    settings.FTPHost = options.value("--host").value_or(settings.FTPHost);
    settings.FTPUsername = options.value("--user").value_or(settings.FTPUsername);
    settings.FTPPassword = options.value("--password").value_or(settings.FTPPassword);
    settings.FTPDirectory = options.value("--directory").value_or(settings.FTPDirectory);
    if (const auto name = options.value("--protocol")) {
        const std::optional<net::FtpProtocol> protocol = net::FtpProtocolFromName(*name);
        if (!protocol)
            return false;
        publish::ChooseFtpProtocol(settings, *protocol);
    }
    if (const auto port = options.value("--port")) {
        const std::optional<int> parsed = ParsePort(*port);
        if (!parsed)
            return false;
        settings.FTPPort = *parsed;
    }
    return true;
}

QString SiteAddressOptionName() {
    return QStringLiteral("--site-address");
}

// *status is written only when this returns false; callers start it at Done and return it
// unchanged.
bool ApplySiteAddressOption(const CliContext& c, const CliOptions& options,
                            site::TOwnFtpSettings& settings, int* status) {
    const std::optional<QString> typed = options.value("--site-address");
    if (!typed)
        return true;
    const std::optional<QString> address = publish::NormaliseSiteAddress(*typed);
    if (!address) {
        *status = c.fail(publish::InvalidSiteAddressMessage());
        return false;
    }
    settings.SiteAddress = *address;
    return true;
}
