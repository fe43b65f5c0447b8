#include "service/login.h"

#include "generator/template_library.h"
#include "library/site_library.h"
#include "service/account_reply.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "site/folder_swap.h"
#include "site/folder_utils.h"
#include "site/name_cleaning.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Moves the fetched pages into the new site's empty WorkDir.
Result movePagesIn(const SiteState& site, const QString& fetched, const QString& workDir) {
    QStringList names;
    for (const QString& fileName : site.PageSelector)
        names << fileName + QStringLiteral(".html");
    for (const QString& name : names) {
        QFile::remove(workDir + name);
        if (!QFile::rename(fetched + name, workDir + name))
            return Result::failure(
                QStringLiteral("The file %1 could not be written.").arg(workDir + name));
    }
    return Result::success();
}

// The design the site is shown with: the files of the chosen template and the default picture.
// The pages refer to them as the working copy of any site does.
Result copyDesign(const SiteState& site, const Folders& folders) {
    QString templateFolder;
    if (const Result found = FindSelectedTemplateFolder(site, folders, &templateFolder); !found)
        return found;
    const QString picture = folders.appDataDir + QStringLiteral("img.jpg");
    for (const QString& place : {folders.WorkDir(), folders.PreviewDir()}) {
        Result done =
            CopyFolder(templateFolder + QStringLiteral("bin"), place + QStringLiteral("bin"));
        if (done && QFileInfo::exists(picture))
            done =
                CopyFileAtomically(picture, place + QStringLiteral("img.jpg"), WriteSync::Deferred);
        if (!done)
            return done;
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

    // Everything lands beside the site first; the open site is put into the library only once
    // every page is in hand, and the site logged in to is a new site of the library.
    SiteState next;
    next.Account = state.Account;
    next.SelectedTemplateIndex = state.SelectedTemplateIndex;
    next.SiteLanguage = state.SiteLanguage;
    ApplyAccountReply(reply, next.Account);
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

    const Result done = CreateSiteInLibrary(
        state, folders, next.Account.UnixName, QStringLiteral("Log In ") + email,
        [&](SiteState& site) {
            site = next;
            Result made = QDir().mkpath(folders.PreviewDir())
                              ? movePagesIn(site, fetched.staging(), workDir)
                              : Result::failure(QStringLiteral("The folder %1 could not be made.")
                                                    .arg(folders.PreviewDir()));
            if (made)
                made = copyDesign(site, folders);
            if (made)
                made = SaveAccountAndPages(site, folders);
            return made;
        });
    if (!done)
        return notRestored(done);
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
