/*
 * Tests the template gallery, built onto a plain widget from the template folders of a temporary
 * home. The fixture lays out folders 1, 2, 4 and 5 with 120 x 80 screenshots, a missing folder 3
 * and a folder 6 without index.html, so only four entries are expected. Enter and leave events are
 * sent straight to the thumbnails, reflections and ticks to drive the hover tick and the Preview
 * button. Clicks move the selection tick and change the chosen entry, and the test checks that
 * they leave the site's stored template alone. Other tests cover scrolling, an empty library and
 * the bundled templates.
 */
#include "generator/ui/template_gallery.h"
#include "support/fixture_template.h"
#include "support/temp_home.h"
#include "ui/component_names.h"

#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends an enter event without moving the real pointer, at point (1,1) given in widget, window and
// global coordinates.
void SendEnter(QWidget* w) {
    QEnterEvent enter(QPointF(1, 1), w->mapTo(w->window(), QPointF(1, 1)),
                      w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &enter);
}

// A leave event carries no position, so a bare QEvent is enough.
void SendLeave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

// A gallery screen of a given size with the gallery built on it.
struct GalleryScreen {
    // BuildTemplateGallery runs before show. A smaller size, such as the 250-pixel-high screen
    // below, forces the gallery to scroll.
    GalleryScreen(site::SiteState& state, const site::Folders& folders, QSize size = {1100, 500}) {
        screen.resize(size);
        gallery = new TemplateGallery(&screen, state, folders);
        gallery->BuildTemplateGallery();
        screen.show();
    }
    template <typename T = QWidget> T* child(const QString& name) const {
        return screen.findChild<T*>(name);
    }
    QWidget screen;
    TemplateGallery* gallery = nullptr;
};

class FixtureGalleryTest : public ::testing::Test {
protected:
    // Templates in folders 1, 2, 4 and 5 (3 is missing, 6 has no "index.html"), with
    // 120 x 80 screenshots.
    void SetUp() override {
        for (int n : {1, 2, 4, 5}) {
            site.addTemplate(n);
            QImage shot(120, 80, QImage::Format_RGB888);
            // Each folder gets its own red level, 10 times the folder number, so the reflection
            // colour can be traced back to its folder.
            shot.fill(QColor(10 * n, 0, 0));
            ASSERT_TRUE(shot.save(site::TemplateFolder(site.folders(), n) + "ss.png"));
        }
        QDir().mkpath(site::TemplateFolder(site.folders(), 6));
    }
    FixtureSite site;
    site::SiteState state;
};

TEST_F(FixtureGalleryTest, LaysOutThreeColumnsOfThumbnailsFramesAndReflections) {
    GalleryScreen g(state, site.folders());
    const auto& entries = g.gallery->entries();
    ASSERT_EQ(entries.size(), 4u);
    const int folderNumbers[] = {1, 2, 4, 5};
    // Column pitch 120 + 75, row pitch 80 + 75; the fourth entry starts the second row.
    const QPoint thumbs[] = {{20, 20}, {215, 20}, {410, 20}, {20, 175}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(entries[size_t(k)].FolderNumber, folderNumbers[k]);
        EXPECT_EQ(QPoint(entries[size_t(k)].ThumbLeft, entries[size_t(k)].ThumbTop), thumbs[k]);
        auto* thumb = g.child<QLabel>(component::GalleryThumbnail(k));
        auto* frame = g.child(component::GalleryFrame(k));
        auto* reflection = g.child<QLabel>(component::GalleryReflection(k));
        ASSERT_TRUE(thumb && frame && reflection);
        // Thumbnails are 115 x 75 even though the screenshots are 120 x 80. The frame is one pixel
        // larger on every side, at (-1,-1) with size 117 x 77, and carries its folder number as a
        // property.
        EXPECT_EQ(thumb->geometry(), QRect(thumbs[k], QSize(115, 75)));
        EXPECT_EQ(frame->geometry(), QRect(thumbs[k] - QPoint(1, 1), QSize(117, 77)));
        EXPECT_EQ(frame->property("folderNumber").toInt(), folderNumbers[k]);
        EXPECT_EQ(reflection->geometry(), QRect(thumbs[k] + QPoint(0, 76), QSize(115, 50)));
        // The reflection's first row is half-way to white, its row 50 white.
        const QImage picture = reflection->pixmap().toImage();
        // Green and blue go from 0 to 127. For folder 1, red goes from 10 to (10+255)/2, which is
        // 132 after integer division.
        EXPECT_EQ(picture.pixelColor(0, 0), QColor((10 * folderNumbers[k] + 255) / 2, 127, 127));
        EXPECT_EQ(picture.pixelColor(0, 50), QColor(255, 255, 255));
    }
    EXPECT_FALSE(g.child(component::GalleryThumbnail(4)));
    // Worked numbers: the width is 1100 minus 8 on each side, which gives 1084; the height is 500
    // minus the top of 72, which gives 428.
    EXPECT_EQ(g.gallery->scrollArea()->geometry(), QRect(8, 72, 1084, 428));
}

