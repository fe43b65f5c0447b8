// tavo region get FILE N: prints the content of region N of FILE's page file, exactly.
#include "cli/cli_arguments.h"
#include "generator/edit_copies.h"
#include "generator/regions.h"
#include "site/text_file.h"

namespace {

int runRegionGet(CliContext& c) {
    // There must be exactly two arguments; any other count, or an N that ParseCount rejects,
    // prints the usage text.
    const std::optional<int> n = c.args.size() == 2 ? ParseCount(c.args.at(1)) : std::nullopt;
    if (!n)
        return c.usage(QStringLiteral("region get FILE N"));
    int status = CliContext::Done;
    const QString fileName = c.args.at(0);
    // A negative index means FILE is no page of the site and the failure was already reported;
    // status carries the exit code set by the call.
    if (PageIndexOrFail(c, fileName, &status) < 0)
        return status;
    const QString text = site::LoadTextFile(generator::PageFilePath(c.folders, fileName));
    // The bounds are checked first, so a missing region gives an error instead of empty output.
    if (!generator::RegionContentBounds(text, *n).found)
        return c.fail(
            QStringLiteral("The page \"%1\" has no editable region %2.").arg(fileName).arg(*n));
    // No newline is added, so the output is exactly the region's content.
    c.out << generator::GetRegionHtml(text, *n);
    return CliContext::Done;
}

const CliCommand regionGet("region get", "region get FILE N", runRegionGet);

} // namespace
