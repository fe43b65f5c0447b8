/*
 * Installs the build into a temporary prefix with cmake --install, then runs the installed tavo.
 * It checks that tavo reports its data folder under that prefix and lists templates. It also
 * checks the man page and the shell completion. When the window program was installed too, it
 * checks its icons and validates its metainfo and desktop files with appstreamcli and
 * desktop-file-validate.
 */
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a tool and gives its exit code, -1 when it could not run.
int runTool(const QString& program, const QStringList& args, QByteArray* output = nullptr) {
    QProcess process;
    // With merged channels the tool's error messages land in the same output, so a failure prints
    // them in the test log.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // A tool that never starts, or runs longer than two minutes, yields -1.
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return -1;
    if (output)
        *output = process.readAll();
    // A crash also gives -1, so only a normal exit with code 0 counts as success.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Install, TheInstalledToolFindsItsDataAndTheDesktopFilesAreValid) {
    QTemporaryDir prefix;
    QByteArray log;
    // When the install fails, cmake's log is printed with the assertion.
    ASSERT_EQ(runTool(QStringLiteral(TAVO_CMAKE_COMMAND),
                      {"--install", TAVO_BUILD_DIR, "--prefix", prefix.path()}, &log),
              0)
        << log.toStdString();

    TempHome home;
    const ProcessResult status =
        RunProgramAs(home, prefix.filePath("bin/tavo"), {"status", "--json"});
    ASSERT_EQ(status.exitCode, 0) << status.err.toStdString();
    const QString data = prefix.filePath("share/tavo-website-builder/data/");
    // The reported dataDir must be the prefix's share data folder, trailing slash included,
    // matched as a fragment of the JSON text. This shows that the installed binary looks for its
    // data under the install prefix.
    EXPECT_TRUE(status.out.contains("\"dataDir\": \"" + data.toUtf8() + "\""))
        << status.out.toStdString();
    const ProcessResult templates = RunProgramAs(home, prefix.filePath("bin/tavo"), {"templates"});
    // The template list must begin with the line "0 1".
    EXPECT_TRUE(templates.out.startsWith("0 1\n")) << templates.out.toStdString();

    const QString id = QStringLiteral("org.tavo.WebsiteBuilder");
    const QString share = prefix.filePath("share/");
    // man tavo and the completion of its commands come with the program.
    EXPECT_TRUE(QFileInfo::exists(share + "man/man1/tavo.1.gz"));
    EXPECT_TRUE(QFileInfo::exists(share + "bash-completion/completions/tavo"));
    // The icon and metadata checks run only when the window program was built and installed.
    if (QFileInfo::exists(prefix.filePath("bin/tavo-website-builder"))) {
        for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
            EXPECT_TRUE(QFileInfo::exists(share + "icons/hicolor/" + size + "/apps/" + id + ".png"))
                << size;
        EXPECT_TRUE(QFileInfo::exists(share + "icons/hicolor/scalable/apps/" + id + ".svg"));
        const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        // A missing validator fails the test instead of skipping the checks.
        ASSERT_FALSE(appstream.isEmpty()) << "appstreamcli is installed by install-deps.sh";
        EXPECT_EQ(runTool(appstream,
                          {"validate", "--no-net", share + "metainfo/" + id + ".metainfo.xml"},
                          &log),
                  0)
            << log.toStdString();
        const QString desktop =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        ASSERT_FALSE(desktop.isEmpty()) << "desktop-file-validate is installed by install-deps.sh";
        EXPECT_EQ(runTool(desktop, {share + "applications/" + id + ".desktop"}, &log), 0)
            << log.toStdString();
    }
}

} // namespace