TEST_F(FixtureGalleryTest, HoverTickAndPreviewFollowThePointerAndClicksSelect) {
    GalleryScreen g(state, site.folders());
    auto* hoverTick = g.child(component::HoverTick);
    auto* preview = g.child(component::Image29);
    auto* selectionTick = g.child(component::SelectionTick);
    ASSERT_TRUE(hoverTick && preview && selectionTick);
    // The stored choice (0) carries the selection tick from the start.
    EXPECT_TRUE(selectionTick->isVisible());
    // The tick sits 256 pixels right of and 10 above its thumbnail, so for entry 0 it is at
    // (276,10).
    EXPECT_EQ(selectionTick->pos(), QPoint(20 + 256, 20 - 10));
    EXPECT_FALSE(hoverTick->isVisible());

    SendEnter(g.child(component::GalleryReflection(1)));
    EXPECT_TRUE(hoverTick->isVisible());
    EXPECT_EQ(hoverTick->pos(), QPoint(215 + 256, 10));
    // The Preview button is 10 left of the tick and 60 below it: for entry 1 the tick is at
    // (471,10) and the button at (461,70).
    EXPECT_EQ(preview->pos(), QPoint(215 + 256 - 10, 10 + 60));
    EXPECT_EQ(g.gallery->HoveredGalleryEntry(), 1);

    // From the thumbnail onto the tick: the tick stays, and its click selects entry 1.
    SendLeave(g.child(component::GalleryReflection(1)));
    EXPECT_FALSE(hoverTick->isVisible());
    SendEnter(hoverTick);
    EXPECT_TRUE(hoverTick->isVisible() && preview->isVisible());
    // The stored template is read before the click, to show that choosing an entry in the gallery
    // leaves it unchanged.
    const int siteTemplate = state.SelectedTemplateIndex;
    QTest::mouseClick(hoverTick, Qt::LeftButton);
    EXPECT_EQ(g.gallery->ChosenGalleryEntry(), 1);
    // Only Next or Save gives the site the design it shows.
    EXPECT_EQ(state.SelectedTemplateIndex, siteTemplate);
    EXPECT_EQ(selectionTick->pos(), hoverTick->pos());

    QSignalSpy previews(g.gallery, &TemplateGallery::previewRequested);
    QTest::mouseClick(preview, Qt::LeftButton);
    ASSERT_EQ(previews.count(), 1);
    // The signal carries the path of template_preview.html in the chosen entry's folder, which is
    // folder 2 for entry 1.
    EXPECT_EQ(previews.at(0).at(0).toString(),
              site::TemplateFolder(site.folders(), 2) + "template_preview.html");

    // The third entry is folder 4; the service counts it as template 3.
    QTest::mouseClick(g.child(component::GalleryThumbnail(2)), Qt::LeftButton);
    EXPECT_EQ(g.gallery->ChosenGalleryEntry(), 2);
    // The entry index, not the folder number, is what the state stores. SelectedTemplateFolder
    // maps index 2 back to folder 4, skipping the missing folder 3.
    state.SelectedTemplateIndex = g.gallery->ChosenGalleryEntry();
    EXPECT_EQ(generator::SelectedTemplateFolder(state, site.folders()),
              site::TemplateFolder(site.folders(), 4));
    EXPECT_EQ(selectionTick->pos(), QPoint(410 + 256, 10));
}

