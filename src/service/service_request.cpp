#include "service/service_request.h"

#include "site/windows1252.h"

#include <QFile>

namespace service {

namespace {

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
    return site::DecodeWindows1252(bytes);
}

ServiceReply askOnce(const QString& url, const std::optional<QByteArray>& body,
                     const ServiceRequest& request, const ServiceConfig& config,
                     const site::Folders& folders) {
    const QString replyFile = folders.ReplyFile();
    // A failed request must never be answered with the reply of an earlier one.
    QFile::remove(replyFile);
    std::optional<net::HttpLogin> login;
    if (request.proof)
        login = ProofLogin(*request.proof);
    // The reply file is read back at once; a crash only means asking again.
    const net::HttpAnswer answer =
        net::PerformHttp({url, body, login, false}, replyFile, config.Timeouts);
    ServiceReply reply;
    reply.reached = answer.answered;
    // The reference service marks every reply and says why it refuses.
    reply.ours = answer.hasHeader("x-tavo-service");
    reply.refusal = QString::fromLatin1(answer.header("x-tavo-refused"));
    reply.retryAfterSeconds = answer.header("retry-after").toInt();
    reply.text = readReplyFile(replyFile);
    return reply;
}

} // namespace

net::HttpLogin ProofLogin(const ServiceProof& proof) {
    // The service reads every value in the program's code page, the proof too.
    return {site::EncodeWindows1252(proof.unixName), site::EncodeWindows1252(proof.password)};
}

QString FetchServiceReply(const QString& url, const site::Folders& folders,
                          const net::NetworkTimeouts& timeouts, bool* reached) {
    const QString replyFile = folders.ReplyFile();
    QFile::remove(replyFile);
    const bool downloaded = net::DownloadUrlToFile(url, replyFile, timeouts);
    if (reached)
        *reached = downloaded;
    return readReplyFile(replyFile);
}

ServiceReply AskService(const ServiceRequest& request, const ServiceConfig& config,
                        const site::Folders& folders) {
    const QByteArray body = EncodedValues(request.values + request.bodyOnly).toLatin1();
    const ServiceReply posted =
        askOnce(EndpointUrl(config, request), body, request, config, folders);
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
    return askOnce(url, std::nullopt, request, config, folders);
}

} // namespace service
