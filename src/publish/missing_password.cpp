#include "publish/missing_password.h"

#include "library/site_backup.h"
#include "publish/own_server_upload.h"

bool AccountPasswordMissing(const Folders& folders, const TAccount& account,
                            const QString& typedPassword) {
    return account.UnixCreated && typedPassword.isEmpty() && RestoredWithoutPasswords(folders);
}

bool OwnServerPasswordMissing(const Folders& folders, const TOwnFtpSettings& stored,
                              const TOwnFtpSettings& typed) {
    return !stored.FTPHost.trimmed().isEmpty() && stored.FTPPassword.isEmpty() &&
           typed.FTPPassword.trimmed().isEmpty() && RestoredWithoutPasswords(folders);
}

MissingPassword PasswordMissingToPublish(const Folders& folders, const TAccount& account,
                                         const TOwnFtpSettings& stored,
                                         const TOwnFtpSettings& typed) {
    if (AccountPasswordMissing(folders, account, account.Password))
        return MissingPassword::Account;
    if (PublishesToOwnServer(account) && OwnServerPasswordMissing(folders, stored, typed))
        return MissingPassword::OwnServer;
    return MissingPassword::None;
}

QString MissingPasswordMessage(MissingPassword which, const QString& howToGiveIt) {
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
