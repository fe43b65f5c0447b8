#pragma once

#include "net/ftp_connection.h"
#include "net/upload_report.h"
#include "publish/publish_control.h"
#include "publish/publish_plan.h"
#include "site/folders.h"
#include "site/site_state.h"

#include <functional>

namespace publish {

// A publish to the user's own server over one connection. plan() finds the target folder
// (which must exist: it is never made), reads the manifest of the last publish there and
// compares the site with it, sending nothing; UploadOwnServerSite() then sends the new and
// changed files, deletes the ones the site no longer has, and writes the manifest anew.
class OwnServerPublish {
public:
    // The site's files are taken as plan() finds them: every page as plain HTML, the pictures
    // they use and the files of templateBinFolder (into "bin/").
    OwnServerPublish(site::SiteState& state, const site::Folders& folders,
                     const net::FtpTarget& target, const QString& templateBinFolder);

    // False, with the problem in report, when the server could not be asked. alongside, when
    // given, runs once the folder was found and the manifest could be read: on a thread of its
    // own, while the site's files are made, and done when plan() returns.
    bool plan(const PublishControl& control, net::UploadReport& report,
              const std::function<void()>& alongside = {});
    const PublishPlan& planned() const { return plan_; }

    // Sends what plan() found. A new file is listed in the manifest before it is sent, so a run
    // that stops anywhere is finished by the next. Deletions wait until every file went up.
    // Changed is cleared for the pages that are on the server as they are now.
    void UploadOwnServerSite(const PublishControl& control, net::UploadReport& report);

private:
    bool writeManifest(const PublishManifest& manifest, net::UploadReport& report);
    void deleteRemoved(const PublishControl& control, net::UploadReport& report,
                       PublishManifest& next);

    site::SiteState& state_;
    const site::Folders& folders_;
    QString templateBinFolder_;
    net::FtpConnection connection_;
    QString host_;
    QString folder_; // absolute, ending in "/"
    QList<SiteFile> files_;
    QHash<QString, FileDigest> digests_; // by path
    std::optional<PublishManifest> manifest_;
    PublishPlan plan_;
};

// The message of a run that would replace files of the server's own without the user's yes.
QString ReplaceExistingMessage(const QString& folder, const QStringList& paths);

} // namespace publish
