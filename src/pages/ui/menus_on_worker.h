#pragma once

#include "generator/menus.h"
#include "site/folders.h"
#include "site/result.h"
#include "site/site_state.h"

#include <functional>

class QObject;
class Shell;

// The page operations that rewrite every page's menu (a drop, a show/hide tick, a new page, a
// rename...) take seconds on a large site. There they run on the worker, behind the busy card
// with a count of the pages, so the window keeps answering; a smaller site is rewritten at
// once, quicker than the card could be read.

// A site of more pages than this has its menus rewritten on the worker.
inline constexpr int WorkerMenuPages = 50;

bool MenusGoToWorker(const site::SiteState& state);

using MenuOperation = std::function<site::Result(
    site::SiteState& state, const site::Folders& folders, const generator::MenuProgress& progress)>;

// Runs operation on a copy of the site on the worker, behind the busy card ("Updating menus:
// 400 of 1001 pages"). Before the card, shown may change the site as the window shows it (the
// list in its new order), so the card's dimmed picture shows it as it will be. When it has ended
// the copy becomes the site (put back by the operation itself when it failed), the overlay goes and
// done gets the result on the GUI thread. context (of the GUI thread) carries the count to the
// card. False, with nothing started, while another work runs.
bool RunMenuOperationOnWorker(Shell& shell, QObject* context, MenuOperation operation,
                              std::function<void(const site::Result&)> done,
                              const std::function<void(site::SiteState&)>& shown = {});
