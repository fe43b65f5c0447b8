/*
 * Checks where the program keeps its files. The temporary folder is derived from XDG_DATA_HOME,
 * gets owner-only permissions, and holds the work folder, the preview folder and the reply file.
 * The data folder and settings file end with the fixed names shown.
 */
#include "site/folders.h"
#include "support/file_mode.h"
#include "support/qt_print.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Folders, TemporaryFolderIsPersistentPrivateAndPerUser) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Points the data home at a throwaway folder, so the user's own is never touched. The old
    // value is put back at the end.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());

    const QString temp = site::GetTempFolder();
    EXPECT_EQ(temp, home.path() + "/Rodevovar O9 Vide/");
    // 0700 grants read, write and search to the owner and nothing to anyone else.
    EXPECT_EQ(FileMode(temp), 0700);
    const site::Folders folders = site::Folders::fromEnvironment();
    EXPECT_EQ(folders.WorkDir(), temp + "zeb1988/");
    EXPECT_EQ(folders.PreviewDir(), temp + "zeb1988/preview/");
    EXPECT_EQ(folders.ReplyFile(), temp + "t1988.txt");
    EXPECT_FALSE(QFileInfo::exists(folders.WorkDir())); // made only by a new site

    qputenv("XDG_DATA_HOME", saved);
}

TEST(Folders, DataFolderSitsBesideTheProgram) {
    EXPECT_TRUE(site::AppDataDir().endsWith("/data/"));
    EXPECT_TRUE(site::SettingsFilePath().endsWith("/Rodevovar O9 Vide.ini"));
}

} // namespace
