/*
 * Builds site state directly for tests. AddSitePage appends an entry to the page table and writes
 * its HTML through WriteWorkFile, which creates any missing folders below WorkDir.
 */
#include "support/site_fixture.h"

#include "site/page_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

void WriteWorkFile(const site::Folders& folders, const QString& relativePath,
                   const QByteArray& bytes) {
    const QString path = folders.WorkDir() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

site::TSitePage& AddSitePage(site::SiteState& state, const site::Folders& folders,
                             const QString& fileName, const QByteArray& html, bool changed) {
    // The new entry is reset and then filled. Only slot 0 becomes the home page, and LastPageIndex
    // follows each page added. The page file is named fileName plus ".html".
    int slot = 0;
    EXPECT_TRUE(site::AppendPage(state, fileName, &slot));
    site::TSitePage& page = state.Pages[slot];
    page = site::TSitePage{};
    page.FileName = fileName;
    page.Label_ = fileName;
    page.ShowInMenu = true;
    page.IsHomePage = slot == 0;
    page.Changed = changed;
    state.LastPageIndex = slot;
    WriteWorkFile(folders, fileName + QStringLiteral(".html"), html);
    return page;
}

// Returns an empty array for a missing or unreadable file.
QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
