// The picture-button rule: which picture each pointer event shows, with the guards.
#include "folder_answer.h"
#include "shell_fixture.h"
#include "ui/component_names.h"

#include <gtest/gtest.h>

namespace {

using ReleaseTo = ImageButton::ReleaseTo;

// Each call makes a new 20 by 10 pixmap with its own cache key, and shownBy tells pictures apart
// by that key.
QPixmap solid(QRgb colour) {
    QPixmap p(20, 10);
    p.fill(QColor(colour));
    return p;
}

// Set 1 and set 2, each picture its own colour, so the shown picture names its source.
PictureSets testSets() {
    PictureSets sets;
    // Only indexes 1 and 2 are filled. Set 1 is the button's own set, and set 2 is the one
    // setPressedFromNormalOf(2) previews. Its colours are 20 instead of 10, so every picture
    // differs from every other.
    for (int n = 1; n <= 2; ++n) {
        sets.NormalPictures[size_t(n)] = solid(qRgb(10 * n, 0, 0));
        sets.HoverPictures[size_t(n)] = solid(qRgb(0, 10 * n, 0));
        sets.PressedPictures[size_t(n)] = solid(qRgb(0, 0, 10 * n));
    }
    return sets;
}

enum class Shown { Normal, Hover, Pressed, OtherNormal, Highlight };

// It compares cache keys, not pixels, so a match means the button shows that very pixmap. A
// picture found in none of them maps to Shown(-1), which equals no expected value and fails the
// check.
Shown shownBy(const ImageButton& button, const PictureSets& sets, const QPixmap& highlight) {
    const qint64 key = button.pixmap().cacheKey();
    if (key == sets.NormalPictures[1].cacheKey())
        return Shown::Normal;
    if (key == sets.HoverPictures[1].cacheKey())
        return Shown::Hover;
    if (key == sets.PressedPictures[1].cacheKey())
        return Shown::Pressed;
    if (key == sets.NormalPictures[2].cacheKey())
        return Shown::OtherNormal;
    if (key == highlight.cacheKey())
        return Shown::Highlight;
    return Shown(-1);
}

// Each row gives the button's setup and the picture expected after each of the four pointer
// events.
struct RuleCase {
    const char* name;
    ReleaseTo release;
    // guardHeld gives the button a guard that always returns true. guardsRelease is passed to
    // setGuard as its second argument, and the rows show it decides whether release may change the
    // picture.
    bool guardHeld;
    bool guardsRelease;
    bool pressedFromOther;
    bool enterLeaveOnly;
    // Picture after enter, press, release, leave.
    Shown afterEnter, afterPress, afterRelease, afterLeave;
};

class PictureRule : public testing::TestWithParam<RuleCase> {};

} // namespace

// Builds one button on a bare window from the row. It sends enter, press, release and leave in
// that order and checks the picture after each event. Every row expects exactly one click, so
// release modes and guards change only the pictures, never the action.
TEST_P(PictureRule, EachEventShowsItsPicture) {
    const RuleCase& c = GetParam();
    const PictureSets sets = testSets();
    const QPixmap highlight = solid(qRgb(200, 200, 0));
    QWidget window;
    ImageButton button(&window, QStringLiteral("Button"), sets, 1, c.release);
    if (c.guardHeld) {
        // The highlight is put up before the guard, so a guarded button starts out showing it.
        button.setPixmap(
            highlight); // what a guarded button shows (the highlighted tab, the on state)
        button.setGuard([] { return true; }, c.guardsRelease);
    }
    if (c.pressedFromOther)
        button.setPressedFromNormalOf(2);
    // With enterLeaveOnly the EnterAndLeaveOnly row keeps Hover through press and release, and
    // only leave returns it to Normal.
    button.setEnterLeaveOnly(c.enterLeaveOnly);
    int clicks = 0;
    QObject::connect(&button, &ImageButton::clicked, [&] { ++clicks; });

    PointerEnter(&button);
    EXPECT_EQ(shownBy(button, sets, highlight), c.afterEnter);
    Press(&button);
    EXPECT_EQ(shownBy(button, sets, highlight), c.afterPress);
    Release(&button);
    EXPECT_EQ(shownBy(button, sets, highlight), c.afterRelease);
    PointerLeave(&button);
    EXPECT_EQ(shownBy(button, sets, highlight), c.afterLeave);
    EXPECT_EQ(clicks, 1) << "the click runs the action whatever the pictures do";
}

