/*
 * Packs the open site into a zip and unpacks one into a new library site. A backup holds an info
 * entry, the settings store without its secret values, and every regular working file under
 * "work/"; the archive is only committed by zip_close. A restore opens the archive with
 * consistency checks and validates every entry through listEntries before anything is written. It
 * then reads the info and store entries and hands a builder to CreateSiteInLibrary, which writes
 * the work files, the store and a marker value, then reloads the site. When the builder fails,
 * CreateSiteInLibrary drops the new site.
 */
#include "library/site_backup.h"

#include "library/library_layout.h"
#include "library/site_library.h"
#include "library/site_records.h"
#include "site/atomic_file.h"
#include "site/settings_store.h"
#include "site/store_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace library {

namespace {

// Matched exactly against the raw entry name, so both entries must sit at the top of the archive.
const QString InfoEntry = QStringLiteral("tavo-backup.ini");
const QString StoreEntry = QStringLiteral("store.ini");
// The store value that marks a restored site.
constexpr char PasswordsLeftOut[] = "RestoredWithoutPasswords";
// The prefix includes its slash. A bare "work" or "work/" folder entry carries no content and is
// accepted and skipped.
const QString WorkPrefix = QStringLiteral("work/");
// Written as Format in the info entry; the restore here reads only Name back.
constexpr int BackupFormat = 1;

struct ZipCloser {
    // zip_discard drops the archive unwritten, so every early return from BackUpSite leaves file
    // as it was.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    // Closes an entry opened by readEntry on every return path.
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

site::Result notABackup(const QString& file, const QString& why) {
    return site::Result::failure(
        QStringLiteral("The file %1 cannot be restored: %2. Nothing has been changed.")
            .arg(file, why));
}

site::Result cannotWrite(const QString& file, int systemError) {
    // ENOSPC and EDQUOT get the disk-full message; any other code, 0 included, gets the general
    // one.
    if (systemError == ENOSPC || systemError == EDQUOT)
        return site::Result::failure(site::DiskFullMessage(file));
    return site::Result::failure(QStringLiteral("The backup %1 could not be written.").arg(file));
}

// Adds bytes under name; the archive keeps its own copy.
bool addBytes(zip_t* archive, const QString& name, const QByteArray& bytes) {
    // malloc(0) may return null, so at least one byte is asked for; otherwise an empty file could
    // look like an allocation failure.
    void* copy = std::malloc(std::size_t(std::max<qsizetype>(bytes.size(), 1)));
    if (!copy)
        return false;
    std::memcpy(copy, bytes.constData(), std::size_t(bytes.size()));
    // The final 1 hands copy to the source, which then frees it; copy is freed here only when no
    // source could be made.
    zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), 1);
    if (!source) {
        std::free(copy);
        return false;
    }
    // When adding fails, the source still belongs to us and must be freed; after a success the
    // archive owns it.
    if (zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// A name of the archive as a path inside the new site's folder, or empty when it would lead
// anywhere else: absolute, climbing with "..", or holding what no file name of ours holds.
QString safeRelativePath(const QString& name) {
    // Examples: "/etc/x", "a\\b" and "C:x" all give an empty result at this check.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || name.contains(QLatin1Char(':')))
        return {};
    QString path = name;
    // "work/img/" becomes "work/img" before splitting. "a//b" leaves an empty part and is refused.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
            site::IsTemporaryFileName(part))
            return {};
    return path;
}

bool isLinkOrSpecial(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a link, so the entry is refused.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    // Only entries made on Unix carry a file mode here; any other system's entries are taken as
    // plain files or folders.
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // The Unix mode is held in the upper 16 bits. A mode of 0 means none was recorded and is
    // allowed. A symlink's mode is neither regular nor directory, so it is refused.
    const mode_t mode = mode_t(attributes >> 16);
    return mode != 0 && !S_ISREG(mode) && !S_ISDIR(mode);
}

// Reads entry index whole, never more than its stated size (a bomb that inflates beyond what it
// says is cut off and refused).
bool readEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, QByteArray& bytes) {
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return false;
    // The stated size was already capped at MaxBackupFileBytes by listEntries, so the buffer stays
    // bounded.
    bytes.resize(qsizetype(size));
    zip_uint64_t got = 0;
    while (got < size) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, size - got);
        // 0 before size is reached means the data is shorter than stated; a negative value is a
        // read error. Both fail.
        if (n <= 0)
            return false;
        got += zip_uint64_t(n);
    }
    char extra = 0;
    // Only an end of data (0) passes; one more byte means the entry holds more than it says.
    return zip_fread(file.get(), &extra, 1) == 0;
}

// One validated archive member, kept by index so that its bytes can be read later from the same
// open archive.
struct Entry {
    zip_uint64_t index = 0;
    QString path; // relative to the new site's folder, without "work/"
    zip_uint64_t size = 0;
    bool folder = false;
};

