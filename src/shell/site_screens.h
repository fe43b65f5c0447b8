#pragma once

#include "ui/shell.h"

// Puts the site's screens on the window: the start panel and what it starts, the template
// gallery with its Next, Back and Save, the editor's edit view, and the page list with the
// page dialogs, which the editor's "This Page" menu opens too.
void InstallSiteScreens(Shell& shell);
