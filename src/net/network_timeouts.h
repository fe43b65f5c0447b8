#pragma once

#include <algorithm>

namespace net {

// Time-outs of every network call, so a dead server ends an operation with a message rather
// than freezing it. Passed with each call: a test meeting a silent server passes short ones.
struct NetworkTimeouts {
    long connectSeconds = 15;
    long requestSeconds = 60;   // one service request or page download
    long transferSeconds = 300; // one FTP put
    long stallSeconds = 30;     // no progress for this long ends a call

    // Every time-out at most seconds.
    NetworkTimeouts cappedAt(long seconds) const {
        return {std::min(connectSeconds, seconds), std::min(requestSeconds, seconds),
                std::min(transferSeconds, seconds), std::min(stallSeconds, seconds)};
    }
};

} // namespace net
