/*
 * Decides, before a save or publish starts, whether a site restored from a backup lacks a password
 * it needs, and builds the text that tells the person. Both checks require
 * library::RestoredWithoutPasswords, so a site that was not restored never reports a missing
 * password. PasswordMissingToPublish asks about the account first and asks about the own server
 * only when PublishesToOwnServer accepts the account. MissingPasswordMessage joins the reason to
 * an instruction the caller supplies, such as TypeAccountPassword.
 */
#include "publish/missing_password.h"

#include "library/site_backup.h"
#include "publish/own_server_upload.h"

namespace publish {

bool AccountPasswordMissing(const site::Folders& folders, const site::TAccount& account,
                            const QString& typedPassword) {
    // The restored check comes last, so the folders are consulted only once UnixCreated is set and
    // the typed password is empty.
    return account.UnixCreated && typedPassword.isEmpty() &&
           library::RestoredWithoutPasswords(folders);
}

bool OwnServerPasswordMissing(const site::Folders& folders, const site::TOwnFtpSettings& stored,
                              const site::TOwnFtpSettings& typed) {
    // A blank stored host means no own server is set, so nothing counts as missing. Only the typed
    // password is trimmed, so spaces alone count as missing; the stored one must be exactly empty.
    return !stored.FTPHost.trimmed().isEmpty() && stored.FTPPassword.isEmpty() &&
           typed.FTPPassword.trimmed().isEmpty() && library::RestoredWithoutPasswords(folders);
}

MissingPassword PasswordMissingToPublish(const site::Folders& folders,
                                         const site::TAccount& account,
                                         const site::TOwnFtpSettings& stored,
                                         const site::TOwnFtpSettings& typed) {
    // The saved account password stands in for the typed one, so this asks whether the account as
    // stored has one.
    if (AccountPasswordMissing(folders, account, account.Password))
        return MissingPassword::Account;
    if (PublishesToOwnServer(account) && OwnServerPasswordMissing(folders, stored, typed))
        return MissingPassword::OwnServer;
    return MissingPassword::None;
}

QString MissingPasswordMessage(MissingPassword which, const QString& howToGiveIt) {
    // Any value other than Account, None included, gets the FTP server wording.
    const QString what = which == MissingPassword::Account
                             ? QStringLiteral("This site has no password for your account on "
                                              "this computer")
                             : QStringLiteral("This site has no password for your FTP server on "
                                              "this computer");
    return what +
           QStringLiteral(": a site restored from a backup keeps no passwords, so it is asked "
                          "for again. ") +
           howToGiveIt;
}

QString TypeAccountPassword() {
    return QStringLiteral("Please type it in Password and Confirm Password on My Account, then "
                          "click Save.");
}

} // namespace publish
