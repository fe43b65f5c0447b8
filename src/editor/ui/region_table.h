#pragma once

#include <QPoint>
#include <vector>

class WebBrowser;

// Where the regions of the shown page lie, in ascending region number. Positions are the
// document's own (from its top-left corner), so they hold however far the view is scrolled.
struct RegionRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int RegionNumber = 0;
};
using RegionTable = std::vector<RegionRect>;

// The regions "tavodiv1" ... "tavodiv5" of browser's document; a missing one is skipped and
// a document that cannot be searched has none.
RegionTable ComputeRegionRects(WebBrowser& browser);

// The number of the region under documentPoint, 0 for none.
int RegionAt(const RegionTable& table, QPoint documentPoint);
