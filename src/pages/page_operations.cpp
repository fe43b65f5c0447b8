#include "pages/page_operations.h"

#include "generator/edit_copies.h"
#include "generator/file_backup.h"
#include "generator/kept_changes.h"
#include "generator/link_rewriting.h"
#include "generator/menus.h"
#include "generator/regions.h"
#include "generator/result_chain.h"
#include "generator/template_library.h"
#include "generator/unrestored_page.h"
#include "library/site_operation.h"
#include "site/page_table.h"
#include "site/settings_store.h"
#include "site/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace pages {

namespace {

// Region numbers looked at when an editing copy's regions are carried over.
constexpr int MaxRegionNumber = 64;

int openPageIndex(const site::SiteState& state) {
    return site::FindPage(state, state.CurrentPageFileName);
}

site::Result noOpenPage() {
    return site::Result::failure(QStringLiteral("No page is open in the editor."));
}

site::Result missingEditingCopy(const site::Folders& folders) {
    return site::Result::failure(
        QStringLiteral("The page in the editor cannot be used: its editing copy %1 is missing.")
            .arg(generator::EditingCopyPath(folders)));
}

// The editing copy's text; a copy that is missing or cannot be read is reported, so nothing is
// written from it.
site::Result readEditingCopy(const site::Folders& folders, QString& text) {
    const QString copy = generator::EditingCopyPath(folders);
    if (!QFileInfo::exists(copy))
        return missingEditingCopy(folders);
    return site::LoadTextFile(copy, text);
}

// Writes a new page's file and its preview copy; a failure puts both back as they were.
site::Result writeNewPageFiles(const site::Folders& folders, const QString& name,
                               const QString& text) {
    generator::FileBackup backup;
    const QString files[] = {generator::PreviewFilePath(folders, name),
                             generator::PageFilePath(folders, name)};
    for (const QString& file : files) {
        if (const site::Result remembered = backup.remember(file); !remembered) {
            backup.restore();
            return remembered;
        }
        if (const site::Result written = site::SaveTextFile(text, file); !written) {
            backup.restore();
            return written;
        }
    }
    return site::Result::success();
}

// Appends the page, selects it and gives it a fresh record with New Page's flags.
site::TSitePage& appendNewPage(site::SiteState& state, const PageNameFields& fields) {
    int slot = 0;
    (void)site::AppendPage(state, fields.FileName, &slot); // the callers have checked for room
    site::SelectPage(state, slot);
    site::TSitePage& page = state.Pages[slot];
    page = site::TSitePage{};
    page.FileName = fields.FileName;
    page.Label_ = fields.Label;
    page.ShowInMenu = true;
    page.Changed = true;
    return page;
}

void setHead(site::TSitePage& page, const generator::TPageHead& head) {
    page.WindowTitle = head.WindowTitle;
    page.Description = head.Description;
    page.Keywords = head.Keywords;
}

site::Result checkRoom(const site::SiteState& state) {
    if (state.pageCount() >= site::PageCapacity)
        return site::Result::failure(site::PageCapacityMessage());
    return site::Result::success();
}

// Moves a page's file to a new name, replacing a file of that name that no page uses.
bool moveFile(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from))
        return true;
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

// The editor shows the open page's new menus, and a later save cannot write the old ones back.
// Unsaved edits are kept: they live in the copy's regions, which are carried over; its head is
// in the page file already (Page Properties writes both).
site::Result RefreshEditingCopy(const site::SiteState& state, const site::Folders& folders) {
    const QString file = generator::PageFilePath(folders, state.CurrentPageFileName);
    const QString copyPath = generator::EditingCopyPath(folders);
    if (openPageIndex(state) < 0 || !QFileInfo::exists(file))
        return site::Result::success();
    QString page;
    if (const site::Result read = site::LoadTextFile(file, page); !read)
        return read;
    QString fresh = generator::MakeLinksInert(page);
    if (state.PageModified) {
        QString copy;
        if (!QFileInfo::exists(copyPath) || !site::LoadTextFile(copyPath, copy))
            return site::Result::success(); // nothing to carry over; the copy stays as it is
        for (int n = 1; n <= MaxRegionNumber; ++n)
            if (generator::RegionContentBounds(copy, n).found)
                fresh = generator::SetRegionHtml(fresh, n, generator::GetRegionHtml(copy, n));
    }
    return site::SaveTextFile(fresh, copyPath);
}

