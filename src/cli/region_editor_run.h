#pragma once

#include "cli/cli_command.h"

#include <functional>

class QTextDocument;

// Standard input as UTF-8 text.
QString ReadStandardInput();

// FILE N: page FILE is opened, region N opened in the region editor, edit applied to its
// document, OK in WYSIWYG mode, then the editor's Save.
int RunRegionEditor(CliContext& c, const QString& usage,
                    const std::function<void(QTextDocument&)>& edit);
