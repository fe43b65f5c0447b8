#pragma once

#include "net/network_timeouts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace net {

// A user name and password for HTTP basic authentication, as the server reads them.
struct HttpLogin {
    QByteArray user;
    QByteArray password;
};

// One HTTP exchange: a GET, or a POST of body when one is given.
struct HttpCall {
    QString url;
    std::optional<QByteArray> body;
    std::optional<HttpLogin> login;
    // False for an answer that is read back at once and is asked for again after a crash: it
    // is written whole but not synced to the disk, which would cost more than the request.
    bool durable = true;
};

struct HttpAnswer {
    bool answered = false; // a status line came back
    long status = 0;
    bool saved = false; // a successful body is complete in the file
    // The final answer's headers (not a redirect's), names in lower case, values trimmed.
    QList<std::pair<QByteArray, QByteArray>> headers;

    bool hasHeader(const QByteArray& lowerCaseName) const;
    QByteArray header(const QByteArray& lowerCaseName) const; // empty when missing
};

// Performs call, following redirects (a POST stays a POST with its body; the login goes to
// the first host only). A successful body replaces path in one step; on any failure path is
// left as it was. Blocking: call it from a worker thread.
HttpAnswer PerformHttp(const HttpCall& call, const QString& path, const NetworkTimeouts& timeouts);

// Writes the body of url to path. True only for a complete, successful download; on failure
// path is left as it was (no partial file). login, when given, goes in the Authorization
// header.
bool DownloadUrlToFile(const QString& url, const QString& path,
                       const NetworkTimeouts& timeouts = {},
                       const std::optional<HttpLogin>& login = std::nullopt);

} // namespace net
