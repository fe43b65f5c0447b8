/*
 * Signs an account in to the hosting service and rebuilds its hosted site as a new local site, and
 * asks the service to mail a forgotten password. LoginRun asks the service, checks the reply's
 * page list, and builds a fresh SiteState beside the open one. It then fetches the hosted files
 * into the staging folder of a FolderSwap on WorkDir and writes the pages the service could not
 * send from the design. Only then does it hand the new site to CreateSiteInLibrary, whose callback
 * moves the files in, copies the design, redoes menus and saves. state is only read until that
 * library call, so every earlier failure returns with it unchanged. PasswordMailRun is a single
 * request.
 */
#include "service/login.h"

#include "generator/menus.h"
#include "generator/template_library.h"
#include "library/site_library.h"
#include "service/account_reply.h"
#include "service/service_refusal.h"
#include "service/service_request.h"
#include "service/service_urls.h"
#include "service/site_address.h"
#include "service/site_restore.h"
#include "site/folder_swap.h"
#include "site/folder_utils.h"
#include "site/name_cleaning.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace service {

namespace {

// A reply text shorter than nine characters is never parsed; it is read as a refusal.
constexpr int ShortestAccountReply = 9;
// Refuses more pages than PageCapacity, or any page name IsAcceptableReplyPageName rejects; a
// reply with no pages passes.
bool acceptable(const AccountReply& reply) {
    if (reply.Pages.size() > site::PageCapacity)
        return false;
    return std::all_of(reply.Pages.cbegin(), reply.Pages.cend(), [](const site::TSitePage& page) {
        return IsAcceptableReplyPageName(page.FileName);
    });
}

// Moves the fetched files into the new site's empty WorkDir.
site::Result moveFilesIn(const QStringList& names, const QString& fetched, const QString& workDir) {
    for (const QString& name : names) {
        // QFile::rename does not replace an existing file, so the old copy is removed first. The
        // loop stops at the first failure, and files already moved stay in WorkDir.
        QFile::remove(workDir + name);
        if (!QFile::rename(fetched + name, workDir + name))
            return site::Result::failure(
                QStringLiteral("The file %1 could not be written.").arg(workDir + name));
    }
    return site::Result::success();
}

// The design the site is shown with: the files of the chosen template and the default picture.
// The pages refer to them as the working copy of any site does.
site::Result copyDesign(const site::SiteState& site, const site::Folders& folders) {
    QString templateFolder;
    if (const site::Result found =
            generator::FindSelectedTemplateFolder(site, folders, &templateFolder);
        !found)
        return found;
    const QString picture = folders.appDataDir + QStringLiteral("img.jpg");
    // The template's "bin" folder goes into both WorkDir and PreviewDir; img.jpg is copied only
    // when it exists in appDataDir, and its absence is no error.
    for (const QString& place : {folders.WorkDir(), folders.PreviewDir()}) {
        site::Result done =
            site::CopyFolder(templateFolder + QStringLiteral("bin"), place + QStringLiteral("bin"));
        if (done && QFileInfo::exists(picture))
            done = site::CopyFileAtomically(picture, place + QStringLiteral("img.jpg"),
                                            site::WriteSync::Deferred);
        if (!done)
            return done;
    }
    return site::Result::success();
}

ServiceOutcome notRestored(const site::Result& failure) {
    return ServiceOutcome::error(
        QStringLiteral("The site could not be brought back from the service. ") + failure.message);
}

} // namespace

