#pragma once

#include "net/http_download.h"
#include "net/network_timeouts.h"
#include "service/service_config.h"
#include "service/service_urls.h"
#include "site/folders.h"

#include <QByteArray>
#include <QString>

namespace service {

// What the hosting service answered to one request.
struct ServiceReply {
    QString text;         // the body as one line; empty means no
    bool reached = false; // a server answered, whatever it said
    // The service takes requests in the body and says why it refuses (the reference service
    // marks every reply so); a service that knows only the original GET forms does neither.
    bool ours = false;
    QString refusal;           // the reason of a refusal ("not-owner"), when one was given
    int retryAfterSeconds = 0; // with "too-many-attempts": when to try again
    // The page list was too long for the GET form that service knows.
    bool tooLongForGet = false;
};

// Asks the service: a POST of the request's values as a form body (no password ever goes into
// an address a web server logs), the owner's proof in the Authorization header. The body
// lands in the reply file beside WorkDir and is read back as one line. A service that does not
// take that form (no mark of the reference service, and an error or an empty reply) is asked
// again in the original GET form, as long as the address stays within what web servers take.
// Blocking: call it from a worker thread.
ServiceReply AskService(const ServiceRequest& request, const ServiceConfig& config,
                        const site::Folders& folders);

// The longest address the GET form is sent as: a usual web server's limit of a request line.
inline constexpr int LongestGetUrl = 8000;

// The one way the original program asks the service something: an HTTP GET whose body lands
// in the reply file beside WorkDir and is read back as one line of text. The empty text means
// nothing could be fetched; reached, when given, tells a service that answered (even with
// an empty body) from one that could not be reached. Blocking: call it from a worker thread.
QString FetchServiceReply(const QString& url, const site::Folders& folders,
                          const net::NetworkTimeouts& timeouts = {}, bool* reached = nullptr);

// The owner's proof as the service reads it in the Authorization header (a site switched off
// shows its pages to its owner only).
net::HttpLogin ProofLogin(const ServiceProof& proof);

} // namespace service
