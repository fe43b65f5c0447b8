/*
 * Sets up a scratch user and runs programs as that user. TempHome makes config and data folders
 * under one temporary directory and points site::Folders at them, using the build's data as
 * installation data. environment() points HOME and the XDG variables at those same folders, so a
 * tavo started through RunProgramAs uses the store that StoredSite reads.
 */
#include "support/temp_home.h"

#include "site/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

QString BuiltDataDir() {
    return QStringLiteral(TAVO_BIN_DIR "/data/");
}

TempHome::TempHome() {
    const QString root = dir_.path();
    QDir().mkpath(root + QStringLiteral("/config"));
    const QString temp = root + QStringLiteral("/data/") + QLatin1String(site::StoreName);
    QDir().mkpath(temp);
    // The store's temporary folder is restricted to owner read, write and execute.
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Folder paths end in "/", so callers append file names directly.
    folders_.tempFolder = temp + QLatin1Char('/');
    folders_.appDataDir = BuiltDataDir();
    folders_.settingsFile =
        root + QStringLiteral("/config/") + QLatin1String(site::StoreName) + QStringLiteral(".ini");
}

site::SiteState StoredSite(const TempHome& home) {
    site::SiteState state;
    site::LoadAccount(state, home.folders());
    site::LoadSite(state, home.folders());
    return state;
}

QProcessEnvironment TempHome::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/data"));
    return env;
}

ProcessResult RunTavo(const TempHome& home, const QStringList& args, const QByteArray& input) {
    return RunProgramAs(home, QStringLiteral(TAVO_BIN_DIR "/tavo"), args, input);
}

ProcessResult RunTavoOk(const TempHome& home, const QStringList& args, const QByteArray& input) {
    const ProcessResult r = RunTavo(home, args, input);
    // On failure the message names the arguments and the program's standard error.
    EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    return r;
}

ProcessResult RunProgramAs(const TempHome& home, const QString& program, const QStringList& args,
                           const QByteArray& input) {
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(program, args);
    ProcessResult result;
    // If the program does not start, exitCode stays -1 and both outputs stay empty.
    if (!process.waitForStarted(10000))
        return result;
    // Closing standard input after writing lets a program that reads to the end of its input
    // finish. It then gets up to two minutes to exit.
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // A crash or kill gives -1, not the exit code of an abnormal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
