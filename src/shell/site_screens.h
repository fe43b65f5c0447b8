#pragma once

#include "ui/shell.h"

// Puts the site's screens on the window: the start panel and what it starts, the template
// gallery with its Next, Back and Save, and the editor's edit view.
void InstallSiteScreens(Shell& shell);
