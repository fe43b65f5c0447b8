/*
 * Reads and replaces the content of numbered editable regions by searching for their fixed
 * markers, and carries whole regions 1 to 4 from a page into a template text. Content written in
 * is neutralised first, so the region's own end marker stays the first end prefix after its start.
 */
#include "generator/regions.h"

namespace generator {

namespace {
// What every marker and region id holds.
const QString RegionName = QStringLiteral("tavodiv");
} // namespace

QString RegionStartMarker(int n) {
    return QStringLiteral("<div id=\"tavodiv%1\">").arg(n);
}

QString RegionEndMarker(int n) {
    return QStringLiteral("</div><!-- tavodiv%1 -->").arg(n);
}

QString RegionEndMarkerPrefix() {
    return QStringLiteral("</div><!-- tavodiv");
}

RegionBounds RegionContentBounds(const QString& text, int n) {
    const QString start = RegionStartMarker(n);
    const qsizetype s = text.indexOf(start);
    if (s < 0)
        return {};
    const qsizetype first = s + start.size();
    // The search uses the prefix shared by every end marker, so content ends at the first end
    // marker of any number.
    const qsizetype last = text.indexOf(RegionEndMarkerPrefix(), first);
    if (last < 0)
        return {};
    return {true, int(first), int(last)};
}

QString GetRegionHtml(const QString& text, int n) {
    const RegionBounds b = RegionContentBounds(text, n);
    return b.found ? text.mid(b.first, b.last - b.first) : QString();
}

QString NeutraliseRegionMarkers(const QString& content) {
    // The contains test only avoids a copy when there is nothing to rewrite; "TavoDiv2" becomes
    // "tavo-div2".
    if (!content.contains(RegionName, Qt::CaseInsensitive))
        return content;
    QString out = content;
    return out.replace(RegionName, QStringLiteral("tavo-div"), Qt::CaseInsensitive);
}

QString SetRegionHtml(const QString& text, int n, const QString& content) {
    const RegionBounds b = RegionContentBounds(text, n);
    if (!b.found)
        return text;
    QString out = text;
    out.replace(b.first, b.last - b.first, NeutraliseRegionMarkers(content));
    return out;
}

namespace {

// 0-based span [start, end) of region n's whole text, markers included.
struct WholeRegion {
    qsizetype start = -1;
    qsizetype end = -1;
    bool found() const { return start >= 0 && end > start; }
};

WholeRegion findWholeRegion(const QString& text, int n) {
    const qsizetype a = text.indexOf(RegionStartMarker(n));
    const QString endMarker = RegionEndMarker(n);
    const qsizetype b = text.indexOf(endMarker);
    // The end marker is searched from the start of the text with its full number. When it stands
    // before the start marker, the region counts as missing.
    if (a < 0 || b < a)
        return {};
    return {a, b + endMarker.size()};
}

} // namespace

QString TransplantRegions(const QString& pageText, const QString& templateText) {
    QString out = templateText;
    for (int j = 1; j <= 4; ++j) {
        const WholeRegion page = findWholeRegion(pageText, j);
        // The template's region is found again in out each round, because an earlier transplant
        // may have changed the text's length.
        const WholeRegion target = findWholeRegion(out, j);
        if (!page.found() || !target.found())
            continue;
        out.replace(target.start, target.end - target.start,
                    pageText.mid(page.start, page.end - page.start));
    }
    return out;
}

bool HasTransplantableRegions(const QString& pageText) {
    for (int j = 1; j <= 4; ++j)
        if (!pageText.contains(QStringLiteral("tavodiv%1").arg(j)))
            return false;
    return true;
}

} // namespace generator
