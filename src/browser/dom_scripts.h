#pragma once

#include <QString>
#include <QStringList>

// The page-side halves of the browser's document queries. Each script evaluates to a plain
// value (number, string, list or map) that survives the trip out of the page.

// A map {error} or {boxes: [box or null per id]}; box = {offsetLeft, offsetTop, offsetWidth,
// offsetHeight, left, top}.
QString FindElementsScript(const QStringList& ids);
// The larger of the body's and the root element's scrollHeight.
QString PageHeightScript();
// [innerWidth, innerHeight, page height as above, content height]: the size the page is laid
// out at, and the height its content takes whatever the view's height (the body's bottom edge
// and its margin; a page whose root or body is sized by the view reports the view's height).
QString PageMeasureScript();
QString ScrollTopScript();
QString ScrollByScript(int dx, int dy);
