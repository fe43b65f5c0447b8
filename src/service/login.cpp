#include "service/login.h"

#include "generator/file_backup.h"
#include "service/account_reply.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "site/folder_swap.h"
#include "site/name_cleaning.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace {

constexpr int ShortestAccountReply = 9;
constexpr int HighestServiceTemplate = 150;

// Only names cleaned as site names are (which earlier versions gave pages too) are accepted:
// nothing in a reply can then name a file outside WorkDir.
bool acceptable(const AccountReply& reply) {
    if (reply.Pages.size() > PageCapacity)
        return false;
    for (const TSitePage& page : reply.Pages)
        if (page.FileName.isEmpty() || SanitiseSiteName(page.FileName.trimmed()) != page.FileName)
            return false;
    return true;
}

// Fetches one page into folder. A page that cannot be fetched starts empty: a file of that
// name may be left from another site, and publishing it later would put that site's text on
// this one.
Result fetchPage(const ServiceConfig& config, const QString& unixName, const QString& fileName,
                 const QString& folder) {
    const QString path = folder + fileName + QStringLiteral(".html");
    if (!DownloadUrlToFile(PublishedPageUrl(config, unixName, fileName), path, config.Timeouts))
        return SaveTextFile(QString(), path);
    QString page;
    if (const Result read = LoadTextFile(path, page); !read)
        return read;
    return SaveTextFile(StripServiceTemplateAddresses(page, config), path);
}

// Moves the fetched pages into WorkDir, replacing the files of those names.
Result movePagesIn(const SiteState& site, const QString& fetched, const QString& workDir,
                   FileBackup& backup) {
    QStringList names;
    for (const QString& fileName : site.PageSelector)
        names << fileName + QStringLiteral(".html");
    QStringList targets;
    for (const QString& name : names)
        targets << workDir + name;
    if (const Result remembered = backup.remember(targets); !remembered)
        return remembered;
    for (const QString& name : names) {
        QFile::remove(workDir + name);
        if (!QFile::rename(fetched + name, workDir + name))
            return Result::failure(
                QStringLiteral("The file %1 could not be written.").arg(workDir + name));
    }
    return Result::success();
}

ServiceOutcome notRestored(const Result& failure) {
    return ServiceOutcome::error(
        QStringLiteral("The site could not be brought back from the service. ") + failure.message);
}

} // namespace

QString LoginRefusedMessage() {
    return QStringLiteral("The login details you entered are incorrect. Please try again.");
}
QString LoginNetworkMessage() {
    return QStringLiteral("There was a problem logging in. Please check your internet connection.");
}
QString EnterEmailMessage() {
    return QStringLiteral("Please Enter Your Email Address.");
}
QString EnterPasswordMessage() {
    return QStringLiteral("You must enter a password.");
}

QString StripServiceTemplateAddresses(QString page, const ServiceConfig& config) {
    for (int n = 0; n <= HighestServiceTemplate; ++n)
        page.remove(ServiceTemplateUrl(config, n), Qt::CaseSensitive);
    return page;
}

ServiceOutcome LoginRun(SiteState& state, const Folders& folders, const ServiceConfig& config,
                        const QString& email, const QString& password) {
    bool reached = false;
    const QString replyText =
        FetchServiceReply(LoginUrl(config, email, password), folders, config.Timeouts, &reached);
    if (!reached)
        return ServiceOutcome::error(LoginNetworkMessage());
    if (replyText.size() < ShortestAccountReply)
        return ServiceOutcome::refused(LoginRefusedMessage());
    const AccountReply reply = ParseAccountReply(replyText);
    if (!acceptable(reply))
        return ServiceOutcome::refused(LoginRefusedMessage());

    const QString workDir = folders.WorkDir();
    if (!QDir().mkpath(workDir))
        return notRestored(Result::failure(
            QStringLiteral("The working folder %1 could not be created.").arg(workDir)));

    // Everything lands beside the site first; the open site's files and the store change only
    // once every page is in hand.
    SiteState next = state;
    ApplyAccountReply(reply, next.Account);
    ClearPageSelector(next);
    FolderSwap fetched(workDir);
    if (const Result made = fetched.prepare(false); !made)
        return notRestored(made);
    for (const TSitePage& record : reply.Pages) {
        int slot = 0;
        if (const Result appended = AppendPage(next, record.FileName, &slot); !appended)
            return notRestored(appended);
        next.Pages[slot] = record;
        if (const Result got =
                fetchPage(config, next.Account.UnixName, record.FileName, fetched.staging());
            !got)
            return notRestored(got);
    }
    next.LastPageIndex = next.pageCount() - 1;

    FileBackup backup;
    Result done = movePagesIn(next, fetched.staging(), workDir, backup);
    if (done)
        done = SaveAccountAndPages(next, folders);
    if (!done) {
        backup.restore();
        return notRestored(done);
    }
    state = std::move(next);
    return {true, ServiceOutcome::Message::None, {}, ServiceOutcome::Next::PageList};
}

ServiceOutcome PasswordMailRun(const Folders& folders, const ServiceConfig& config,
                               const QString& email) {
    if (FetchServiceReply(EmailPasswordUrl(config, email), folders, config.Timeouts) ==
        QLatin1String("done"))
        return ServiceOutcome::information(QStringLiteral("Your password has been sent to ") +
                                           email + QLatin1Char('.'));
    return ServiceOutcome::error(QStringLiteral("There was a problem sending your password. "
                                                "Please check your internet connection."));
}
