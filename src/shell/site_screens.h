#pragma once

#include "ui/shell.h"

// Puts the site's screens on the window: the start panel and what it starts, the template
// gallery with its Next, Back and Save, the editor's edit view, the page list with the page
// dialogs, which the editor's "This Page" menu opens too, the account screen and the
// publishing screen with its published-site panel.
void InstallSiteScreens(Shell& shell);
