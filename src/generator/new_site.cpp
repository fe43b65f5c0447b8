/*
 * Creates a new site with four default pages from the selected template, after the open site is
 * put into the library. CreateNewSite checks the name and the gallery entry, then gives the
 * library a callback that resets the account, picks a language and runs CreateSiteRun.
 * CreateSiteRun works on a copy of the state: it backs up the files it may replace, writes the
 * pages, stages the template assets and loads the home page, then hands the outcome to
 * FinishSiteChange.
 */
#include "generator/new_site.h"

#include "editor/site_language.h"
#include "editor/spell_dictionary.h"
#include "generator/edit_copies.h"
#include "generator/file_backup.h"
#include "generator/new_site_name.h"
#include "generator/page_head.h"
#include "generator/template_assets.h"
#include "generator/template_library.h"
#include "library/site_library.h"
#include "site/folder_utils.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

namespace generator {

namespace {

const QString DefaultWindowTitle = QStringLiteral("Window Title");

struct DefaultPage {
    const char* label;
    const char* fileName;
};
// Order matters: the first entry becomes the home page and is selected, and the file names also
// name the template's sample pages.
constexpr std::array<DefaultPage, 4> DefaultPages = {{{"Home", "index"},
                                                      {"About Us", "about-us"},
                                                      {"Picture Gallery", "picture-gallery"},
                                                      {"Contact Us", "contact-us"}}};

// An installation without the default picture leaves the target as it is: the pages still
// show, only without that picture.
site::Result replaceFile(const QString& source, const QString& target) {
    if (!QFileInfo::exists(source))
        return site::Result::success();
    return site::CopyFileAtomically(source, target, site::WriteSync::Deferred);
}

site::Result makeWorkingFolders(const site::Folders& folders) {
    for (const QString& folder : {folders.WorkDir(), folders.PreviewDir()})
        if (!QDir().mkpath(folder))
            return site::Result::failure(
                QStringLiteral("The folder %1 could not be made.").arg(folder));
    return site::Result::success();
}

// The sample page of a default page, or the template's "index.html" when the template has
// none of that name.
QString samplePage(const QString& templateFolder, const QString& fileName) {
    // For fileName "about-us" this tries templateFolder + "about-us.html", so templateFolder must
    // end in a separator, since the two are joined as they are.
    const QString sample = templateFolder + fileName + QStringLiteral(".html");
    if (QFileInfo::exists(sample))
        return sample;
    return templateFolder + QStringLiteral("index.html");
}

// Puts a fixed sentence in front of the failure's message; CreateNewSite tests for this prefix so
// that it is not added twice.
site::Result notCreated(const site::Result& failure) {
    return site::Result::failure(QStringLiteral("The new site could not be created. ") +
                                 failure.message);
}

// Every file a creation may replace, so a failure can put it back.
QStringList siteFiles(const site::Folders& folders) {
    // The list must cover every file that page writing and the editing-copy load can overwrite,
    // since the backup holds only these.
    QStringList files = {folders.WorkDir() + QStringLiteral("img.jpg"),
                         folders.PreviewDir() + QStringLiteral("img.jpg"),
                         EditingCopyPath(folders)};
    for (const DefaultPage& d : DefaultPages)
        files << PageFilePath(folders, QLatin1String(d.fileName))
              << PreviewFilePath(folders, QLatin1String(d.fileName));
    return files;
}

// The four default pages' records and files.
site::Result writeDefaultPages(site::SiteState& next, const site::Folders& folders,
                               const QString& templateFolder) {
    // The page list is rebuilt from nothing: the selector is cleared and LastPageIndex reset
    // before the four pages are appended.
    site::ClearPageSelector(next);
    next.LastPageIndex = -1;
    for (const DefaultPage& d : DefaultPages)
        if (const site::Result added = AddTemplatePage(
                next, folders, templateFolder, QLatin1String(d.label), QLatin1String(d.fileName));
            !added)
            return added;
    site::SelectPage(next, 0);

    for (int i = 0; i < next.pageCount(); ++i) {
        site::TSitePage& page = next.Pages[i];
        page.ShowInMenu = true;
        page.WindowTitle = DefaultWindowTitle;
        QString text;
        // Each page file is the template's sample of that name, or its index page, with the window
        // title written in; the first failed read or write stops the creation.
        site::Result written = site::LoadTextFile(samplePage(templateFolder, page.FileName), text);
        if (written)
            written =
                site::SaveTextFile(WritePageTitle(text, page.WindowTitle),
                                   PageFilePath(folders, page.FileName), site::WriteSync::Deferred);
        if (!written)
            return written;
        if (i == 0)
            page.IsHomePage = true;
    }
    const QString picture = folders.appDataDir + QStringLiteral("img.jpg");
    for (const QString& target : {folders.WorkDir() + QStringLiteral("img.jpg"),
                                  folders.PreviewDir() + QStringLiteral("img.jpg")})
        if (const site::Result copied = replaceFile(picture, target); !copied)
            return copied;
    QFile::remove(folders.WorkDir() + QStringLiteral("editor_.html"));
    return site::Result::success();
}

} // namespace

site::Result AddTemplatePage(site::SiteState& state, const site::Folders& folders,
                             const QString& templateFolder, const QString& label,
                             const QString& fileName) {
    // AppendPage reports the slot of the new record, which is reset to a fresh TSitePage before
    // Changed, the label and the file name are set.
    int slot = 0;
    if (const site::Result appended = site::AppendPage(state, fileName, &slot); !appended)
        return appended;
    state.LastPageIndex = slot;
    site::TSitePage& page = state.Pages[slot];
    page = site::TSitePage{};
    page.Changed = true;
    page.Label_ = label;
    page.FileName = fileName;
    const QString preview = PreviewFilePath(folders, fileName);
    // An existing preview file is kept; otherwise the template's index page is copied as the
    // preview.
    if (QFileInfo::exists(preview))
        return site::Result::success();
    return site::CopyFileAtomically(templateFolder + QStringLiteral("index.html"), preview,
                                    site::WriteSync::Deferred);
}

site::Result CreateSiteRun(site::SiteState& state, const site::Folders& folders) {
    // Work on a copy: the site in memory changes only when everything has succeeded.
    site::SiteState next = state;
    QString templateFolder;
    if (const site::Result found = FindSelectedTemplateFolder(next, folders, &templateFolder);
        !found)
        return notCreated(found);
    if (const site::Result made = makeWorkingFolders(folders); !made)
        return notCreated(made);

    FileBackup backup;
    // The backup is taken after the folders exist and before any page is written, so it holds the
    // content from before this run.
    if (const site::Result remembered = backup.remember(siteFiles(folders)); !remembered)
        return notCreated(remembered);
    TemplateAssets assets(folders);
    // Each step runs only when the one before succeeded; FinishSiteChange receives the first
    // failure, or success, with the staged assets and the backup.
    site::Result done = writeDefaultPages(next, folders, templateFolder);
    if (done)
        done = assets.stage(templateFolder);
    if (done)
        done = LoadPageForEditing(next, folders, QStringLiteral("index"));
    if (const site::Result finished = FinishSiteChange(done, next, folders, assets, backup);
        !finished)
        return notCreated(finished);
    // state is replaced only after FinishSiteChange succeeds; on any failure it stays as it was.
    state = std::move(next);
    return site::Result::success();
}

site::Result CreateNewSite(site::SiteState& state, const site::Folders& folders,
                           const QString& typedName, int galleryIndex) {
    if (const site::Result checked = CheckNewSiteName(typedName); !checked)
        return checked;
    // The design is checked before the open site is put away.
    site::SiteState chosen = state;
    // Selecting on a copy checks the gallery index without changing state; the selection is made
    // again on the library's new state inside the callback.
    if (const site::Result selected = SelectGalleryEntry(chosen, folders, galleryIndex); !selected)
        return selected;
    // The open site goes into the library whole, with a version of it kept: a new site never
    // takes its place.
    const site::Result created = library::CreateSiteInLibrary(
        state, folders, typedName.trimmed(), QStringLiteral("New Site ") + typedName.trimmed(),
        [&](site::SiteState& next) {
            ResetAccountForNewSite(next.Account, typedName);
            // Chosen once, here: the site keeps its language when the system's changes.
            next.SiteLanguage = editor::DefaultSiteLanguage(
                editor::AvailableLanguages(editor::DictionaryFolders()));
            site::Result done = SelectGalleryEntry(next, folders, galleryIndex);
            if (done)
                done = CreateSiteRun(next, folders);
            return done;
        });
    // CreateSiteRun says so itself; the library's own steps do not.
    if (!created && !created.message.startsWith(notCreated(site::Result::failure({})).message))
        return notCreated(created);
    // A failure from CreateSiteRun already starts with the prefix, which is notCreated's text with
    // an empty message; any other failure gets the prefix added above.
    return created;
}

int NewSiteExtraWaitMs(qint64 elapsedMs) {
    // Example: 500 ms elapsed gives 2000 ms extra, while 2000 ms or more gives 0; the extra does
    // not shrink as the elapsed time grows.
    return elapsedMs < 2000 ? 2000 : 0;
}

} // namespace generator
