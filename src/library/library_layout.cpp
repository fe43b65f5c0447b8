/*
 * Maps the site library onto paths under the temp folder and reads and writes its small INI
 * records through StoreFile. Every path is built by appending to root, so a site number or a
 * version number is simply a folder name. The site folder and the versions folder end in a slash
 * so that names can be appended; the work folder and a version folder do not.
 */
#include "library/library_layout.h"

#include <QDir>
#include <QFileInfo>

namespace library {

// root ends in "library/", so each later member is a plain concatenation. The later members read
// root, which declaration order initialises first.
LibraryLayout::LibraryLayout(const site::Folders& folders)
    : root(folders.tempFolder + QStringLiteral("library/")),
      libraryFile(root + QStringLiteral("library.ini")),
      journalFile(root + QStringLiteral("journal.ini")), undoDir(root + QStringLiteral("undo")),
      trashDir(root + QStringLiteral("trash")) {}

QString LibraryLayout::siteDir(int n) const {
    // Example: n = 7 gives root + "sites/7/". n is not checked, so 0 or a negative number still
    // yields a folder such as "sites/0/".
    return root + QStringLiteral("sites/%1/").arg(n);
}
QString LibraryLayout::siteInfo(int n) const {
    return siteDir(n) + QStringLiteral("site.ini");
}
QString LibraryLayout::siteWork(int n) const {
    return siteDir(n) + QStringLiteral("work");
}
QString LibraryLayout::siteStore(int n) const {
    return siteDir(n) + QStringLiteral("store.ini");
}
QString LibraryLayout::versionsDir(int n) const {
    return siteDir(n) + QStringLiteral("versions/");
}
QString LibraryLayout::versionDir(int n, int v) const {
    // Example: versionDir(7, 3) gives root + "sites/7/versions/3", with no trailing slash.
    return versionsDir(n) + QString::number(v);
}

QString ReadInfo(const QString& path, std::string_view name) {
    return site::StoreFile(path).read(name);
}

int ReadInfoNumber(const QString& path, std::string_view name) {
    // toInt gives 0 for a missing or non-numeric value, so a caller cannot tell an absent value
    // from a zero.
    return ReadInfo(path, name).toInt();
}

site::Result WriteInfo(const QString& path, const site::StoreFile::NewValues& values) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return site::Result::failure(
            QStringLiteral("The folder of %1 could not be made.").arg(path));
    // A damaged record is replaced rather than kept.
    if (!site::StoreFile(path).readResult())
        QFile::remove(path);
    // The predicate names the old values that give way; true for every name lets none of them
    // through.
    return site::StoreFile(path).save([](std::string_view) { return true; }, values);
}

site::Result UpdateInfo(const QString& path, const site::StoreFile::NewValues& values) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return site::Result::failure(
            QStringLiteral("The folder of %1 could not be made.").arg(path));
    return site::StoreFile(path).save(
        [&values](std::string_view name) {
            for (const auto& [written, value] : values)
                if (std::string_view(written.constData(), std::size_t(written.size())) == name)
                    return true;
            return false;
        },
        values);
}

bool IsSecretStoreValue(std::string_view name) {
    // Only these two exact, case-sensitive names count.
    return name == "Password" || name == "FTPPassword";
}

} // namespace library
