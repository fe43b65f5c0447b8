/*
 * Wraps one libcurl easy handle together with its own multi handle. Each transfer runs through the
 * multi interface, and the connection stays cached between transfers. perform attaches the easy
 * handle, drives it with short polls, reads its completion code and detaches it again.
 */
#include "net/curl_easy.h"

#include <mutex>

namespace net {

CurlEasy::CurlEasy() {
    static std::once_flag once;
    // call_once makes the global init run exactly once, even when several threads construct
    // handles at the same time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    handle_ = curl_easy_init();
    multi_ = curl_multi_init();
}

CurlEasy::~CurlEasy() {
    if (handle_)
        curl_easy_cleanup(handle_);
    if (multi_)
        curl_multi_cleanup(multi_);
}

CURLcode CurlEasy::perform() {
    constexpr int WaitCapMs = 1;
    if (!handle_ || !multi_)
        return CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi_, handle_) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        // An error at the multi level ends the loop and is reported as CURLE_FAILED_INIT.
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running)
            curl_multi_poll(multi_, nullptr, 0, WaitCapMs, nullptr);
    }
    int queued = 0;
    // The transfer's own result comes from its DONE message. Messages for any other handle are
    // ignored.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle_)
            result = message->data.result;
    // The connection stays in the multi handle's cache for the next transfer.
    curl_multi_remove_handle(multi_, handle_);
    return result;
}

void ApplyCommonOptions(CURL* handle, const NetworkTimeouts& timeouts, long totalSeconds) {
    // Signals cannot be used for time-outs on worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, totalSeconds);
    // Together with LOW_SPEED_TIME, a transfer that moves less than 1 byte per second for
    // stallSeconds is aborted as timed out.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeouts.stallSeconds);
}

} // namespace net