// The regeneration marks every page changed; saving after it keeps those marks in the store,
// so a publish after a restart still uploads the pages whose menus changed.
site::Result RegenerateMenusAndSavePages(site::SiteState& state, const site::Folders& folders,
                                         const generator::MenuProgress& progress) {
    const site::Result regenerated = generator::RegenerateMenus(state, folders, nullptr, progress);
    const site::Result saved = site::SavePages(state, folders);
    return generator::FirstFailure(generator::FirstFailure(saved, regenerated),
                                   RefreshEditingCopy(state, folders));
}

site::Result CheckNewPageFields(const site::SiteState& state, PageNameFields& fields) {
    if (const site::Result checked = CheckPageNameFields(state, fields); !checked)
        return checked;
    return checkRoom(state);
}

site::Result CheckRenamePageFields(const site::SiteState& state, PageNameFields& fields) {
    const int d = openPageIndex(state);
    if (d < 0)
        return noOpenPage();
    if (state.Pages[d].IsHomePage)
        fields.FileName = state.Pages[d].FileName; // its file-name field cannot be edited
    return CheckPageNameFields(state, fields, d);
}

site::Result NewPage(site::SiteState& state, const site::Folders& folders, PageNameFields& fields,
                     const generator::MenuProgress& progress) {
    if (const site::Result checked = CheckNewPageFields(state, fields); !checked)
        return checked;
    QString templateFolder;
    if (const site::Result found =
            generator::FindSelectedTemplateFolder(state, folders, &templateFolder);
        !found)
        return found;
    QString text;
    if (const site::Result read =
            site::LoadTextFile(templateFolder + QStringLiteral("index.html"), text);
        !read)
        return read;
    library::SiteOperation op(&state, folders, QStringLiteral("New Page ") + fields.FileName);
    if (!op.begun())
        return op.begun();
    if (const site::Result written = writeNewPageFiles(folders, fields.FileName, text); !written)
        return op.finish(written);

    setHead(appendNewPage(state, fields), generator::ReadPageHead(text));
    const site::Result opened = generator::LoadPageForEditing(state, folders, fields.FileName);
    return op.finish(
        generator::FirstFailure(opened, RegenerateMenusAndSavePages(state, folders, progress)));
}

site::Result SavePageAs(site::SiteState& state, const site::Folders& folders,
                        PageNameFields& fields, const generator::MenuProgress& progress) {
    const int source = openPageIndex(state);
    if (source < 0)
        return noOpenPage();
    if (const site::Result checked = CheckNewPageFields(state, fields); !checked)
        return checked;
    QString edited;
    if (const site::Result read = readEditingCopy(folders, edited); !read)
        return read;
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design)
        return design;
    // A new page has no published version to keep.
    const QString text = generator::WithoutUnrestoredMark(generator::MakeLinksReal(edited));
    library::SiteOperation op(&state, folders, QStringLiteral("Save Page As ") + fields.FileName);
    if (!op.begun())
        return op.begun();
    if (const site::Result written = writeNewPageFiles(folders, fields.FileName, text); !written)
        return op.finish(written);

    const site::TSitePage& original = state.Pages[source];
    const generator::TPageHead head{original.WindowTitle, original.Description, original.Keywords};
    setHead(appendNewPage(state, fields), head);
    generator::MarkPageModified(state, folders);
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}