// The lambda turns each row's name into its test name. For example, ReleaseToHover goes Hover,
// Pressed, Hover, Normal. GuardedKeepsItsPicture shows Highlight at every step. ReleaseNotGuarded
// keeps Highlight through enter and press, switches to Hover on release, and leave does not bring
// back Highlight.
INSTANTIATE_TEST_SUITE_P(
    Variants, PictureRule,
    testing::Values(RuleCase{"ReleaseToNormal", ReleaseTo::Normal, false, true, false, false,
                             Shown::Hover, Shown::Pressed, Shown::Normal, Shown::Normal},
                    RuleCase{"ReleaseToHover", ReleaseTo::Hover, false, true, false, false,
                             Shown::Hover, Shown::Pressed, Shown::Hover, Shown::Normal},
                    RuleCase{"ReleaseDoesNothing", ReleaseTo::Nothing, false, true, false, false,
                             Shown::Hover, Shown::Pressed, Shown::Pressed, Shown::Normal},
                    RuleCase{"GuardedKeepsItsPicture", ReleaseTo::Normal, true, true, false, false,
                             Shown::Highlight, Shown::Highlight, Shown::Highlight,
                             Shown::Highlight},
                    RuleCase{"ReleaseNotGuarded", ReleaseTo::Hover, true, false, false, false,
                             Shown::Highlight, Shown::Highlight, Shown::Hover, Shown::Hover},
                    RuleCase{"PressPreviewsTheOtherSet", ReleaseTo::Normal, false, true, true,
                             false, Shown::Hover, Shown::OtherNormal, Shown::Normal, Shown::Normal},
                    RuleCase{"EnterAndLeaveOnly", ReleaseTo::Nothing, false, true, false, true,
                             Shown::Hover, Shown::Hover, Shown::Hover, Shown::Normal}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Events sent to the icon label, once it is added as a part, change the frame's picture and click
// the frame.
TEST(PictureButton, AnIconOverTheFrameActsOnTheFrame) {
    const PictureSets sets = testSets();
    QWidget window;
    ImageButton frame(&window, component::Image6_, sets, 1, ReleaseTo::Hover);
    QLabel icon(&window);
    icon.setObjectName(component::Image27_);
    frame.addPart(&icon);
    int clicks = 0;
    QObject::connect(&frame, &ImageButton::clicked, [&] { ++clicks; });
    const QPixmap none;

    PointerEnter(&icon);
    EXPECT_EQ(shownBy(frame, sets, none), Shown::Hover);
    Press(&icon);
    EXPECT_EQ(shownBy(frame, sets, none), Shown::Pressed);
    Release(&icon);
    EXPECT_EQ(shownBy(frame, sets, none), Shown::Hover);
    EXPECT_EQ(clicks, 1);

    // A toggle that is on shows the pressed frame and keeps it under the pointer.
    bool on = true;
    // The guard reads on by reference, so it holds for as long as on stays true. While it holds,
    // the pressed picture from showPressed outlasts enter, leave and a press on the frame itself.
    frame.setGuard([&] { return on; });
    frame.showPressed();
    PointerEnter(&icon);
    PointerLeave(&icon);
    Press(&frame);
    EXPECT_EQ(shownBy(frame, sets, none), Shown::Pressed);
}

TEST(PictureButton, WindowButtonsFollowTheRuleWithTheirGuards) {
    // The bakery site with the page list installed gives the real window, whose buttons are found
    // by object name.
    ShellRun run("bakery", InstallPageList);
    TForm1& form = run.form();
    const PictureSets& sets = form.pictures();
    auto button = [&](const QString& name) { return form.findChild<ImageButton*>(name); };

    // Every button of the window shows the normal picture of its set to begin with.
    const struct {
        QString name;
        int set;
    } table[] = {{component::Image15, 2},  {component::Image16, 3},  {component::Image17, 4},
                 {component::Image45, 4},  {component::Image75, 4},  {component::Image43, 10},
                 {component::Image48, 11}, {component::Image49, 12}, {component::Image50, 13},
                 {component::Image52, 15}, {component::Image55, 21}, {component::Image60, 23}};
    // Each row names a button, the picture set it must report, and the set whose normal picture it
    // must show at the start.
    for (const auto& row : table) {
        ImageButton* b = button(row.name);
        ASSERT_TRUE(b) << row.name;
        EXPECT_EQ(b->pictureSet(), row.set) << row.name;
        EXPECT_EQ(b->pixmap().cacheKey(), sets.NormalPictures[size_t(row.set)].cacheKey())
            << row.name;
    }

    // The highlighted tab ignores the pointer; the others react.
    ImageButton* pageManager = button(component::Image51);
    // The page-manager tab starts highlighted. Its key is kept so the test can show that enter and
    // press change nothing.
    const qint64 highlighted = pageManager->pixmap().cacheKey();
    PointerEnter(pageManager);
    Press(pageManager);
    EXPECT_EQ(pageManager->pixmap().cacheKey(), highlighted);
    ImageButton* account = button(component::Image49);
    PointerEnter(account);
    EXPECT_EQ(account->pixmap().cacheKey(), sets.HoverPictures[12].cacheKey());

    // Under the save lock Export ignores the pointer, but its release still shows hover (and
    // clicks it: its folder dialog is cancelled).
    ImageButton* exportButton = button(component::Image60);
    // Made before the lock, so the folder dialog that Export's click opens is cancelled by its
    // timer instead of blocking the test.
    FolderAnswer cancel;
    form.StartSaveLock();
    PointerEnter(exportButton);
    Press(exportButton);
    // Under the save lock the press leaves Export on its normal picture, yet the release below
    // still moves it to hover.
    EXPECT_EQ(exportButton->pixmap().cacheKey(), sets.NormalPictures[23].cacheKey());
    Release(exportButton);
    EXPECT_EQ(exportButton->pixmap().cacheKey(), sets.HoverPictures[23].cacheKey());
    // Once the lock ends, the same button shows its pressed picture on a press again.
    ASSERT_TRUE(EndSaveLock(form));
    Press(exportButton);
    EXPECT_EQ(exportButton->pixmap().cacheKey(), sets.PressedPictures[23].cacheKey());
}
