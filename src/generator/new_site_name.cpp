/*
 * Checks a typed site name and resets the account for a new site from it. CheckNewSiteName returns
 * the first failing check's message, and ResetAccountForNewSite takes the short name from that
 * same typed text.
 */
#include "generator/new_site_name.h"

#include "site/name_cleaning.h"

namespace generator {

site::Result CheckNewSiteName(const QString& typedName) {
    const QString trimmed = typedName.trimmed();
    if (trimmed.isEmpty())
        return site::Result::failure(QStringLiteral("Please Enter Your Site's Name."));
    if (trimmed.size() < 2)
        return site::Result::failure(QStringLiteral("The Name You Entered Is Too Short."));
    // Only the ASCII letters a to z and A to Z count, so a name made of digits and accented
    // letters alone is refused.
    const bool hasLetter = std::any_of(typedName.cbegin(), typedName.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (!hasLetter)
        return site::Result::failure(QStringLiteral("The Name You Entered Has No Letters."));
    return site::Result::success();
}

void ResetAccountForNewSite(site::TAccount& account, const QString& typedName) {
    account.FirstName.clear();
    account.LastName.clear();
    account.Email.clear();
    account.Password.clear();
    account.Domain.clear();
    account.FtpHost.clear();
    account.FtpUsername.clear();
    account.FtpPassword.clear();
    account.FtpPath.clear();
    account.FtpPort = 25;
    account.TavoSiteStatus = true;
    account.UnixCreated = false;
    // The untrimmed typed name goes to SanitiseSiteName, after every other field set above has
    // been emptied or reset.
    account.UnixName = site::SanitiseSiteName(typedName);
}

} // namespace generator
