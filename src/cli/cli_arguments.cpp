/*
 * Helpers shared by tavo's commands: reading a count, refusing to run before a site exists,
 * finding or opening a page, and turning a site::Result into an exit status. Every refusal is
 * reported through the context's fail, which also gives the status the caller returns.
 */
#include "cli/cli_arguments.h"

#include "generator/edit_copies.h"
#include "site/page_table.h"
#include "site/text_utils.h"

std::optional<int> ParseCount(const QString& text) {
    // At most nine digits, so any accepted value fits in an int: 999999999 converts, while
    // "1234567890" is refused.
    if (!site::IsAllDigits(text) || text.size() > 9)
        return std::nullopt;
    return text.toInt();
}

bool SiteExists(const CliContext& c) {
    return c.state.pageCount() > 0;
}

int NoSiteYet(const CliContext& c) {
    return c.fail(QStringLiteral("There is no site yet: create one with tavo new-site."));
}

int PageIndexOrFail(const CliContext& c, const QString& fileName, int* status) {
    const int index = site::FindPage(c.state, fileName);
    // status is set only on failure; callers tell failure apart by the index being below 0.
    if (index < 0)
        *status = c.fail(QStringLiteral("There is no page \"%1\" in this site.").arg(fileName));
    return index;
}

int Finish(const CliContext& c, const site::Result& result) {
    return result ? CliContext::Done : c.fail(result.message);
}

bool OpenPageFirst(CliContext& c, const QString& fileName, int* status) {
    const site::Result opened = generator::LoadPageForEditing(c.state, c.folders, fileName);
    if (!opened)
        *status = c.fail(opened.message);
    return opened.ok;
}
