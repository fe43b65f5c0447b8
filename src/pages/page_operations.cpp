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

namespace {

// Region numbers looked at when an editing copy's regions are carried over.
constexpr int MaxRegionNumber = 64;

int openPageIndex(const SiteState& state) {
    return FindPage(state, state.CurrentPageFileName);
}

Result noOpenPage() {
    return Result::failure(QStringLiteral("No page is open in the editor."));
}

Result missingEditingCopy(const Folders& folders) {
    return Result::failure(
        QStringLiteral("The page in the editor cannot be used: its editing copy %1 is missing.")
            .arg(EditingCopyPath(folders)));
}

// The editing copy's text; a copy that is missing or cannot be read is reported, so nothing is
// written from it.
Result readEditingCopy(const Folders& folders, QString& text) {
    const QString copy = EditingCopyPath(folders);
    if (!QFileInfo::exists(copy))
        return missingEditingCopy(folders);
    return LoadTextFile(copy, text);
}

// Writes a new page's file and its preview copy; a failure puts both back as they were.
Result writeNewPageFiles(const Folders& folders, const QString& name, const QString& text) {
    FileBackup backup;
    const QString files[] = {PreviewFilePath(folders, name), PageFilePath(folders, name)};
    for (const QString& file : files) {
        if (const Result remembered = backup.remember(file); !remembered) {
            backup.restore();
            return remembered;
        }
        if (const Result written = SaveTextFile(text, file); !written) {
            backup.restore();
            return written;
        }
    }
    return Result::success();
}

// Appends the page, selects it and gives it a fresh record with New Page's flags.
TSitePage& appendNewPage(SiteState& state, const PageNameFields& fields) {
    int slot = 0;
    (void)AppendPage(state, fields.FileName, &slot); // the callers have checked for room
    SelectPage(state, slot);
    TSitePage& page = state.Pages[slot];
    page = TSitePage{};
    page.FileName = fields.FileName;
    page.Label_ = fields.Label;
    page.ShowInMenu = true;
    page.Changed = true;
    return page;
}

void setHead(TSitePage& page, const TPageHead& head) {
    page.WindowTitle = head.WindowTitle;
    page.Description = head.Description;
    page.Keywords = head.Keywords;
}

Result checkRoom(const SiteState& state) {
    if (state.pageCount() >= PageCapacity)
        return Result::failure(PageCapacityMessage());
    return Result::success();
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
Result RefreshEditingCopy(const SiteState& state, const Folders& folders) {
    const QString file = PageFilePath(folders, state.CurrentPageFileName);
    const QString copyPath = EditingCopyPath(folders);
    if (openPageIndex(state) < 0 || !QFileInfo::exists(file))
        return Result::success();
    QString page;
    if (const Result read = LoadTextFile(file, page); !read)
        return read;
    QString fresh = MakeLinksInert(page);
    if (state.PageModified) {
        QString copy;
        if (!QFileInfo::exists(copyPath) || !LoadTextFile(copyPath, copy))
            return Result::success(); // nothing to carry over; the copy stays as it is
        for (int n = 1; n <= MaxRegionNumber; ++n)
            if (RegionContentBounds(copy, n).found)
                fresh = SetRegionHtml(fresh, n, GetRegionHtml(copy, n));
    }
    return SaveTextFile(fresh, copyPath);
}

// The regeneration marks every page changed; saving after it keeps those marks in the store,
// so a publish after a restart still uploads the pages whose menus changed.
Result RegenerateMenusAndSavePages(SiteState& state, const Folders& folders,
                                   const MenuProgress& progress) {
    const Result regenerated = RegenerateMenus(state, folders, nullptr, progress);
    const Result saved = SavePages(state, folders);
    return FirstFailure(FirstFailure(saved, regenerated), RefreshEditingCopy(state, folders));
}

Result CheckNewPageFields(const SiteState& state, PageNameFields& fields) {
    if (const Result checked = CheckPageNameFields(state, fields); !checked)
        return checked;
    return checkRoom(state);
}

Result CheckRenamePageFields(const SiteState& state, PageNameFields& fields) {
    const int d = openPageIndex(state);
    if (d < 0)
        return noOpenPage();
    if (state.Pages[d].IsHomePage)
        fields.FileName = state.Pages[d].FileName; // its file-name field cannot be edited
    return CheckPageNameFields(state, fields, d);
}

Result NewPage(SiteState& state, const Folders& folders, PageNameFields& fields,
               const MenuProgress& progress) {
    if (const Result checked = CheckNewPageFields(state, fields); !checked)
        return checked;
    QString templateFolder;
    if (const Result found = FindSelectedTemplateFolder(state, folders, &templateFolder); !found)
        return found;
    QString text;
    if (const Result read = LoadTextFile(templateFolder + QStringLiteral("index.html"), text);
        !read)
        return read;
    SiteOperation op(&state, folders, QStringLiteral("New Page ") + fields.FileName);
    if (!op.begun())
        return op.begun();
    if (const Result written = writeNewPageFiles(folders, fields.FileName, text); !written)
        return op.finish(written);

    setHead(appendNewPage(state, fields), ReadPageHead(text));
    const Result opened = LoadPageForEditing(state, folders, fields.FileName);
    return op.finish(FirstFailure(opened, RegenerateMenusAndSavePages(state, folders, progress)));
}

Result SavePageAs(SiteState& state, const Folders& folders, PageNameFields& fields,
                  const MenuProgress& progress) {
    const int source = openPageIndex(state);
    if (source < 0)
        return noOpenPage();
    if (const Result checked = CheckNewPageFields(state, fields); !checked)
        return checked;
    QString edited;
    if (const Result read = readEditingCopy(folders, edited); !read)
        return read;
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const Result design = CheckSiteDesign(state, folders); !design)
        return design;
    // A new page has no published version to keep.
    const QString text = WithoutUnrestoredMark(MakeLinksReal(edited));
    SiteOperation op(&state, folders, QStringLiteral("Save Page As ") + fields.FileName);
    if (!op.begun())
        return op.begun();
    if (const Result written = writeNewPageFiles(folders, fields.FileName, text); !written)
        return op.finish(written);

    const TSitePage& original = state.Pages[source];
    const TPageHead head{original.WindowTitle, original.Description, original.Keywords};
    setHead(appendNewPage(state, fields), head);
    MarkPageModified(state, folders);
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}

Result RenamePage(SiteState& state, const Folders& folders, PageNameFields& fields,
                  const MenuProgress& progress) {
    if (const Result checked = CheckRenamePageFields(state, fields); !checked)
        return checked;
    const int d = openPageIndex(state);
    TSitePage& page = state.Pages[d];

    // The menus are rebuilt from the design: without it nothing is begun.
    if (const Result design = CheckSiteDesign(state, folders); !design)
        return design;
    const QString oldName = state.PageSelector.at(d);
    const QString newName = fields.FileName;
    SiteOperation op(&state, folders, QStringLiteral("Rename Page ") + oldName);
    if (!op.begun())
        return op.begun();
    if (newName != oldName) {
        // The preview copy is made afresh by the next preview; only the page file matters.
        moveFile(PreviewFilePath(folders, oldName), PreviewFilePath(folders, newName));
        if (!moveFile(PageFilePath(folders, oldName), PageFilePath(folders, newName)))
            return op.finish(Result::failure(
                QStringLiteral("The page \"%1\" could not be renamed: its file could not be moved "
                               "to %2.")
                    .arg(oldName, PageFilePath(folders, newName))));
    }
    page.FileName = newName;
    state.PageSelector[d] = newName;
    SelectPage(state, d);
    page.Label_ = fields.Label;
    page.Changed = true;
    // Unsaved changes kept against a crash now belong to the page's new name.
    if (state.PageModified)
        MarkPageModified(state, folders);
    return op.finish(RegenerateMenusAndSavePages(state, folders, progress));
}

Result DeletePage(SiteState& state, const Folders& folders, const MenuProgress& progress) {
    const int d = openPageIndex(state);
    if (d < 0)
        return noOpenPage();
    if (state.Pages[d].IsHomePage)
        return Result::failure(QStringLiteral("The home page cannot be deleted."));
    // The menus are rebuilt from the design: without it nothing is begun.
    if (const Result design = CheckSiteDesign(state, folders); !design)
        return design;
    const QString name = state.PageSelector.at(d);
    // A deleted page can be brought back from the version kept before.
    SiteOperation op(&state, folders, QStringLiteral("Delete Page ") + name, KeepVersion::Yes);
    if (!op.begun())
        return op.begun();
    SelectPage(state, d);
    DeleteCurrentPage(state);
    QFile::remove(PreviewFilePath(folders, name));
    QFile::remove(PageFilePath(folders, name));
    const Result opened = LoadPageForEditing(state, folders, state.CurrentPageFileName);
    return op.finish(FirstFailure(opened, RegenerateMenusAndSavePages(state, folders, progress)));
}

TPageHead OpenPageHead(const SiteState& state, const Folders& folders) {
    return ReadPageHead(LoadTextFile(PageFilePath(folders, state.CurrentPageFileName)));
}

Result SetPageProperties(SiteState& state, const Folders& folders, const TPageHead& head) {
    const int index = openPageIndex(state);
    if (index < 0)
        return noOpenPage();
    QString edited;
    if (const Result read = readEditingCopy(folders, edited); !read)
        return read;
    SiteOperation op(&state, folders, QStringLiteral("Page Properties"));
    if (!op.begun())
        return op.begun();
    TSitePage& page = state.Pages[index];
    setHead(page, head);
    page.Changed = true;
    const QString text = WritePageHead(edited, page);
    Result result = SaveTextFile(text, EditingCopyPath(folders), WriteSync::Deferred);
    result =
        FirstFailure(result, SaveTextFile(MakeLinksReal(text), PageFilePath(folders, page.FileName),
                                          WriteSync::Deferred));
    MarkPageModified(state, folders);
    return op.finish(FirstFailure(result, SavePages(state, folders)));
}