// Every entry checked before anything is written.
site::Result listEntries(zip_t* archive, const QString& file, std::vector<Entry>& work, Entry& info,
                         Entry& store) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A negative count is libzip's error return.
    if (count < 0 || count > MaxBackupEntries)
        return notABackup(file, QStringLiteral("it holds too many files"));
    zip_uint64_t total = 0;
    bool hasInfo = false;
    bool hasStore = false;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Name and size must both be known, since the size bounds every later read.
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return notABackup(file, QStringLiteral("it is damaged"));
        const QString name = QString::fromUtf8(st.name);
        const QString path = safeRelativePath(name);
        if (path.isEmpty() || isLinkOrSpecial(archive, i))
            return notABackup(file, QStringLiteral("it holds a file named \"%1\", which would be "
                                                   "written outside the site's folder")
                                        .arg(name));
        // total grows with each entry, folders included. Example: entries of 60 MiB each pass the
        // per-file check, but the 18th brings the total to 1080 MiB, past 1 GiB.
        if (st.size > zip_uint64_t(MaxBackupFileBytes) ||
            (total += st.size) > zip_uint64_t(MaxBackupTotalBytes))
            return notABackup(file, QStringLiteral("its files are larger than any site"));
        // Whether an entry is a folder comes from the raw name's trailing slash, because
        // safeRelativePath strips it.
        const Entry entry{i, path, st.size, name.endsWith(QLatin1Char('/'))};
        // A second info or store entry replaces the first, so the last one listed is the one used.
        if (name == InfoEntry) {
            info = entry;
            hasInfo = true;
        } else if (name == StoreEntry) {
            store = entry;
            hasStore = true;
        } else if (name.startsWith(WorkPrefix) && path.size() > WorkPrefix.size()) {
            Entry inWork = entry;
            inWork.path = path.mid(WorkPrefix.size());
            work.push_back(inWork);
        } else if (path != QLatin1String("work")) {
            return notABackup(file, QStringLiteral("it holds \"%1\", which no backup of a site "
                                                   "holds")
                                        .arg(name));
        }
    }
    if (!hasInfo || !hasStore)
        return notABackup(file, QStringLiteral("it is not a backup of a site"));
    return site::Result::success();
}

// The site's name as the backup gives it, or the file's name.
QString backupName(const QByteArray& infoBytes, const QString& file) {
    QString name;
    // Every line starting with "Name=" is decoded after its five prefix characters, and the last
    // one wins. Sections are not looked at.
    for (const QByteArray& line : infoBytes.split('\n'))
        if (line.startsWith("Name="))
            name = site::DecodeStoreValue(
                       std::string_view(line.constData() + 5, std::size_t(line.size() - 5)))
                       .trimmed();
    // Example: with no name, "/tmp/My Site.v2.zip" gives "My Site.v2"; a given name is cut to 200
    // characters.
    return name.isEmpty() ? QFileInfo(file).completeBaseName() : name.left(200);
}

} // namespace

