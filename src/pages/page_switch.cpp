/*
 * Keeps the page selector and the editor's open page in step when the user picks another page.
 * SwitchPage either opens the pick at once or, when the shown editor has unsaved changes, stores
 * it in SelectedPageIndex and sets PendingPageSwitch. AnswerSavePageQuestion or StayOnPage must
 * then follow. The first saves or forgets the changes and opens the pending pick; the second puts
 * the selector back on CurrentPageFileName.
 */
#include "pages/page_switch.h"

#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "site/page_table.h"

namespace pages {

namespace {

// Puts the selector back on the page the editor shows.
void keepEditorPage(site::SiteState& state) {
    state.SelectedPageIndex = site::FindPage(state, state.CurrentPageFileName);
}

site::Result openSelectedPage(site::SiteState& state, const site::Folders& folders) {
    const int picked = state.SelectedPageIndex;
    if (picked < 0 || picked >= state.pageCount())
        return site::Result::success();
    const site::Result opened =
        generator::LoadPageForEditing(state, folders, state.PageSelector.at(picked));
    // A failed load leaves the editor on its page, so the selector is moved back there.
    if (!opened)
        keepEditorPage(state);
    return opened;
}

} // namespace

bool AskToSaveChanges(const site::SiteState& state, bool editorShown) {
    return editorShown && state.PageModified;
}

site::Result SwitchPage(site::SiteState& state, const site::Folders& folders, int picked,
                        bool editorShown) {
    if (picked < 0 || picked >= state.pageCount())
        return site::Result::success();
    // The page already open stays as it is, with its changes and without a question.
    if (editorShown && picked == site::FindPage(state, state.CurrentPageFileName)) {
        keepEditorPage(state);
        return site::Result::success();
    }
    state.SelectedPageIndex = picked;
    if (AskToSaveChanges(state, editorShown)) {
        state.PendingPageSwitch = true;
        return site::Result::success();
    }
    return openSelectedPage(state, folders);
}

void StayOnPage(site::SiteState& state) {
    state.PendingPageSwitch = false;
    keepEditorPage(state);
}

site::Result AnswerSavePageQuestion(site::SiteState& state, const site::Folders& folders,
                                    bool save) {
    // The flag is read and cleared before the save, so a failed save leaves no pending switch
    // behind.
    const bool pending = state.PendingPageSwitch;
    state.PendingPageSwitch = false;
    if (save) {
        if (const site::Result saved = generator::SavePage(state, folders); !saved) {
            keepEditorPage(state);
            return saved;
        }
    } else {
        generator::ForgetKeptChanges(folders);
    }
    return pending ? openSelectedPage(state, folders) : site::Result::success();
}

} // namespace pages
