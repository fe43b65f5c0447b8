#pragma once

#include "net/network_timeouts.h"

#include <curl/curl.h>

namespace net {

// One libcurl easy handle, owned, with the multi handle that runs its transfers and keeps its
// connections between them. The library's global set-up runs once per process, before the
// first handle, whichever thread asks first.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return handle_; }
    explicit operator bool() const { return handle_ && multi_; }

    // Runs the transfer set up on the handle to its end. The wait for network events is capped
    // at a few milliseconds: libcurl 7.88 can miss the moment an FTP data connection is ready
    // and would otherwise sit out a whole second per file.
    CURLcode perform();

private:
    CURL* handle_ = nullptr;
    CURLM* multi_ = nullptr;
};

// Applies the time-outs and the options every call shares; totalSeconds is the whole call's
// limit, one of timeouts' values.
void ApplyCommonOptions(CURL* handle, const NetworkTimeouts& timeouts, long totalSeconds);

} // namespace net
