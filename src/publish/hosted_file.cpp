#include "publish/hosted_file.h"

#include "site/text_file.h"

#include <QFileInfo>

UploadReport UploadHostedFile(const FtpTarget& target, const QString& localFile,
                              const QString& remoteName, const PhpPageTarget& php) {
    UploadReport report;
    if (!QFileInfo(localFile).isFile()) {
        report.missingPage(QFileInfo(localFile).completeBaseName());
        return report;
    }
    const QByteArray page = TextFileBytes(PreparePhpPage(LoadTextFile(localFile), false, php));
    FtpConnection connection(target);
    if (OpenConnection(connection, target, report)) {
        const FtpProblem problem = connection.putData(page, remoteName + QStringLiteral(".php"));
        report.add(problem);
        if (problem.isNone())
            report.countPut(remoteName + QStringLiteral(".php"));
    }
    report.setConnectionsOpened(connection.connectionsOpened());
    return report;
}
