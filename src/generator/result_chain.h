#pragma once

#include "site/result.h"

namespace generator {

// For operations that go on after a failed step (the way the window does) and report the
// first thing that went wrong.
inline site::Result FirstFailure(const site::Result& earlier, const site::Result& later) {
    return earlier ? later : earlier;
}

} // namespace generator
