/*
 * Builds the busy card's lines. ConnectingLine trims the host; the other builders insert their
 * arguments as given, filling the placeholders in order.
 */
#include "publish/publish_control.h"

namespace publish {

QString SendingPageListLine() {
    return QStringLiteral("Sending the page list");
}

QString ConnectingLine(const QString& host) {
    return QStringLiteral("Connecting to %1").arg(host.trimmed());
}

QString UploadingLine(int number, int total, const QString& name) {
    return QStringLiteral("Uploading %1 of %2: %3").arg(number).arg(total).arg(name);
}

QString DeletingLine(const QString& path) {
    return QStringLiteral("Deleting %1").arg(path);
}

} // namespace publish
