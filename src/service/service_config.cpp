/*
 * Reads the hosting service's settings from the [service] section of an INI file. A line reader of
 * its own gathers key/value pairs, and LoadServiceConfig copies the known keys into the config,
 * leaving absent ones at their defaults. It strips trailing slashes from the base URL and refuses
 * one without an http or https scheme. It also refuses an unusable FTP port. On failure, config
 * already holds every value taken before the check that failed.
 */
#include "service/service_config.h"

#include <QFile>
#include <QHash>

namespace service {

namespace {

// A plain reader rather than QSettings: QSettings would turn a value holding a comma into a
// list and treat ";" specially, and passwords may hold either.
QHash<QString, QString> readSection(const QByteArray& bytes, const QString& wanted) {
    // Section names match case-insensitively, keys case-sensitively. Key lines before any section
    // header are skipped. A later duplicate key replaces the earlier one. Only a line that starts
    // with ";" or "#" is a comment, so a ";" inside a value is kept. A value in double quotes
    // loses them: Password = "a;b" gives a;b.
    QHash<QString, QString> values;
    QString section;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || section.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        values.insert(line.left(equals).trimmed(), value);
    }
    return values;
}

} // namespace

site::Result LoadServiceConfig(const QString& path, ServiceConfig& config) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return site::Result::failure(
            QStringLiteral("The service configuration %1 could not be read.").arg(path));
    const QHash<QString, QString> values = readSection(file.readAll(), QStringLiteral("service"));

    // An absent key leaves the target unchanged; a key present with an empty value sets it empty.
    const auto take = [&values](const char* key, QString& target) {
        const auto it = values.find(QLatin1String(key));
        if (it != values.end())
            target = *it;
    };
    take("ServiceBaseUrl", config.ServiceBaseUrl);
    take("SiteDomain", config.SiteDomain);
    take("ServiceFtpHost", config.ServiceFtpHost);
    take("ServiceFtpUser", config.ServiceFtpUser);
    take("ServiceFtpPassword", config.ServiceFtpPassword);
    take("ServiceFtpPlaceholderPassword", config.ServiceFtpPlaceholderPassword);
    take("ShopBaseUrl", config.ShopBaseUrl);
    while (config.ServiceBaseUrl.endsWith(QLatin1Char('/')))
        config.ServiceBaseUrl.chop(1);
    // Without it every request would go to an empty host and fail as a lost connection.
    if (!config.ServiceBaseUrl.startsWith(QLatin1String("http://")) &&
        !config.ServiceBaseUrl.startsWith(QLatin1String("https://")))
        return site::Result::failure(
            QStringLiteral("The service configuration %1 names no ServiceBaseUrl (an http:// or "
                           "https:// address).")
                .arg(path));

    QString port;
    take("ServiceFtpPort", port);
    // An empty or absent port keeps the default 21. "0", "70000" or "21a" are refused.
    if (!port.isEmpty()) {
        bool ok = false;
        const int value = port.toInt(&ok);
        if (!ok || value < 1 || value > 65535)
            return site::Result::failure(
                QStringLiteral("The service configuration %1 has an unusable ServiceFtpPort.")
                    .arg(path));
        config.ServiceFtpPort = value;
    }
    return site::Result::success();
}

bool UsesSharedUploadAccount(const ServiceConfig& config) {
    // Both the user and the password must be set; either one alone leaves uploads on each site's
    // own log-in.
    return !config.ServiceFtpUser.isEmpty() && !config.ServiceFtpPassword.isEmpty();
}

QString ServiceConfigMissingNote() {
    return QStringLiteral("Logging in, saving your account and publishing to the hosting service "
                          "will not work until it is put back.");
}

} // namespace service