site::Result RenamePage(site::SiteState& state, const site::Folders& folders,
                        PageNameFields& fields, const generator::MenuProgress& progress) {
    if (const site::Result checked = CheckRenamePageFields(state, fields); !checked)
        return checked;
    const int d = openPageIndex(state);
    site::TSitePage& page = state.Pages[d];

    // The menus are rebuilt from the design: without it nothing is begun.
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design)
        return design;
    const QString oldName = state.PageSelector.at(d);
    const QString newName = fields.FileName;
    library::SiteOperation op(&state, folders, QStringLiteral("Rename Page ") + oldName);
    if (!op.begun())
        return op.begun();
    if (newName != oldName) {
        // The preview copy is made afresh by the next preview; only the page file matters.
        moveFile(generator::PreviewFilePath(folders, oldName),
                 generator::PreviewFilePath(folders, newName));
        if (!moveFile(generator::PageFilePath(folders, oldName),
                      generator::PageFilePath(folders, newName)))
            return op.finish(site::Result::failure(
                QStringLiteral("The page \"%1\" could not be renamed: its file could not be moved "
                               "to %2.")
                    .arg(oldName, generator::PageFilePath(folders, newName))));
    }
    page.FileName = newName;
    state.PageSelector[d] = newName;
    site::SelectPage(state, d);
    page.Label_ = fields.Label;
    page.Changed = true;
    // Unsaved changes kept against a crash now belong to the page's new name.
    if (state.PageModified)
        generator::MarkPageModified(state, folders);
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}

site::Result DeletePage(site::SiteState& state, const site::Folders& folders,
                        const generator::MenuProgress& progress) {
    const int d = openPageIndex(state);
    if (d < 0)
        return noOpenPage();
    if (state.Pages[d].IsHomePage)
        return site::Result::failure(QStringLiteral("The home page cannot be deleted."));
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const site::Result design = generator::CheckSiteDesign(state, folders); !design)
        return design;
    const QString name = state.PageSelector.at(d);
    // A deleted page can be brought back from the version kept before.
    library::SiteOperation op(&state, folders, QStringLiteral("Delete Page ") + name,
                              library::KeepVersion::Yes);
    if (!op.begun())
        return op.begun();
    site::SelectPage(state, d);
    site::DeleteCurrentPage(state);
    QFile::remove(generator::PreviewFilePath(folders, name));
    QFile::remove(generator::PageFilePath(folders, name));
    const site::Result opened =
        generator::LoadPageForEditing(state, folders, state.CurrentPageFileName);
    return op.finish(
        generator::FirstFailure(opened, RegenerateMenusAndSavePages(state, folders, progress)));
}

generator::TPageHead OpenPageHead(const site::SiteState& state, const site::Folders& folders) {
    return generator::ReadPageHead(
        site::LoadTextFile(generator::PageFilePath(folders, state.CurrentPageFileName)));
}

site::Result SetPageProperties(site::SiteState& state, const site::Folders& folders,
                               const generator::TPageHead& head) {
    const int index = openPageIndex(state);
    if (index < 0)
        return noOpenPage();
    QString edited;
    if (const site::Result read = readEditingCopy(folders, edited); !read)
        return read;
    library::SiteOperation op(&state, folders, QStringLiteral("Page Properties"));
    if (!op.begun())
        return op.begun();
    site::TSitePage& page = state.Pages[index];
    setHead(page, head);
    page.Changed = true;
    const QString text = generator::WritePageHead(edited, page);
    site::Result result =
        site::SaveTextFile(text, generator::EditingCopyPath(folders), site::WriteSync::Deferred);
    result = generator::FirstFailure(
        result, site::SaveTextFile(generator::MakeLinksReal(text),
                                   generator::PageFilePath(folders, page.FileName),
                                   site::WriteSync::Deferred));
    generator::MarkPageModified(state, folders);
    return op.finish(generator::FirstFailure(result, site::SavePages(state, folders)));
}

} // namespace pages
