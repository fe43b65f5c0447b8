// Region markers on any page text: finding, reading and replacing a region's content, and
// carrying the regions into another design.
#include "fuzz_input.h"

#include "generator/regions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int n = data[0] % 6; // regions 1 to 4, and numbers no page has
    const QStringList parts = FuzzParts(FuzzPageText(data + 1, size - 1), 3);
    const QString& page = parts[0];
    const QString& content = parts[1];

    const generator::RegionBounds bounds = generator::RegionContentBounds(page, n);
    if (bounds.found &&
        (bounds.first < 0 || bounds.first > bounds.last || bounds.last > page.size()))
        FuzzFailure("region bounds outside the page", page);
    const QString before = generator::GetRegionHtml(page, n);

    // The content put into a region is the content read back, whatever it holds.
    const QString written = generator::SetRegionHtml(page, n, content);
    if (!bounds.found) {
        if (written != page)
            FuzzFailure("a page without the region was changed", page);
    } else {
        if (generator::GetRegionHtml(written, n) != generator::NeutraliseRegionMarkers(content))
            FuzzFailure("the region does not read back what was written", content);
        // The text around the region is kept.
        if (written.left(bounds.first) != page.left(bounds.first) ||
            written.mid(written.size() - (page.size() - bounds.last)) != page.mid(bounds.last))
            FuzzFailure("text outside the region changed", page);
        if (generator::SetRegionHtml(written, n, before) !=
            generator::SetRegionHtml(page, n, before))
            FuzzFailure("putting the old content back does not give the page back", page);
    }

    (void)generator::HasTransplantableRegions(page);
    (void)generator::TransplantRegions(page, parts[2]);
    return 0;
}
