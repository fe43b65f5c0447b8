#include "publish/upload_items.h"

#include "publish/image_asset_loop.h"
#include "site/text_file.h"

#include <QFileInfo>

namespace {

void notSentFrom(const QList<UploadItem>& items, qsizetype from, const QString& reason,
                 UploadReport& report) {
    for (qsizetype i = from; i < items.size(); ++i)
        report.notSent(items.at(i).remoteName, QStringLiteral("not sent: ") + reason);
}

} // namespace

QList<UploadItem> PageUploadItems(const SiteState& state, const Folders& folders,
                                  const PagePutRule& rule, const QString& folder,
                                  UploadReport& report) {
    const QString workDir = folders.WorkDir();
    QList<UploadItem> items;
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
        const QString text = rule.transform(LoadTextFile(source));
        sent += text;
        // Pages go to the server from memory, as their saved file would hold them.
        items.append({fileName + rule.remoteSuffix, folder, TextFileBytes(text), QString(), i});
    }
    ImageAssetLoop(sent, workDir, [&](const QString& name) {
        items.append({name, folder, QByteArray(), workDir + name, -1});
    });
    return items;
}

void SendUploadItems(const QList<UploadItem>& items, SiteState& state, const FtpTarget& target,
                     const PublishControl& control, UploadReport& report) {
    if (items.isEmpty())
        return;
    control.report(ConnectingLine(target.host));
    FtpConnection connection(target);
    FtpProblem lastProblem = connection.open(WithTrailingSlash(target.folder));
    report.add(lastProblem);
    if (!lastProblem.isNone()) {
        notSentFrom(items, 0, FtpProblemClause(lastProblem), report);
        report.setConnectionsOpened(connection.connectionsOpened());
        return;
    }

    const int total = int(items.size());
    QString refusedFolder;
    FtpProblem folderProblem;
    for (int i = 0; i < total; ++i) {
        const UploadItem& item = items.at(i);
        if (control.cancelled()) {
            report.setCancelled();
            notSentFrom(items, i, QStringLiteral("publishing was stopped"), report);
            break;
        }
        if (connection.broken()) {
            notSentFrom(items, i, FtpProblemClause(lastProblem), report);
            break;
        }
        if (item.folder == refusedFolder) {
            report.notSent(item.remoteName,
                           QStringLiteral("not sent: ") + FtpProblemClause(folderProblem));
            continue;
        }
        if (item.folder != connection.folder()) {
            const FtpProblem changed = connection.changeFolder(item.folder);
            report.add(changed);
            if (!changed.isNone()) {
                lastProblem = folderProblem = changed;
                refusedFolder = item.folder;
                --i; // reported with the others of its folder
                continue;
            }
        }
        control.report(UploadingLine(i + 1, total, item.remoteName));
        const FtpProblem problem = item.localPath.isEmpty()
                                       ? connection.putData(item.bytes, item.remoteName)
                                       : connection.put(item.localPath, item.remoteName);
        report.add(problem);
        if (!problem.isNone()) {
            lastProblem = problem;
            if (problem.kind != FtpProblem::Kind::PutFailed)
                report.notSent(item.remoteName,
                               QStringLiteral("not sent: ") + FtpProblemClause(problem));
            continue;
        }
        report.countPut(item.remoteName);
        if (item.pageIndex >= 0)
            state.Pages[item.pageIndex].Changed = false;
    }
    report.setConnectionsOpened(connection.connectionsOpened());
}
