#pragma once

#include "publish/check_finding.h"

#include <QList>
#include <QString>

namespace publish {

// What does not fit a phone's screen: a page laid out 360 pixels wide in the real browser,
// anything that reaches past its right edge (a picture, a table, a long word) and so makes
// the page scroll sideways. Content inside a box that scrolls or clips sideways of its own
// does not count.

namespace CheckKind {
inline const QString PhoneWidth = QStringLiteral("phone-width"); // wider than a phone's screen
} // namespace CheckKind

inline constexpr int PhoneScreenWidth = 360;

// The script that, run in a laid-out page, answers a JSON array of what does not fit, the
// outermost element of each spill only: [{"tag": "table", "text": "Prices ..."}, ...].
QString PhoneFitScript();

// The findings of one page from the script's answer; an answer that is not such an array
// gives none.
QList<CheckFinding> PhoneFitFindings(const QString& file, const QString& answer);

// The site check's findings with the phone's in one list: each page's together, pages in
// pageOrder, a page's phone findings after its others.
QList<CheckFinding> WithPhoneFindings(const QStringList& pageOrder, QList<CheckFinding> findings,
                                      const QList<CheckFinding>& phone);

} // namespace publish
