#pragma once

#include "publish/publish_manifest.h"
#include "publish/site_file.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

namespace publish {

// What a publish to the user's own server will do, decided before anything is sent.
struct PublishPlan {
    QList<SiteFile> send; // new and changed files, in publishing order
    QStringList remove;   // files an earlier publish put there that the site no longer has
    QStringList replaced; // files to send that are in the folder but no publish of the site put
    bool manifestRead = false; // false: everything goes once, and nothing is deleted

    bool upToDate() const { return send.isEmpty() && remove.isEmpty(); }
    QStringList sendPaths() const;
};

// Compares the site's files (with their digests, in the same order; an empty hash for a file
// that could not be read) with the manifest of the last publish: a file goes when the manifest
// lacks it or has another size or hash for it; a manifest path the site no longer has is
// removed. Without a manifest everything goes and nothing is removed.
PublishPlan ComparePublishedFiles(const QList<SiteFile>& files, const QList<FileDigest>& digests,
                                  const std::optional<PublishManifest>& manifest);

// The files to send that no manifest lists: the ones that may meet a file of the server's own.
QStringList NewPaths(const PublishPlan& plan, const std::optional<PublishManifest>& manifest);

} // namespace publish
