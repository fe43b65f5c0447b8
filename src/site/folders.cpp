/*
 * Works out the program's three locations on Linux. The per-user data folder comes from
 * XDG_DATA_HOME. The program's own data sits beside the executable or under an installed share
 * path. The settings file path comes from XDG_CONFIG_HOME. fromEnvironment gathers the three into
 * a Folders value, and both folders come back with a trailing slash.
 */
#include "site/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace site {

namespace {

QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback
// under $HOME.
QString xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value falls back to the path under $HOME.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return withSlash(value);
    return withSlash(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
}

QString executableDir() {
    // /proc/self/exe links to the running executable, so starting the program through a symbolic
    // link still finds its real folder.
    const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return withSlash(exe.absolutePath());
}

} // namespace

QString GetTempFolder() {
    const QString folder = xdgFolder("XDG_DATA_HOME", ".local/share") + QLatin1String(StoreName);
    // Only a newly made folder is restricted to its owner; a folder that already exists keeps its
    // permissions.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return withSlash(folder);
}

QString AppDataDir() {
    const QString beside = executableDir() + QStringLiteral("data/");
    const QString installed =
        QDir::cleanPath(executableDir() + QStringLiteral("../share/tavo-website-builder/data")) +
        QLatin1Char('/');
    // The data folder beside the executable wins whenever it exists; the installed path,
    // bin/../share/tavo-website-builder/data/, is used only when it alone exists.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

QString SettingsFilePath() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") + QLatin1String(StoreName) +
           QStringLiteral(".ini");
}

Folders Folders::fromEnvironment() {
    return Folders{GetTempFolder(), AppDataDir(), SettingsFilePath()};
}

} // namespace site
