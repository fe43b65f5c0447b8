#pragma once

#include <QString>

namespace site {

// What a core operation reports to its caller: success, or the message the user is shown.
// Ignoring one is how a failed write goes unreported, so the compiler warns about it.
struct [[nodiscard]] Result {
    bool ok = true;
    QString message;

    static Result success() { return {}; }
    static Result failure(const QString& message) { return {false, message}; }
    explicit operator bool() const { return ok; }
};

} // namespace site
