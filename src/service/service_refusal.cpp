/*
 * Turns a hosting service's stated reason for a refusal into the message shown to the person. It
 * also checks a short name against the rules the service enforces before a request is sent.
 * ServiceRefusalMessage maps the reason header the request layer stored in ServiceReply to fixed
 * texts. It names the site where that helps. ServiceFailureMessage falls back to the caller's text
 * when there is no reason. SiteNameProblem is used both on its own and for the "bad-name" reason.
 */
#include "service/service_refusal.h"

namespace service {

namespace {

constexpr int LongestSiteName = 63;

QString minutesText(int seconds) {
    // Rounds up to whole minutes, at least one: 0 or 60 seconds give "a minute", 61 gives "2
    // minutes".
    const int minutes = std::max(1, (seconds + 59) / 60);
    return minutes == 1 ? QStringLiteral("a minute") : QStringLiteral("%1 minutes").arg(minutes);
}

} // namespace

QString NoPasswordMessage() {
    return QStringLiteral("Please choose a password for your site in My Account first: only with "
                          "it can your site be changed on the hosting service.");
}

// The checks run in order: empty, then characters, then length. A 70-character name containing "_"
// is reported for its characters, not its length.
QString SiteNameProblem(const QString& unixName) {
    if (unixName.isEmpty())
        return QStringLiteral("Please enter your site's address.");
    // Only ASCII letters, digits and "-" pass; accented letters are refused.
    const bool onlyHostLetters = std::all_of(unixName.cbegin(), unixName.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
    });
    if (!onlyHostLetters)
        return QStringLiteral("The site address \"%1\" cannot be used: an address may hold only "
                              "the letters a to z, digits and \"-\".")
            .arg(unixName);
    if (unixName.size() > LongestSiteName)
        return QStringLiteral("The site address \"%1\" is too long: an address may have at most "
                              "%2 characters.")
            .arg(unixName)
            .arg(LongestSiteName);
    return {};
}

QString ServiceRefusalMessage(const ServiceReply& reply, const QString& siteName) {
    // A request too long to resend as a GET is reported before any reason is looked at.
    if (reply.tooLongForGet)
        return QStringLiteral("The hosting service cannot take a site of this many pages: its page "
                              "list is too long for the service's requests.");
    const QString& why = reply.refusal;
    if (why == QLatin1String("not-owner"))
        return QStringLiteral("The hosting service did not accept the password of the site \"%1\". "
                              "If it was changed on another computer or with a password e-mail, "
                              "log in with Existing Site and the new password.")
            .arg(siteName);
    if (why == QLatin1String("too-many-attempts"))
        return QStringLiteral("The hosting service refused: there were too many attempts. Please "
                              "try again in %1.")
            .arg(minutesText(reply.retryAfterSeconds));
    if (why == QLatin1String("unknown-site"))
        return QStringLiteral("The hosting service has no site \"%1\". It may have been renamed "
                              "on another computer: log in with Existing Site to bring it back.")
            .arg(siteName);
    if (why == QLatin1String("bad-name"))
        return SiteNameProblem(siteName).isEmpty()
                   ? QStringLiteral("The hosting service does not accept the site address.")
                   : SiteNameProblem(siteName);
    if (why == QLatin1String("no-free-name"))
        return QStringLiteral("The hosting service has no free address like \"%1\". Please choose "
                              "another in My Account.")
            .arg(siteName);
    if (why == QLatin1String("no-password"))
        return NoPasswordMessage();
    if (why == QLatin1String("bad-value"))
        return QStringLiteral("The hosting service refused the account: a value is too long or "
                              "not one it knows.");
    if (why == QLatin1String("bad-page-list"))
        return QStringLiteral("The hosting service refused the list of your site's pages.");
    // A reason this code does not know is shown with its raw text; no reason at all gives the
    // empty text.
    if (!why.isEmpty())
        return QStringLiteral("The hosting service refused the request (%1).").arg(why);
    return {};
}

QString ServiceFailureMessage(const ServiceReply& reply, const QString& siteName,
                              const QString& otherwise) {
    // Example: a reply with no reason header yields otherwise, such as the connection message of
    // PasswordMailRun.
    const QString refused = ServiceRefusalMessage(reply, siteName);
    return refused.isEmpty() ? otherwise : refused;
}

} // namespace service
