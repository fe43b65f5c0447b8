#include "service/service_request.h"

#include "net/curl_easy.h"
#include "site/windows1252.h"

#include <QFile>
#include <QSaveFile>

#include <string_view>

namespace {

// One HTTP exchange: a GET, or a POST of body; its body goes to a file when the status is a
// success.
struct HttpCall {
    QString url;
    std::optional<QByteArray> body;
    std::optional<ServiceProof> proof;
};

struct HttpResult {
    bool answered = false; // a status line came back
    long status = 0;
    bool saved = false; // a successful body is complete in the file
    bool serviceMark = false;
    QByteArray refusal;
    int retryAfter = 0;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
    auto* file = static_cast<QSaveFile*>(target);
    const qint64 bytes = qint64(size * count);
    return file->write(data, bytes) == bytes ? size * count : 0;
}

size_t readHeader(char* data, size_t size, size_t count, void* target) {
    auto* result = static_cast<HttpResult*>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "x-tavo-service")
            result->serviceMark = true;
        else if (name == "x-tavo-refused")
            result->refusal = value;
        else if (name == "retry-after")
            result->retryAfter = value.toInt();
    } else if (line.startsWith("HTTP/")) {
        // A redirect's headers are not the final answer's.
        *result = HttpResult{};
    }
    return size * count;
}

HttpResult performHttp(const HttpCall& call, const QString& path, const NetworkTimeouts& timeouts) {
    HttpResult result;
    CurlEasy curl;
    if (!curl)
        return result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return result;
    const QByteArray address = call.url.toUtf8();
    // The service reads every value in the program's code page, the proof too.
    const QByteArray user = call.proof ? EncodeWindows1252(call.proof->unixName) : QByteArray();
    const QByteArray password = call.proof ? EncodeWindows1252(call.proof->password) : QByteArray();
    CURL* h = curl.get();
    ApplyCommonOptions(h, timeouts, timeouts.requestSeconds);
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &file);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &result);
    if (call.body) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, call.body->constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.body->size()));
        // A redirect of a POST stays a POST with its body (as it must for a service that
        // moved to https).
        curl_easy_setopt(h, CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    }
    if (call.proof) {
        // Sent only to the service's own host, never along a redirect to another.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    const CURLcode code = curl.perform();
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    result.answered = result.status > 0;
    if (code != CURLE_OK || result.status < 200 || result.status >= 300) {
        file.cancelWriting();
        return result;
    }
    result.saved = file.commit();
    return result;
}

// The reply file as one line; empty when it is missing or cannot be read.
QString readReplyFile(const QString& replyFile) {
    QFile file(replyFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    // Lines are joined with nothing between them.
    bytes.replace('\r', QByteArray()).replace('\n', QByteArray());
    return DecodeWindows1252(bytes);
}

ServiceReply askOnce(const HttpCall& call, const ServiceConfig& config, const Folders& folders) {
    const QString replyFile = folders.ReplyFile();
    // A failed request must never be answered with the reply of an earlier one.
    QFile::remove(replyFile);
    const HttpResult result = performHttp(call, replyFile, config.Timeouts);
    ServiceReply reply;
    reply.reached = result.answered;
    reply.ours = result.serviceMark;
    reply.refusal = QString::fromLatin1(result.refusal);
    reply.retryAfterSeconds = result.retryAfter;
    reply.text = readReplyFile(replyFile);
    return reply;
}

} // namespace

bool DownloadUrlToFile(const QString& url, const QString& path, const NetworkTimeouts& timeouts,
                       const std::optional<ServiceProof>& proof) {
    return performHttp({url, std::nullopt, proof}, path, timeouts).saved;
}

QString FetchServiceReply(const QString& url, const Folders& folders,
                          const NetworkTimeouts& timeouts, bool* reached) {
    const QString replyFile = folders.ReplyFile();
    QFile::remove(replyFile);
    const bool downloaded = DownloadUrlToFile(url, replyFile, timeouts);
    if (reached)
        *reached = downloaded;
    return readReplyFile(replyFile);
}

ServiceReply AskService(const ServiceRequest& request, const ServiceConfig& config,
                        const Folders& folders) {
    const QByteArray body = EncodedValues(request.values + request.bodyOnly).toLatin1();
    const ServiceReply posted =
        askOnce({EndpointUrl(config, request), body, request.proof}, config, folders);
    if (posted.ours || !posted.reached || !posted.text.isEmpty())
        return posted;
    // A service that knows only the original form.
    const QString url = RequestGetUrl(config, request);
    if (url.size() > LongestGetUrl) {
        ServiceReply tooLong;
        tooLong.reached = true;
        tooLong.tooLongForGet = true;
        return tooLong;
    }
    return askOnce({url, std::nullopt, request.proof}, config, folders);
}

QByteArray EncodeQueryValue(const QByteArray& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(value.size() * 3);
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') ||
                          std::string_view("!$'()*-.@_").find(c) != std::string_view::npos;
        if (kept) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

// Characters the code page lacks travel as character references, so names and labels in any
// script come back from the service as they were typed (ParseAccountReply reads them back).
QString QueryValue(const QString& text) {
    return QString::fromLatin1(EncodeQueryValue(EncodeWindows1252WithReferences(text)));
}

QString ServicePasswordText(const QString& password) {
    return DecodeWindows1252(EncodeWindows1252(password));
}
