/*
 * Uploads one local page to the server as PHP. The text is loaded, wrapped by PreparePhpPage with
 * false, and put as remoteName plus ".php" over a single connection, with the outcome gathered in
 * an upload report.
 */
#include "publish/hosted_file.h"

#include "site/text_file.h"

#include <QFileInfo>

namespace publish {

net::UploadReport UploadHostedFile(const net::FtpTarget& target, const QString& localFile,
                                   const QString& remoteName, const PhpPageTarget& php) {
    net::UploadReport report;
    if (!QFileInfo(localFile).isFile()) {
        // A missing local file is reported under its name without the last suffix, for example
        // "about" for about.html, and no connection is made.
        report.missingPage(QFileInfo(localFile).completeBaseName());
        return report;
    }
    const QByteArray page =
        site::TextFileBytes(PreparePhpPage(site::LoadTextFile(localFile), false, php));
    net::FtpConnection connection(target);
    if (net::OpenConnection(connection, target, report)) {
        const net::FtpProblem problem =
            connection.putData(page, remoteName + QStringLiteral(".php"));
        report.add(problem);
        if (problem.isNone())
            report.countPut(remoteName + QStringLiteral(".php"));
    }
    // Recorded whether or not the connection opened.
    report.setConnectionsOpened(connection.connectionsOpened());
    return report;
}

} // namespace publish
