/*
 * Tests the template gallery. It checks which numbered template folders count as installed and how
 * the selected gallery index maps onto them. It also checks where each entry's thumbnail sits in a
 * three-column grid, how a screenshot's reflection is computed, and that the gallery build stops
 * at the first screenshot that will not load.
 */
#include "generator/template_library.h"
#include "support/fixture_template.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Folder 3 holds only a readme and no index, so it is not listed. The selected index is a position
// in the list {1, 2, 4}, so index 2 means folder 4, and index 3, past the end, gives an empty
// path.
TEST(TemplateLibrary, GalleryIndicesFollowTheInstalledFolders) {
    FixtureSite site;
    EXPECT_TRUE(site::TemplateFolderNumbers(site.folders()).isEmpty());
    site::SiteState state;
    EXPECT_TRUE(generator::SelectedTemplateFolder(state, site.folders()).isEmpty());
    QString folder;
    EXPECT_FALSE(generator::FindSelectedTemplateFolder(state, site.folders(), &folder));

    for (const int n : {1, 2, 4})
        site.addTemplate(n);
    WriteFile(site::TemplateFolder(site.folders(), 3) + QStringLiteral("readme.txt"),
              QStringLiteral("no index"));
    EXPECT_EQ(site::TemplateFolderNumbers(site.folders()), (QList<int>{1, 2, 4}));
    state.SelectedTemplateIndex = 2;
    EXPECT_EQ(generator::SelectedTemplateFolder(state, site.folders()),
              site::TemplateFolder(site.folders(), 4));
    state.SelectedTemplateIndex = 3;
    EXPECT_TRUE(generator::SelectedTemplateFolder(state, site.folders()).isEmpty());
}

// Columns are 275 apart and rows 225 apart, each with a margin of 20. The position comes from the
// second argument, not the folder number, so position 3 starts the second row.
TEST(TemplateLibrary, EntriesFillThreeColumns) {
    const QSize shot(200, 150);
    const generator::GalleryEntry first = generator::MakeGalleryEntry(1, 0, shot);
    const generator::GalleryEntry third = generator::MakeGalleryEntry(3, 2, shot);
    const generator::GalleryEntry fourth = generator::MakeGalleryEntry(5, 3, shot);
    EXPECT_EQ(first.ThumbLeft, 20);
    EXPECT_EQ(first.ThumbTop, 20);
    EXPECT_EQ(third.ThumbLeft, 2 * 275 + 20);
    EXPECT_EQ(fourth.ThumbLeft, 20);
    EXPECT_EQ(fourth.ThumbTop, 225 + 20);
    EXPECT_EQ(fourth.FolderNumber, 5);
}

// Reflection row y takes source row height-1-y. Within the first 50 rows the value is
// src*(50-y)/50 + 255*y/50, then averaged with 255. For example, at row 0 black gives (0 + 255) /
// 2 = 127. Rows past 50 stay black.
TEST(TemplateLibrary, ReflectionIsFlippedAndFadedInIntegerSteps) {
    QImage shot(3, 60, QImage::Format_RGB888);
    shot.fill(Qt::black);
    shot.setPixelColor(0, 59, QColor(200, 100, 10)); // bottom row becomes reflection row 0
    const QImage r = generator::MakeThumbnailReflection(shot);
    ASSERT_EQ(r.size(), shot.size());
    EXPECT_EQ(r.pixelColor(1, 0), QColor(127, 127, 127));
    // (200 + 255) / 2, (100 + 255) / 2, (10 + 255) / 2
    EXPECT_EQ(r.pixelColor(0, 0), QColor(227, 177, 132));
    // Row 25 of black: v = 0 + 255 * 25 / 50 = 127, stored (127 + 255) / 2 = 191.
    EXPECT_EQ(r.pixelColor(1, 25), QColor(191, 191, 191));
    EXPECT_EQ(r.pixelColor(2, 50), QColor(255, 255, 255));
    EXPECT_EQ(r.pixelColor(2, 51), QColor(0, 0, 0));

    // On a 10-row shot the same formula holds: row 9 weighs the source by 41/50, where the source
    // is also black.
    QImage shortShot(2, 10, QImage::Format_RGB888);
    shortShot.fill(Qt::black);
    EXPECT_EQ(generator::MakeThumbnailReflection(shortShot).pixelColor(0, 9).red(),
              (0 * 41 / 50 + 255 * 9 / 50 + 255) / 2);
}

// Folder 2's unreadable ss.png ends the build, so folder 3 is left out even though its screenshot
// is valid. Folder 1 remains, with a reflection the size of its screenshot.
TEST(TemplateLibrary, GalleryBuildStopsAtAScreenshotThatCannotBeLoaded) {
    FixtureSite site;
    for (const int n : {1, 2, 3})
        site.addTemplate(n);
    QImage shot(80, 60, QImage::Format_RGB888);
    shot.fill(Qt::white);
    shot.save(site::TemplateFolder(site.folders(), 1) + QStringLiteral("ss.png"));
    WriteFile(site::TemplateFolder(site.folders(), 2) + QStringLiteral("ss.png"),
              QStringLiteral("not a png"));
    shot.save(site::TemplateFolder(site.folders(), 3) + QStringLiteral("ss.png"));
    const auto items = generator::BuildGalleryItems(site.folders());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].entry.FolderNumber, 1);
    EXPECT_EQ(items[0].reflection.size(), QSize(80, 60));
}

} // namespace
