// The phone-width check in the real browser: what reaches past a 360-pixel screen is found,
// outermost element only, with the page and its text; what a box scrolls or clips of its own,
// or what is hidden, is not; and no page of a bundled design is found wanting.
#include "publish/phone_fit.h"
#include "publish/ui/phone_fit_check.h"
#include "support/bundled_designs.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QList<publish::CheckFinding> check(const QList<PhoneFitCheck::Page>& pages) {
    // An event loop of its own: a wait that sleeps between its rounds starves the browser's
    // work on this thread and makes every load take seconds.
    PhoneFitCheck checker;
    QList<publish::CheckFinding> found;
    bool done = false;
    QEventLoop loop;
    checker.Run(pages, [&](const QList<publish::CheckFinding>& findings) {
        found = findings;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    EXPECT_TRUE(done);
    return found;
}

TEST(PhoneFit, FindsWhatIsWiderThanAPhoneAndOnlyThat) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("prices.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<!DOCTYPE html><html><head><meta name="viewport" content="width=device-width">
<style>body { margin: 8px; }</style></head><body>
<p>A short paragraph that wraps as it should on a narrow screen, word after word.</p>
<div><table style="width: 1200px"><tr><td>Bread prices</td><td>2.40</td></tr></table></div>
<p><img alt="Our shop front" style="width: 900px; height: 40px"
  src="data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='9' height='4'/%3E"></p>
<p>Supercalifragilisticexpialidociousandthensomemoreletterstoreachpastthephone</p>
<div style="overflow-x: auto"><table style="width: 1500px"><tr><td>Scrolls</td></tr></table></div>
<div style="display: none"><table style="width: 1500px"><tr><td>Hidden</td></tr></table></div>
</body></html>)");
    file.close();

    const QList<publish::CheckFinding> found = check({{QStringLiteral("prices"), page}});
    QStringList details;
    for (const publish::CheckFinding& f : found) {
        EXPECT_EQ(f.file, QStringLiteral("prices"));
        EXPECT_EQ(f.kind, publish::CheckKind::PhoneWidth);
        details << f.detail;
    }
    EXPECT_EQ(details,
              (QStringList{"A table is wider than a phone's screen: \"Bread prices 2.40\"",
                           "A picture is wider than a phone's screen: \"Our shop front\"",
                           "Text or a box is wider than a phone's screen: "
                           "\"Supercalifragilisticexpialidociousandthensomemoreletterst...\""}));
}

TEST(PhoneFit, AnAnswerThatIsNoListGivesNoFindings) {
    for (const char* answer : {"", "null", "{\"tag\": \"table\"}", "not json"})
        EXPECT_TRUE(
            publish::PhoneFitFindings(QStringLiteral("index"), QLatin1String(answer)).isEmpty())
            << answer;
}

class BundledDesignPhoneFit : public testing::TestWithParam<int> {};

TEST_P(BundledDesignPhoneFit, EveryPageFitsAPhone) {
    const QString folder = BundledTemplatesDir + QString::number(GetParam()) + "/";
    QList<PhoneFitCheck::Page> pages;
    for (const char* name : {"index", "about-us", "picture-gallery", "contact-us"})
        pages << PhoneFitCheck::Page{QLatin1String(name), folder + name + ".html"};
    EXPECT_EQ(check(pages), QList<publish::CheckFinding>());
}

INSTANTIATE_TEST_SUITE_P(Designs, BundledDesignPhoneFit, testing::ValuesIn(BundledDesignFolders()));

} // namespace
