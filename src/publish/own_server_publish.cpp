#include "publish/own_server_publish.h"

#include "publish/site_icon.h"
#include "publish/static_site.h"
#include "publish/upload_items.h"

#include <QDir>
#include <future>

namespace publish {

namespace {

constexpr int NamesListed = 10;
// A file of the site whose content on the server is unknown.
const ManifestEntry PendingEntry{0, QByteArray()};

QList<SiteFile> ownServerFiles(const site::SiteState& state, const site::Folders& folders,
                               const QString& templateBinFolder, net::UploadReport& report,
                               QStringList& keptAsPublished) {
    QList<SiteFile> files = StaticSiteFiles(state, folders, report, &keptAsPublished);
    if (!templateBinFolder.isEmpty()) {
        const QFileInfoList assets =
            QDir(templateBinFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& asset : assets)
            files.append({QStringLiteral("bin/") + asset.fileName(), QByteArray(),
                          asset.absoluteFilePath(), -1});
    }
    return files;
}

// A manifest that could not be asked for, as opposed to one that is not there.
bool manifestUnreadable(const net::FtpProblem& read) {
    return read.fatal || (read.kind != net::FtpProblem::Kind::FileMissing && !read.isNone());
}

QString folderOf(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString ReplaceExistingMessage(const QString& folder, const QStringList& paths) {
    QString names = paths.mid(0, NamesListed).join(QStringLiteral(", "));
    if (paths.size() > NamesListed)
        names += QStringLiteral(" and %1 more").arg(paths.size() - NamesListed);
    return QStringLiteral("The folder %1 on your server already holds files this site would "
                          "replace: %2. No earlier publish of this site is known to have put "
                          "them there, so nothing was sent.")
        .arg(folder, names);
}

OwnServerPublish::OwnServerPublish(site::SiteState& state, const site::Folders& folders,
                                   const net::FtpTarget& target, const QString& templateBinFolder)
    : state_(state), folders_(folders), templateBinFolder_(templateBinFolder), connection_(target),
      host_(target.host), folder_(net::WithTrailingSlash(target.folder)) {}

bool OwnServerPublish::plan(const PublishControl& control, net::UploadReport& report,
                            const std::function<void()>& alongside) {
    // The server is asked while the site's files are made and hashed: neither waits for the
    // other.
    control.report(ConnectingLine(host_));
    struct ServerAnswer {
        net::FtpProblem found;
        net::FtpProblem read;
        QByteArray manifest;
    };
    std::future<ServerAnswer> asked = std::async(std::launch::async, [&] {
        ServerAnswer answer;
        answer.found = connection_.checkFolder(folder_);
        if (!answer.found.isNone())
            return answer;
        answer.read =
            connection_.fetch(PublishManifestName(), PublishManifestLimit, answer.manifest);
        if (alongside && !manifestUnreadable(answer.read))
            alongside();
        return answer;
    });
    QStringList keptAsPublished;
    files_ = ownServerFiles(state_, folders_, templateBinFolder_, report, keptAsPublished);
    QList<FileDigest> digests;
    for (const SiteFile& file : files_) {
        // A file that cannot be read has no hash, so it is never taken as already there.
        digests.append(DigestOf(file).value_or(FileDigest{}));
        digests_.insert(file.path, digests.last());
    }
    const ServerAnswer answer = asked.get();

    report.add(answer.found);
    report.setConnectionsOpened(connection_.connectionsOpened());
    if (!answer.found.isNone())
        return false;
    if (manifestUnreadable(answer.read)) {
        report.add(answer.read);
        return false;
    }
    manifest_ = answer.read.isNone() ? ReadPublishManifest(answer.manifest) : std::nullopt;
    plan_ = ComparePublishedFiles(files_, digests, manifest_);
    // A page the login could not bring back stays on the server as it is, and so does every
    // picture, as such a page may show it.
    if (!keptAsPublished.isEmpty())
        plan_.remove.removeIf([&](const QString& path) {
            return keptAsPublished.contains(path) || !path.endsWith(QLatin1String(".html"));
        });
    // So does the icon already there: it may be a picture chosen where the site was made, which
    // the login could not bring here. One chosen here goes.
    if (!keptAsPublished.isEmpty() && manifest_ && !HasChosenSiteIcon(folders_))
        plan_.send.removeIf([&](const SiteFile& file) {
            return IsSiteIconFile(file.path) && manifest_->contains(file.path);
        });

    // Only a file no publish of the site put there can meet one of the server's own.
    const QStringList fresh = NewPaths(plan_, manifest_);
    QStringList folders;
    for (const QString& path : fresh)
        if (!folders.contains(folderOf(path)))
            folders << folderOf(path);
    for (const QString& sub : folders) {
        QStringList names;
        const net::FtpProblem listed = connection_.list(folder_ + sub, names);
        if (listed.kind == net::FtpProblem::Kind::FolderMissing)
            continue; // a folder the run makes ("bin/" on a first publish)
        if (!listed.isNone()) {
            report.add(listed);
            return false;
        }
        for (const QString& path : fresh)
            if (folderOf(path) == sub && names.contains(path.mid(sub.size())))
                plan_.replaced << path;
    }
    plan_.replaced.sort();
    report.setConnectionsOpened(connection_.connectionsOpened());
    return true;
}

bool OwnServerPublish::writeManifest(const PublishManifest& manifest, net::UploadReport& report) {
    if (connection_.folder() != folder_) {
        const net::FtpProblem changed = connection_.changeFolder(folder_);
        if (!changed.isNone()) {
            report.add(changed);
            return false;
        }
    }
    const net::FtpProblem put =
        connection_.putData(PublishManifestBytes(manifest), PublishManifestName());
    report.add(put);
    return put.isNone();
}

void OwnServerPublish::deleteRemoved(const PublishControl& control, net::UploadReport& report,
                                     PublishManifest& next) {
    for (const QString& path : plan_.remove) {
        if (control.cancelled()) {
            report.setCancelled();
            return;
        }
        if (connection_.broken())
            return;
        control.report(DeletingLine(path));
        const net::FtpProblem removed = connection_.remove(folder_ + path);
        report.add(removed);
        if (removed.isNone()) {
            report.countDeleted(path);
            next.remove(path);
        }
    }
}

void OwnServerPublish::UploadOwnServerSite(const PublishControl& control,
                                           net::UploadReport& report) {
    // Pages already on the server as they are now need not go again.
    const QStringList sending = plan_.sendPaths();
    for (const SiteFile& file : files_)
        if (file.pageIndex >= 0 && !sending.contains(file.path))
            state_.Pages[file.pageIndex].Changed = false;
    if (plan_.upToDate())
        return;

    PublishManifest next = manifest_.value_or(PublishManifest());
    const QStringList fresh = NewPaths(plan_, manifest_);
    if (!fresh.isEmpty()) {
        for (const SiteFile& file : plan_.send)
            if (fresh.contains(file.path))
                next.insert(file.path, PendingEntry);
        if (!writeManifest(next, report))
            return; // nothing is sent that the next run could not tell as the site's own
    }

    QList<UploadItem> items;
    for (const SiteFile& file : plan_.send)
        items.append(UploadItemFor(file, folder_));
    const QList<bool> sent = SendItemsOver(connection_, items, state_, control, report);
    for (qsizetype i = 0; i < plan_.send.size(); ++i) {
        const QString& path = plan_.send.at(i).path;
        const FileDigest digest = digests_.value(path);
        // A file that did not go up may be half there: it goes again next time.
        next.insert(path, sent.at(i) ? ManifestEntry{digest.size, digest.sha256} : PendingEntry);
    }
    // A renamed page's old file goes only once the new one is up.
    if (!sent.contains(false) && !report.cancelled())
        deleteRemoved(control, report, next);
    if (!connection_.broken())
        writeManifest(next, report);
    report.setConnectionsOpened(connection_.connectionsOpened());
}

} // namespace publish