site::Result BackUpSite(const site::Folders& folders, const QString& file) {
    // Checked before the archive is opened, so a refusal creates no file.
    if (!HasOpenSiteContent(folders))
        return site::Result::failure(QStringLiteral("There is no site to back up."));
    if (QFileInfo(file).isDir())
        return site::Result::failure(
            QStringLiteral("%1 is a folder: please choose a file name.").arg(file));
    int number = 0;
    // The open site needs a library number so that its name can be read from its site.ini.
    if (const site::Result known = EnsureOpenSiteNumber(folders, &number); !known)
        return known;
    const QString name = ReadInfo(LibraryLayout(folders).siteInfo(number), "Name");

    int error = 0;
    ZipHandle archive(
        zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        return cannotWrite(file, errno);
    const site::StoreFile store(folders.settingsFile);
    // A store that cannot be read ends the backup with its own reason; the archive is discarded.
    if (!store.readResult())
        return store.readResult();
    const QByteArray info =
        QByteArrayLiteral("[General]\nFormat=") + QByteArray::number(BackupFormat) +
        "\nName=" + site::EncodeStoreValue(name) +
        "\nCreated=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n';
    // The store goes in with every secret value left out.
    bool ok =
        addBytes(archive.get(), InfoEntry, info) &&
        addBytes(archive.get(), StoreEntry,
                 store.bytesWithout([](std::string_view n) { return IsSecretStoreValue(n); }));
    const QDir work(folders.WorkDir());
    // Files, hidden ones included, in every subfolder. Folders get no entry of their own, so an
    // empty folder is not backed up.
    QDirIterator it(folders.WorkDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (ok && it.hasNext()) {
        it.next();
        // Temporary files of cut-off writes and symlinks are skipped, so only regular files go in.
        if (site::IsTemporaryFileName(it.fileName()) || it.fileInfo().isSymLink())
            continue;
        QFile in(it.filePath());
        ok = in.open(QIODevice::ReadOnly);
        const QByteArray bytes = ok ? in.readAll() : QByteArray();
        // A file that cannot be opened or read stops the whole backup. Example: WorkDir's
        // "a/b.txt" goes in as "work/a/b.txt".
        ok = ok && in.error() == QFileDevice::NoError &&
             addBytes(archive.get(), WorkPrefix + work.relativeFilePath(it.filePath()), bytes);
    }
    if (!ok)
        return site::Result::failure(QStringLiteral("The backup %1 could not be made.").arg(file));
    // libzip writes the archive beside file and renames it into place when it is whole.
    if (zip_close(archive.get()) != 0) {
        // The system error behind libzip's failure lets a full disk still get its own message.
        const int systemError = zip_error_code_system(zip_get_error(archive.get()));
        return cannotWrite(file, systemError);
    }
    (void)archive.release();
    return site::Result::success();
}

bool RestoredWithoutPasswords(const site::Folders& folders) {
    // Only the exact value "true" counts; a missing value gives false.
    return site::StoreFile(folders.settingsFile).read(PasswordsLeftOut) == QLatin1String("true");
}

site::Result RestoreSiteFromFile(site::SiteState& state, const site::Folders& folders,
                                 const QString& file) {
    if (!QFileInfo(file).isFile())
        return site::Result::failure(QStringLiteral("The file %1 does not exist.").arg(file));
    int error = 0;
    ZipHandle archive(
        zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        return notABackup(file, QStringLiteral("it is not a zip file, or it is damaged"));
    std::vector<Entry> work;
    Entry info;
    Entry store;
    // All validation ends here, before CreateSiteInLibrary keeps a version or empties the working
    // folder.
    if (const site::Result listed = listEntries(archive.get(), file, work, info, store); !listed)
        return listed;
    QByteArray infoBytes;
    QByteArray storeBytes;
    if (!readEntry(archive.get(), info.index, info.size, infoBytes) ||
        !readEntry(archive.get(), store.index, store.size, storeBytes))
        return notABackup(file, QStringLiteral("it is damaged"));
    const QString name = backupName(infoBytes, file);

    return CreateSiteInLibrary(
        state, folders, name, QStringLiteral("Restore From File ") + QFileInfo(file).fileName(),
        [&](site::SiteState& site) -> site::Result {
            const QString root = folders.WorkDir();
            for (const Entry& entry : work) {
                // entry.path passed safeRelativePath, so target is built only from checked path
                // parts beneath root.
                const QString target = root + entry.path;
                if (entry.folder) {
                    if (!QDir().mkpath(target))
                        return site::Result::failure(
                            QStringLiteral("The folder %1 could not be made.").arg(target));
                    continue;
                }
                QByteArray bytes;
                // Entries are read one at a time, each bounded by its stated size, so at most one
                // file is held in memory.
                if (!readEntry(archive.get(), entry.index, entry.size, bytes))
                    return notABackup(file, QStringLiteral("it is damaged"));
                if (!QDir().mkpath(QFileInfo(target).absolutePath()))
                    return site::Result::failure(
                        QStringLiteral("The folder of %1 could not be made.").arg(target));
                // Work files use a deferred sync, while the store below is synced at once.
                if (const site::Result written =
                        site::WriteFileAtomically(target, bytes, site::WriteSync::Deferred);
                    !written)
                    return written;
            }
            {
                // The lock covers both writes of the store, so the store is never read between the
                // copy and the marker.
                const site::StoreLock lock(folders.settingsFile);
                // 0600 leaves the store readable and writable by its owner only.
                if (const site::Result written = site::WriteFileAtomically(
                        folders.settingsFile, storeBytes, site::WriteSync::Now, 0600);
                    !written)
                    return written;
                // The marker makes RestoredWithoutPasswords true, so the passwords are asked for
                // again.
                if (const site::Result marked = UpdateInfo(
                        folders.settingsFile, {{PasswordsLeftOut, QStringLiteral("true")}});
                    !marked)
                    return marked;
            }
            if (const site::Result readable = site::CheckSettingsStore(folders); !readable)
                return notABackup(file, QStringLiteral("its page table cannot be read"));
            // The site loads into a fresh state, and site is replaced only when LoadSite succeeds.
            site::SiteState loaded;
            site::LoadAccount(loaded, folders);
            if (!site::LoadSite(loaded, folders))
                return notABackup(file, QStringLiteral("it holds no site"));
            site = std::move(loaded);
            return site::Result::success();
        });
}

} // namespace library
