/*
 * Finds page content wider than a phone's screen and merges those findings into the site check's
 * list. PhoneFitScript is JavaScript run inside the laid-out page, and it answers with a JSON
 * array. PhoneFitFindings turns each entry of that array into one CheckFinding, naming the kind of
 * element and quoting its text. WithPhoneFindings then groups every finding by page, in the page
 * order it is given.
 */
#include "publish/phone_fit.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace publish {

// A right edge must pass clientWidth by more than one pixel to count, and scrollX puts edges in
// page coordinates. Elements are walked in document order, so an ancestor is added before its
// descendants, and covered() then drops those descendants. Boxes of zero width or height are
// skipped, and the body is not taken as a spilling parent, so its direct children can be named. A
// text node reports its parent element. For an image, the quoted text is its alt, else its src.
QString PhoneFitScript() {
    // An element spills when its own box reaches past the page's width while its parent's box
    // does not (so a table is named, not its cells); a text spills when a word of it reaches
    // past (a long word in a box that fits). Hidden, fixed and clipped content is left out.
    return QStringLiteral(R"JS((function () {
  var limit = document.documentElement.clientWidth + 1;
  var spills = [];
  function clipped(el) {
    for (var p = el.parentElement; p && p !== document.body && p !== document.documentElement;
         p = p.parentElement) {
      var o = getComputedStyle(p).overflowX;
      if (o === 'hidden' || o === 'auto' || o === 'scroll' || o === 'clip') return true;
    }
    return false;
  }
  function shown(el) {
    for (var e = el; e && e !== document.documentElement; e = e.parentElement) {
      var s = getComputedStyle(e);
      if (s.display === 'none' || s.visibility === 'hidden' || s.position === 'fixed') return false;
    }
    return true;
  }
  function covered(el) {
    for (var i = 0; i < spills.length; i++) if (spills[i].contains(el)) return true;
    return false;
  }
  function right(rect) { return rect.right + window.scrollX; }
  function add(el) {
    if (el && !covered(el) && shown(el) && !clipped(el)) spills.push(el);
  }
  if (!document.body) return '[]';
  var all = document.body.getElementsByTagName('*');
  for (var i = 0; i < all.length; i++) {
    var el = all[i];
    var r = el.getBoundingClientRect();
    if (r.width === 0 || r.height === 0 || right(r) <= limit) continue;
    var parent = el.parentElement;
    if (parent && parent !== document.body && right(parent.getBoundingClientRect()) > limit)
      continue;
    add(el);
  }
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  var range = document.createRange();
  for (var t = walker.nextNode(); t; t = walker.nextNode()) {
    if (!t.data.trim()) continue;
    range.selectNodeContents(t);
    var box = range.getBoundingClientRect();
    if (box.width > 0 && right(box) > limit) add(t.parentElement);
  }
  return JSON.stringify(spills.map(function (el) {
    var text = el.tagName === 'IMG' ? (el.getAttribute('alt') || el.getAttribute('src') || '')
                                    : (el.innerText || el.textContent || '');
    return {tag: el.tagName.toLowerCase(), text: text.replace(/\s+/g, ' ').trim()};
  }));
})())JS");
}

namespace {

// A quote longer than this is cut to 57 characters plus "...", 60 in all. A quote of exactly 60 is
// kept whole.
constexpr int TextShown = 60;

// The script sends tags in lower case. Any tag not listed here, such as "div" or "p", gives "Text
// or a box".
QString whatSpills(const QString& tag) {
    if (tag == QLatin1String("img") || tag == QLatin1String("picture") ||
        tag == QLatin1String("svg") || tag == QLatin1String("video"))
        return QStringLiteral("A picture");
    if (tag == QLatin1String("table"))
        return QStringLiteral("A table");
    if (tag == QLatin1String("iframe") || tag == QLatin1String("object") ||
        tag == QLatin1String("embed"))
        return QStringLiteral("An embedded frame");
    return QStringLiteral("Text or a box");
}

} // namespace

QList<CheckFinding> PhoneFitFindings(const QString& file, const QString& answer) {
    QList<CheckFinding> findings;
    const QJsonDocument json = QJsonDocument::fromJson(answer.toUtf8());
    for (const QJsonValue& value : json.array()) {
        // An entry that is not an object reads as an empty one: its tag "" gives "Text or a box"
        // and its empty text adds no quote.
        const QJsonObject spill = value.toObject();
        QString text = spill.value(QLatin1String("text")).toString();
        if (text.size() > TextShown)
            text = text.left(TextShown - 3) + QStringLiteral("...");
        QString detail = whatSpills(spill.value(QLatin1String("tag")).toString()) +
                         QStringLiteral(" is wider than a phone's screen");
        if (!text.isEmpty())
            detail += QStringLiteral(": \"%1\"").arg(text);
        findings << CheckFinding{file, CheckKind::PhoneWidth, detail};
    }
    return findings;
}

QList<CheckFinding> WithPhoneFindings(const QStringList& pageOrder, QList<CheckFinding> findings,
                                      const QList<CheckFinding>& phone) {
    // If a page appears twice in pageOrder, its later position overwrites the earlier one.
    QHash<QString, qsizetype> place;
    for (qsizetype i = 0; i < pageOrder.size(); ++i)
        place.insert(pageOrder.at(i), i);
    findings << phone;
    std::stable_sort(
        findings.begin(), findings.end(), [&place](const CheckFinding& a, const CheckFinding& b) {
            // A file missing from pageOrder gets place.size(), so it sorts after every listed
            // page. The sort is stable and the phone findings were appended last, so each page
            // keeps its own order with its phone findings after the rest. With ["index","about"],
            // a finding for "x" gets key 2.
            return place.value(a.file, place.size()) < place.value(b.file, place.size());
        });
    return findings;
}

} // namespace publish
