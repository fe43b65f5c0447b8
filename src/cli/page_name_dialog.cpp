/*
 * Shared body of the page commands that take SRC FILE LABEL: it needs exactly three arguments and
 * opens SRC before running the dialog operation.
 */
#include "cli/page_name_dialog.h"

#include "cli/cli_arguments.h"

int RunPageNameDialog(CliContext& c, const QString& usage, PageNameOperation operation) {
    if (c.args.size() != 3)
        return c.usage(usage);
    int status = CliContext::Done;
    if (!OpenPageFirst(c, c.args.at(0), &status))
        return status;
    pages::PageNameFields fields{c.args.at(1), c.args.at(2)};
    return Finish(c, operation(c.state, c.folders, fields, {}));
}
