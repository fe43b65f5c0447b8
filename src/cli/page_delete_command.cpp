// tavo page delete FILE: the page list's delete icon of FILE, confirmed.
#include "cli/cli_arguments.h"
#include "pages/page_list_operations.h"

namespace {

int runPageDelete(CliContext& c) {
    if (c.args.size() != 1)
        return c.usage(QStringLiteral("page delete FILE"));
    int status = CliContext::Done;
    const int k = PageIndexOrFail(c, c.args.at(0), &status);
    if (k < 0)
        return status;
    return Finish(c, pages::DeletePageInList(c.state, c.folders, k));
}

const CliCommand pageDelete("page delete", "page delete FILE", runPageDelete);

} // namespace
