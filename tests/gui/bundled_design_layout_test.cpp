// Every design installed with the program fits the window it is shown in: from a small phone
// (360 pixels) to a wide desktop screen (1920 pixels) no page scrolls sideways.
#include "support/bundled_designs.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

bool Load(QWebEngineView& view, const QString& file) {
    bool loaded = false;
    QEventLoop loop;
    const auto connection =
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.load(QUrl::fromLocalFile(file));
    loop.exec();
    QObject::disconnect(connection);
    return loaded;
}

// How far the document reaches beyond the right edge of the window, in CSS pixels.
int Overhang(QWebEngineView& view) {
    int overhang = -1;
    QEventLoop loop;
    view.page()->runJavaScript(
        QStringLiteral(
            "document.documentElement.scrollWidth - document.documentElement.clientWidth"),
        [&](const QVariant& value) {
            overhang = value.toInt();
            loop.quit();
        });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return overhang;
}

class BundledDesignLayout : public testing::TestWithParam<int> {};

TEST_P(BundledDesignLayout, NoPageScrollsSidewaysFromPhoneToDesktop) {
    const QString folder = BundledTemplatesDir + QString::number(GetParam()) + "/";
    QWebEngineView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    for (const int width : {360, 1920}) {
        view.resize(width, 800);
        for (const char* page : {"index", "about-us", "picture-gallery", "contact-us"}) {
            ASSERT_TRUE(Load(view, folder + page + ".html")) << page;
            EXPECT_EQ(Overhang(view), 0) << page << ".html at " << width << " pixels";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, BundledDesignLayout, testing::ValuesIn(BundledDesignFolders()));

} // namespace