bool IsAcceptableReplyPageName(const QString& fileName) {
    const bool control = std::any_of(fileName.cbegin(), fileName.cend(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    // The name is trimmed before cleaning and compared with the untrimmed name, so a name with
    // leading or trailing spaces is refused as well.
    return !fileName.isEmpty() && site::SanitiseSiteName(fileName.trimmed()) == fileName &&
           !control;
}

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

ServiceOutcome LoginRun(site::SiteState& state, const site::Folders& folders,
                        const ServiceConfig& config, const QString& email,
                        const QString& password) {
    const ServiceReply answer = AskService(LoginRequest(email, password), config, folders);
    if (!answer.reached)
        return ServiceOutcome::error(LoginNetworkMessage());
    // The service's own reason, when it gave one, is shown in place of the generic wrong-login
    // text.
    if (answer.text.size() < ShortestAccountReply) {
        const QString refused = ServiceRefusalMessage(answer, QString());
        return ServiceOutcome::refused(refused.isEmpty() ? LoginRefusedMessage() : refused);
    }
    const AccountReply reply = ParseAccountReply(answer.text);
    if (!acceptable(reply))
        return ServiceOutcome::refused(LoginRefusedMessage());

    const QString workDir = folders.WorkDir();
    if (!QDir().mkpath(workDir))
        return notRestored(site::Result::failure(
            QStringLiteral("The working folder %1 could not be created.").arg(workDir)));

    // Everything lands beside the site first; the open site is put into the library only once
    // every page is in hand, and the site logged in to is a new site of the library.
    site::SiteState next;
    // Only the account and the design choices carry over from the open site; the page list starts
    // empty and is filled from the reply.
    next.Account = state.Account;
    next.SelectedTemplateIndex = state.SelectedTemplateIndex;
    next.MissingTemplateFolder = state.MissingTemplateFolder;
    next.SiteLanguage = state.SiteLanguage;
    ApplyAccountReply(reply, next.Account);
    // The address is this account's: saving the account or publishing never asks for a new one.
    next.Account.UnixCreated = true;
    for (const site::TSitePage& record : reply.Pages) {
        int slot = 0;
        if (const site::Result appended = site::AppendPage(next, record.FileName, &slot); !appended)
            return notRestored(appended);
        // The whole reply record replaces what AppendPage put in the slot; AppendPage only
        // supplies the slot and the file name's entry.
        next.Pages[slot] = record;
        // A page brought back is its published version: nothing to send until it is edited.
        next.Pages[slot].Changed = false;
    }
    // With no pages this is -1.
    next.LastPageIndex = next.pageCount() - 1;

    site::FolderSwap fetched(workDir);
    if (const site::Result made = fetched.prepare(false); !made)
        return notRestored(made);
    RestoredSite restored;
    if (const site::Result got =
            FetchHostedSite(next, config, OwnerProof(next.Account), fetched.staging(), restored);
        !got)
        return notRestored(got);
    // The design the pages were published with, when this installation has it.
    const int galleryIndex = site::TemplateFolderNumbers(folders).indexOf(restored.templateNumber);
    if (galleryIndex >= 0)
        next.SelectedTemplateIndex = galleryIndex;
    if (const site::Result written =
            WriteUnrestoredPages(next, folders, fetched.staging(), restored);
        !written)
        return notRestored(written);

    const site::Result done = library::CreateSiteInLibrary(
        state, folders, next.Account.UnixName, QStringLiteral("Log In ") + email,
        [&](site::SiteState& site) {
            // The new site is replaced wholesale by next; nothing CreateSiteInLibrary set in it
            // beforehand survives.
            site = next;
            // PreviewDir is made first because copyDesign writes into it as well as into WorkDir.
            site::Result made =
                QDir().mkpath(folders.PreviewDir())
                    ? moveFilesIn(restored.files, fetched.staging(), workDir)
                    : site::Result::failure(QStringLiteral("The folder %1 could not be made.")
                                                .arg(folders.PreviewDir()));
            if (made)
                made = copyDesign(site, folders);
            if (made && !restored.pagesNotRestored.isEmpty()) {
                // The menus of the pages made from the design; a failure leaves them the
                // design's own.
                QList<int> madeFromDesign;
                for (const QString& page : restored.pagesNotRestored)
                    madeFromDesign << int(site.PageSelector.indexOf(page));
                (void)generator::RegenerateMenusOf(site, folders, madeFromDesign);
            }
            // The account and pages are saved last, and only when every earlier step of the
            // callback succeeded.
            if (made)
                made = site::SaveAccountAndPages(site, folders);
            return made;
        });
    if (!done)
        return notRestored(done);
    const QString missing = NotRestoredMessage(restored);
    // Missing pages still count as a successful login: the outcome is information, and the page
    // list opens.
    if (!missing.isEmpty())
        return ServiceOutcome::information(missing, ServiceOutcome::Next::PageList);
    return {true, ServiceOutcome::Message::None, {}, ServiceOutcome::Next::PageList};
}

ServiceOutcome PasswordMailRun(const site::Folders& folders, const ServiceConfig& config,
                               const QString& email) {
    const ServiceReply reply = AskService(EmailPasswordRequest(email), config, folders);
    // Only the exact reply "done" counts as sent; an unreached service or any other text goes to
    // the failure message.
    if (reply.text == QLatin1String("done"))
        return ServiceOutcome::information(QStringLiteral("Your password has been sent to ") +
                                           email + QLatin1Char('.'));
    return ServiceOutcome::error(
        ServiceFailureMessage(reply, QString(),
                              QStringLiteral("There was a problem sending your "
                                             "password. Please check your "
                                             "internet connection.")));
}

} // namespace service
