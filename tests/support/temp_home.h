#pragma once

#include "site/folders.h"
#include "site/site_state.h"
#include "support/file_mode.h"
#include "support/qt_print.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// A scratch user: its own settings store, temporary folder and XDG folders, and the build's
// installation data.
class TempHome {
public:
    TempHome();

    const site::Folders& folders() const { return folders_; }
    QString path() const { return dir_.path(); }
    // The environment a program started for this user gets.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir dir_;
    site::Folders folders_;
};

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built tavo command as this user; input is written to its standard input.
ProcessResult RunTavo(const TempHome& home, const QStringList& args, const QByteArray& input = {});
// The same, failing the test unless tavo exits 0.
ProcessResult RunTavoOk(const TempHome& home, const QStringList& args,
                        const QByteArray& input = {});
// Runs program as this user, the same way.
ProcessResult RunProgramAs(const TempHome& home, const QString& program, const QStringList& args,
                           const QByteArray& input = {});

// The site as this user's store holds it, loaded as at start-up.
site::SiteState StoredSite(const TempHome& home);

// The installation data of the build under test.
QString BuiltDataDir();
