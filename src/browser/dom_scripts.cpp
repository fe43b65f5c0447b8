/*
 * Builds the JavaScript the browser view runs in the shown page. Each script is an immediately
 * invoked function or a bare expression, so its value is the answer. FindElementsScript passes the
 * requested ids in as one array argument, looks each up among all body descendants ignoring case,
 * and answers with one box per id, in order. The others read scroll heights, the viewport size or
 * the root's scrollTop, or scroll the window.
 */
#include "browser/dom_scripts.h"

#include <QJsonArray>
#include <QJsonDocument>

QString FindElementsScript(const QStringList& ids) {
    // The ids travel as a JSON array literal, so no quote in an id can break the script.
    const QString wanted = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
    // find returns the first match in document order; a missing id gives null in its slot, so
    // boxes has exactly one entry per id. box adds the element's own offsets to those of every
    // offsetParent above it.
    return QStringLiteral(R"JS((function (wanted) {
  if (!(document instanceof HTMLDocument)) return {error: "Invalid HTML document"};
  if (!document.body) return {error: "Can't find <body> element"};
  var all = document.body.getElementsByTagName("*");
  function find(id) {
    var lower = id.toLowerCase();
    for (var i = 0; i < all.length; i++)
      if (String(all[i].id).toLowerCase() === lower) return all[i];
    return null;
  }
  function box(e) {
    if (!e) return null;
    var left = 0, top = 0;
    for (var p = e; p; p = p.offsetParent) { left += p.offsetLeft; top += p.offsetTop; }
    return {offsetLeft: e.offsetLeft, offsetTop: e.offsetTop, offsetWidth: e.offsetWidth,
            offsetHeight: e.offsetHeight, left: left, top: top};
  }
  return {boxes: wanted.map(function (id) { return box(find(id)); })};
})(%1))JS")
        .arg(wanted);
}

QString PageHeightScript() {
    return QStringLiteral(R"JS((function () {
  var root = document.documentElement ? document.documentElement.scrollHeight : 0;
  var body = document.body ? document.body.scrollHeight : 0;
  return Math.max(root, body);
})())JS");
}

QString PageMeasureScript() {
    // The content height is the body's bottom edge in viewport coordinates plus the scroll offset
    // plus its bottom margin, rounded up. For example, a bottom of 579.5 with scrollY 20 and an
    // 8px margin gives 608. A margin that does not parse counts as 0.
    return QStringLiteral(R"JS((function () {
  var root = document.documentElement, body = document.body;
  var page = Math.max(root ? root.scrollHeight : 0, body ? body.scrollHeight : 0);
  var content = 0;
  if (body) {
    var margin = parseFloat(getComputedStyle(body).marginBottom) || 0;
    content = Math.ceil(body.getBoundingClientRect().bottom + window.scrollY + margin);
  }
  return [window.innerWidth, window.innerHeight, page, content];
})())JS");
}

QString ScrollTopScript() {
    return QStringLiteral("document.documentElement ? document.documentElement.scrollTop : 0");
}

QString ScrollByScript(int dx, int dy) {
    // The trailing "0" gives the script a plain number as its value instead of scrollBy's
    // undefined.
    return QStringLiteral("window.scrollBy(%1, %2); 0").arg(dx).arg(dy);
}
