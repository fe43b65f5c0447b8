#include "net/http_download.h"

#include "net/curl_easy.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace net {

namespace {

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
    auto* file = static_cast<QIODevice*>(target);
    const qint64 bytes = qint64(size * count);
    return file->write(data, bytes) == bytes ? size * count : 0;
}

size_t readHeader(char* data, size_t size, size_t count, void* target) {
    auto* answer = static_cast<HttpAnswer*>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
        answer->headers.append(
            {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    } else if (line.startsWith("HTTP/")) {
        // A redirect's headers are not the final answer's.
        answer->headers.clear();
    }
    return size * count;
}

} // namespace

bool HttpAnswer::hasHeader(const QByteArray& lowerCaseName) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return header.first == lowerCaseName; });
}

QByteArray HttpAnswer::header(const QByteArray& lowerCaseName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerCaseName)
            return value;
    return {};
}

HttpAnswer PerformHttp(const HttpCall& call, const QString& path, const NetworkTimeouts& timeouts) {
    HttpAnswer answer;
    CurlEasy curl;
    if (!curl)
        return answer;
    // A durable answer streams into the file, which replaces the old one once it is whole. A
    // scratch answer streams into a new file (never one that may be linked elsewhere) without
    // that sync; a failed one leaves no file.
    QSaveFile file(path);
    QFile scratch(path);
    if (!call.durable)
        QFile::remove(path); // one that could not be removed fails the opening below
    if (call.durable ? !file.open(QIODevice::WriteOnly)
                     : !scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return answer;
    const auto dropScratch = [&] {
        if (scratch.isOpen()) {
            scratch.close();
            QFile::remove(path);
        }
    };
    QIODevice& target = call.durable ? static_cast<QIODevice&>(file) : scratch;
    const QByteArray address = call.url.toUtf8();
    CURL* h = curl.get();
    ApplyCommonOptions(h, timeouts, timeouts.requestSeconds);
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &target);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &answer);
    if (call.body) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, call.body->constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.body->size()));
        // A redirect of a POST stays a POST with its body (as it must for a service that
        // moved to https).
        curl_easy_setopt(h, CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    }
    if (call.login) {
        // Sent only to the first host, never along a redirect to another.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, call.login->user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, call.login->password.constData());
    }
    const CURLcode code = curl.perform();
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.answered = answer.status > 0;
    if (code != CURLE_OK || answer.status < 200 || answer.status >= 300) {
        file.cancelWriting();
        dropScratch();
        return answer;
    }
    if (call.durable) {
        answer.saved = file.commit();
    } else {
        answer.saved = scratch.flush();
        if (!answer.saved)
            dropScratch();
    }
    return answer;
}

bool DownloadUrlToFile(const QString& url, const QString& path, const NetworkTimeouts& timeouts,
                       const std::optional<HttpLogin>& login) {
    return PerformHttp({url, std::nullopt, login}, path, timeouts).saved;
}

} // namespace net
