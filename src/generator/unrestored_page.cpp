/*
 * Adds, detects and strips a fixed HTML comment that marks a page file as not restored. Adding is
 * idempotent, and stripping removes the mark with its trailing CRLF first, then any bare
 * occurrence.
 */
#include "generator/unrestored_page.h"

namespace generator {

QString UnrestoredPageMark() {
    return QStringLiteral("<!-- tavo: not restored from the hosting service -->");
}

bool IsUnrestoredPage(const QString& pageText) {
    return pageText.contains(UnrestoredPageMark());
}

QString WithUnrestoredMark(const QString& pageText) {
    return IsUnrestoredPage(pageText) ? pageText
                                      : pageText + UnrestoredPageMark() + QStringLiteral("\r\n");
}

QString WithoutUnrestoredMark(QString pageText) {
    pageText.remove(UnrestoredPageMark() + QStringLiteral("\r\n"));
    return pageText.remove(UnrestoredPageMark());
}

} // namespace generator
