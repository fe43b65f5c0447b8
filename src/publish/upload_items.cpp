/*
 * Turns a site's pages, and the pictures those pages use, into upload items and sends them in
 * order over one FTP connection. PublishedPageFiles picks and transforms the pages, and
 * ImageAssetLoop adds the pictures found in the text that is sent. UploadItemFor splits each path
 * into a name and a folder. SendUploadItems opens the connection, then SendItemsOver walks the
 * list, changing folder only when needed and retrying an incomplete file once; it reports every
 * item that is not sent.
 */
#include "publish/upload_items.h"

#include "generator/unrestored_page.h"
#include "publish/image_asset_loop.h"
#include "site/text_file.h"

#include <QFileInfo>

namespace publish {

namespace {

// Marks every item from index from to the end as not sent, all with one reason, so nothing after
// the stop point goes unreported.
void notSentFrom(const QList<UploadItem>& items, qsizetype from, const QString& reason,
                 net::UploadReport& report) {
    for (qsizetype i = from; i < items.size(); ++i)
        report.notSent(items.at(i).remoteName, QStringLiteral("not sent: ") + reason);
}

// A page is built in memory with an empty localPath and goes out from bytes; a picture carries its
// local path and is sent from disk.
net::FtpProblem putItem(net::FtpConnection& connection, const UploadItem& item) {
    return item.localPath.isEmpty() ? connection.putData(item.bytes, item.remoteName)
                                    : connection.put(item.localPath, item.remoteName);
}

} // namespace

QList<SiteFile> PublishedPageFiles(const site::SiteState& state, const site::Folders& folders,
                                   const PagePutRule& rule, net::UploadReport& report,
                                   QStringList* keptAsPublished) {
    const QString workDir = folders.WorkDir();
    QList<SiteFile> files;
    // Collects the text of every page that is sent, so the picture scan below finds only the
    // pictures of those pages, not those of skipped or kept pages.
    QString sent;
    for (int i = 0; i < state.pageCount(); ++i) {
        if (rule.changedOnly && !state.Pages[i].Changed)
            continue;
        const QString fileName = state.PageSelector.at(i);
        const QString source = workDir + fileName + QStringLiteral(".html");
        if (!QFileInfo(source).isFile()) {
            report.missingPage(fileName);
            continue;
        }
        const QString page = site::LoadTextFile(source);
        // Never over the published version of a page the login could not bring back.
        if (generator::IsUnrestoredPage(page)) {
            if (keptAsPublished)
                *keptAsPublished << fileName + rule.remoteSuffix;
            continue;
        }
        const QString text = rule.transform(page, i);
        sent += text;
        // Pages go out from memory, as their saved file would hold them.
        files.append({fileName + rule.remoteSuffix, site::TextFileBytes(text), QString(), i});
    }
    // Pictures come after all pages and carry pageIndex -1, so sending one never clears a page's
    // Changed.
    ImageAssetLoop(sent, workDir, [&](const QString& name) {
        files.append({name, QByteArray(), workDir + name, -1});
    });
    return files;
}

UploadItem UploadItemFor(const SiteFile& file, const QString& folder) {
    // For "img/a.png" under "/site/", slash is 3, so the name is "a.png" and the folder is
    // "/site/img/". With no slash, lastIndexOf gives -1, so the name is the whole path and the
    // folder is folder itself.
    const qsizetype slash = file.path.lastIndexOf(QLatin1Char('/'));
    return {file.path.mid(slash + 1), folder + file.path.left(slash + 1), file.bytes,
            file.localPath, file.pageIndex};
}

QList<UploadItem> PageUploadItems(const site::SiteState& state, const site::Folders& folders,
                                  const PagePutRule& rule, const QString& folder,
                                  net::UploadReport& report) {
    QList<UploadItem> items;
    for (const SiteFile& file : PublishedPageFiles(state, folders, rule, report))
        items.append(UploadItemFor(file, folder));
    return items;
}

QList<bool> SendItemsOver(net::FtpConnection& connection, const QList<UploadItem>& items,
                          site::SiteState& state, const PublishControl& control,
                          net::UploadReport& report) {
    QList<bool> sent(items.size(), false);
    const int total = int(items.size());
    net::FtpProblem lastProblem;
    QString refusedFolder;
    net::FtpProblem folderProblem;
    for (int i = 0; i < total; ++i) {
        const UploadItem& item = items.at(i);
        if (control.cancelled()) {
            report.setCancelled();
            notSentFrom(items, i, QStringLiteral("publishing was stopped"), report);
            break;
        }
        if (connection.broken()) {
            notSentFrom(items, i, net::FtpProblemClause(lastProblem), report);
            break;
        }
        if (item.folder == refusedFolder) {
            report.notSent(item.remoteName,
                           QStringLiteral("not sent: ") + net::FtpProblemClause(folderProblem));
            continue;
        }
        if (item.folder != connection.folder()) {
            const net::FtpProblem changed = connection.changeFolder(item.folder);
            report.add(changed);
            if (!changed.isNone()) {
                lastProblem = folderProblem = changed;
                refusedFolder = item.folder;
                // Stepping back revisits the same item, which now matches refusedFolder and is
                // listed as not sent by the branch above.
                --i; // reported with the others of its folder
                continue;
            }
        }
        control.report(UploadingLine(i + 1, total, item.remoteName));
        net::FtpProblem problem = putItem(connection, item);
        // Only an Incomplete result gets a retry, and just one; whatever the second attempt
        // returns is handled like any other result.
        if (problem.kind == net::FtpProblem::Kind::Incomplete)
            problem = putItem(connection, item);
        report.add(problem);
        if (!problem.isNone()) {
            lastProblem = problem;
            // For these two kinds only report.add above records the problem; any other kind also
            // lists the file as not sent.
            if (problem.kind != net::FtpProblem::Kind::PutFailed &&
                problem.kind != net::FtpProblem::Kind::Incomplete)
                report.notSent(item.remoteName,
                               QStringLiteral("not sent: ") + net::FtpProblemClause(problem));
            continue;
        }
        sent[i] = true;
        report.countPut(item.remoteName);
        // Changed clears only after a put that returned no problem, so a page that failed stays
        // marked for the next changed-only run.
        if (item.pageIndex >= 0)
            state.Pages[item.pageIndex].Changed = false;
    }
    report.setConnectionsOpened(connection.connectionsOpened());
    return sent;
}

void SendUploadItems(const QList<UploadItem>& items, site::SiteState& state,
                     const net::FtpTarget& target, const PublishControl& control,
                     net::UploadReport& report) {
    if (items.isEmpty())
        return;
    control.report(ConnectingLine(target.host));
    net::FtpConnection connection(target);
    const net::FtpProblem opened = connection.open(net::WithTrailingSlash(target.folder));
    report.add(opened);
    if (!opened.isNone()) {
        notSentFrom(items, 0, net::FtpProblemClause(opened), report);
        report.setConnectionsOpened(connection.connectionsOpened());
        return;
    }
    SendItemsOver(connection, items, state, control, report);
}

} // namespace publish
