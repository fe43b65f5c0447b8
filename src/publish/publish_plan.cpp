/*
 * Decides what a publish sends and deletes by comparing the site's files with the manifest of the
 * last publish. ComparePublishedFiles pairs each file with the digest at the same index. A file is
 * skipped only when its manifest entry matches both size and hash. NewPaths then picks, from the
 * plan's send list, the files no manifest names.
 */
#include "publish/publish_plan.h"

namespace publish {

QStringList PublishPlan::sendPaths() const {
    QStringList paths;
    for (const SiteFile& file : send)
        paths << file.path;
    return paths;
}

PublishPlan ComparePublishedFiles(const QList<SiteFile>& files, const QList<FileDigest>& digests,
                                  const std::optional<PublishManifest>& manifest) {
    PublishPlan plan;
    plan.manifestRead = manifest.has_value();
    QSet<QString> local;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const SiteFile& file = files.at(i);
        local.insert(file.path);
        // Files and digests are paired by index, so digests must have at least as many entries as
        // files.
        const FileDigest& digest = digests.at(i);
        const std::optional<ManifestEntry> there =
            manifest && manifest->contains(file.path)
                ? std::optional<ManifestEntry>(manifest->value(file.path))
                : std::nullopt;
        // An empty digest (unreadable file) or an empty manifest hash (a file cut off mid-send)
        // never counts as the same, so such files are sent again.
        const bool same = there && !digest.sha256.isEmpty() && there->sha256 == digest.sha256 &&
                          there->size == digest.size;
        if (!same)
            plan.send.append(file);
    }
    // Only manifest paths are ever removed, in key order; without a manifest nothing is.
    if (manifest)
        for (auto it = manifest->cbegin(); it != manifest->cend(); ++it)
            if (!local.contains(it.key()))
                plan.remove << it.key();
    return plan;
}

QStringList NewPaths(const PublishPlan& plan, const std::optional<PublishManifest>& manifest) {
    QStringList paths;
    for (const SiteFile& file : plan.send)
        if (!manifest || !manifest->contains(file.path))
            paths << file.path;
    return paths;
}

} // namespace publish
