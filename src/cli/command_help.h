#pragma once

#include "cli/cli_command.h"

#include <QList>
#include <QString>
#include <QStringList>

// What tavo tells a person about its commands: --help, help COMMAND, the manual page and the
// bash completion all come from the registered commands (words and usage line, written beside
// each command's code) and from this table of what each command does, so none of them can
// drift from what the dispatcher runs.

struct CommandSummary {
    const char* words; // as registered: "page new"
    const char* summary;
};

// Every command, in the order the manual lists them.
const QList<CommandSummary>& CommandSummaries();

// The summary of a command's words, or empty when the table lacks it.
QString SummaryOf(const QStringList& words);

// The options a usage line names ("--json", "--template"), in order, each once.
QStringList UsageOptions(const QString& usage);

// The program's version, "0.1".
QString TavoVersion();

// "usage: tavo [--service-config FILE] COMMAND [ARGUMENTS]", then every command.
QString HelpText(const QList<CliCommandEntry>& commands);
// One command's usage line and what it does.
QString CommandHelpText(const CliCommandEntry& command);
// The manual page tavo(1), in the man macros.
QString ManualPage(const QList<CliCommandEntry>& commands);
// A bash completion script for the commands, their words and options.
QString BashCompletion(const QList<CliCommandEntry>& commands);
