#pragma once

#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

namespace pages {

// The unsaved-changes bookkeeping of the editor: leaving a page with changes first asks
// whether to save them, and a page picked meanwhile is opened once the question is answered.

// True when the Save Page question must be shown before leaving the editor's page.
bool AskToSaveChanges(const site::SiteState& state, bool editorShown);

// The user picked row picked of the page selector. The page the shown editor has open stays
// as it is. With unsaved changes in the shown editor this only sets PendingPageSwitch (the
// window then shows the question); otherwise the page is opened.
site::Result SwitchPage(site::SiteState& state, const site::Folders& folders, int picked,
                        bool editorShown);

// The Save Page question closed without an answer: the editor stays on its page with its
// changes, and the selector goes back to that page.
void StayOnPage(site::SiteState& state);

// The Save Page question answered: save (OK) or not ("Don't Save", close). A pending switch is
// carried out afterwards; a save that fails keeps the editor, and the selector, on the page.
// Not saving also means the changes are not offered back after a crash.
site::Result AnswerSavePageQuestion(site::SiteState& state, const site::Folders& folders,
                                    bool save);

} // namespace pages