TEST_F(FixtureGalleryTest, TicksStayOnTheirThumbnailWhenTheGalleryScrolls) {
    // Index 3 is the fourth entry, whose thumbnail is at (20,175), so the selection tick is placed
    // there when the gallery is built.
    state.SelectedTemplateIndex = 3; // restored from the settings before the gallery is built
    GalleryScreen g(state, site.folders(), {1100, 250});
    auto* selectionTick = g.child(component::SelectionTick);
    QScrollBar* bar = g.gallery->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    const QPoint onViewport =
        selectionTick->mapTo(g.gallery->scrollArea()->viewport(), QPoint(0, 0));
    // Worked numbers: the tick's top is 175-10=165 in the content, and scrolled by 40 it lands at
    // 125 on the viewport, so it moves with its thumbnail.
    EXPECT_EQ(onViewport, QPoint(20 + 256, 175 - 40 - 10));
}

TEST(GalleryLibraryTest, NoTemplatesGiveAnEmptyGalleryWithoutTick) {
    FixtureSite site;
    site::SiteState state;
    GalleryScreen g(state, site.folders());
    EXPECT_TRUE(g.gallery->entries().empty());
    // With no entries the selection tick exists but stays hidden.
    EXPECT_FALSE(g.child(component::SelectionTick)->isVisible());
}

TEST(GalleryLibraryTest, BuildsOneEntryPerBundledTemplate) {
    TempHome home;
    site::SiteState state;
    GalleryScreen g(state, home.folders());
    // TAVO_SOURCE_DIR points the test at the bundled templates, and the test expects one entry for
    // each subfolder there.
    const QStringList bundled = QDir(QStringLiteral(TAVO_SOURCE_DIR "/data/templates"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(bundled.isEmpty());
    EXPECT_EQ(g.gallery->entries().size(), size_t(bundled.size()));
    for (size_t k = 0; k < g.gallery->entries().size(); ++k) {
        const generator::GalleryEntry& e = g.gallery->entries()[k];
        const QImage shot(site::TemplateFolder(home.folders(), e.FolderNumber) + "ss.png");
        auto* thumb = g.child<QLabel>(component::GalleryThumbnail(k));
        ASSERT_TRUE(thumb);
        // A bundled template's thumbnail pixmap keeps its screenshot's own size, and the label
        // sits at the entry's computed position.
        EXPECT_EQ(thumb->pixmap().size(), shot.size());
        EXPECT_EQ(thumb->pos(), QPoint(e.ThumbLeft, e.ThumbTop));
    }
}

TEST(GalleryLibraryTest, ThePreviewButtonShownUnderARestingPointerKeepsTheHover) {
    TempHome home;
    site::SiteState state;
    GalleryScreen g(state, home.folders());
    auto* thumb = g.child(component::GalleryThumbnail(0));
    auto* tick = g.child(component::HoverTick);
    auto* preview = g.child(component::Image29);
    ASSERT_TRUE(thumb && tick && preview);
    // A point of the thumbnail that the Preview button covers once it is shown.
    const QPoint shared = QPoint(256 - 10 + 4, -10 + 50 + 10 + 4);
    ASSERT_TRUE(thumb->rect().contains(shared));
    QCursor::setPos(thumb->mapToGlobal(shared));
    SendEnter(thumb);
    // The leave that comes once the button appears under the resting pointer must not drop the
    // hover, because the pointer is still over the gallery's own button.
    SendLeave(thumb); // the button took the pointer from the thumbnail
    EXPECT_TRUE(tick->isVisible() && preview->isVisible());
    QCursor::setPos(g.screen.mapToGlobal(QPoint(g.screen.width() - 2, 2)));
    SendLeave(preview);
    // Once the pointer is really away, near the screen's top-right corner, leaving the button
    // hides both the hover tick and the button.
    EXPECT_FALSE(tick->isVisible() || preview->isVisible());
}

} // namespace
