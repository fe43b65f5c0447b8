/*
 * Asks the browser for the elements tavodiv1 to tavodiv5 and turns each one found into a rectangle
 * numbered by its place; RegionAt finds which rectangle holds a point.
 */
#include "editor/ui/region_table.h"

#include "browser/web_browser.h"

RegionTable ComputeRegionRects(WebBrowser& browser) {
    QStringList ids;
    for (int n = 1; n <= 5; ++n)
        ids << QStringLiteral("tavodiv%1").arg(n);
    const std::vector<ElementLookup> found = browser.FindElementsById(ids);
    RegionTable table;
    for (size_t i = 0; i < found.size(); ++i) {
        // One failed lookup empties the whole table; an id that is just absent is skipped.
        if (!found[i].result)
            return {};
        if (const auto& box = found[i].element)
            table.push_back({box->Left, box->Top, box->Left + box->OffsetWidth,
                             box->Top + box->OffsetHeight, int(i) + 1});
    }
    return table;
}

int RegionAt(const RegionTable& table, QPoint p) {
    for (const RegionRect& r : table)
        if (r.Left < p.x() && p.x() < r.Right && r.Top < p.y() && p.y() < r.Bottom)
            return r.RegionNumber;
    return 0;
}
