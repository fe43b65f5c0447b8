#pragma once

#include "cli/cli_command.h"
#include "generator/menus.h"
#include "pages/page_name_fields.h"

using PageNameOperation = site::Result (*)(site::SiteState&, const site::Folders&,
                                           pages::PageNameFields&, const generator::MenuProgress&);

// SRC FILE LABEL: page SRC is opened, then the dialog's OK runs with FILE and LABEL typed.
int RunPageNameDialog(CliContext& c, const QString& usage, PageNameOperation operation);
