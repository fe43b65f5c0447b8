#pragma once

#include "service/service_request.h"

#include <QString>

namespace service {

// What the person is told when the hosting service turned a request down and said why; the
// empty text when it gave no reason (a service that knows only the original forms never
// does), so the caller keeps its own message. siteName is the short name the request was
// about.
QString ServiceRefusalMessage(const ServiceReply& reply, const QString& siteName);

// The message of a failed request: the refusal's reason where there is one, otherwise the
// caller's own message (the one that asks to check the connection).
QString ServiceFailureMessage(const ServiceReply& reply, const QString& siteName,
                              const QString& otherwise);

// Before a site address is asked for: the refusal of a short name the service would refuse
// (it must be a host name's label: ASCII letters, digits and "-", at most 63 of them), or
// the empty text.
QString SiteNameProblem(const QString& unixName);

// The account has no password to prove the site is its own.
QString NoPasswordMessage();

} // namespace service
