// Moving between the screens: the tabs, the step indicator and the start screen.
#include "shell/main_window.h"

#include "ui/accessible_controls.h"

#include <QGuiApplication>

namespace {

const QSize StartFrameSize{941, 340};
// The frame grows from the start screen to the gallery in six steps of 10 ms.
constexpr int GrowSteps = 6;

// The tab that stands for a screen; 0 for the screens without one.
int tabFor(int mode) {
    switch (mode) {
    case AccountScreen:
        return 2;
    case GalleryScreen:
        return 3;
    case PageListScreen:
        return 4;
    case PublishScreen:
        return 5;
    default:
        return 0;
    }
}

QRect between(const QRect& from, const QRect& to, int step, int steps) {
    const auto at = [step, steps](int a, int b) { return a + (b - a) * step / steps; };
    return {at(from.x(), to.x()), at(from.y(), to.y()), at(from.width(), to.width()),
            at(from.height(), to.height())};
}

} // namespace

void TForm1::ShowStep(int n) {
    for (int i = 1; i <= 3; ++i)
        steps_[size_t(i - 1)]->setVisible(i == n);
}

void TForm1::SelectTab(int k) {
    if (k < 1 || k > 5)
        return;
    const QPixmap highlighted(folders_.appDataDir + QStringLiteral("m%1.png").arg(k));
    if (highlighted.isNull())
        return;
    clearTabHighlight();
    SelectedTab = k;
    tabs_[size_t(k - 1)]->setPixmap(highlighted);
    SetAccessibleSelected(tabs_[size_t(k - 1)], true);
}

void TForm1::clearTabHighlight() {
    if (SelectedTab >= 1 && SelectedTab <= 5) {
        tabs_[size_t(SelectedTab - 1)]->showNormal();
        SetAccessibleSelected(tabs_[size_t(SelectedTab - 1)], false);
    }
    SelectedTab = 0;
}

void TForm1::ShowTabs(bool shown) {
    for (ImageButton* tab : tabs_)
        tab->setVisible(shown);
}

void TForm1::EnterScreen(int mode) {
    if (mode == StartScreen) {
        Image48Click();
        return;
    }
    if (!screenPanel(mode))
        return;
    ScreenMode = mode;
    siteOpen_ = true;
    growTimer_->stop();
    if (const int tab = tabFor(mode))
        SelectTab(tab);
    else
        clearTabHighlight();
    ShowTabs(true);
    ShowStep(mode == PublishScreen ? 3 : 2);
    FormResize();
    for (int m = StartScreen; m <= PublishScreen; ++m)
        panels_[size_t(m)]->setVisible(m == mode);
    if (ShellScreen* entered = screenFor(mode))
        entered->Entered();
}

void TForm1::EnterGalleryForNewSite() {
    // The keyboard leaves the start panel for the frame, not for the next control in the tab
    // chain (the window's minimise button), and goes to the gallery when it shows.
    frame_->setFocus();
    panels_[StartScreen]->hide();
    startClose_->hide();
    ScreenMode = GalleryScreen;
    ShowStep(2);
    // The frame grows from its start-screen size to the gallery's; the gallery shows once it
    // has its full size.
    growFrom_ = frame_->geometry();
    FormResize();
    growTo_ = frame_->geometry();
    panels_[GalleryScreen]->hide();
    frame_->setGeometry(growFrom_);
    growStep_ = 0;
    growTimer_->start();
}

void TForm1::growStep() {
    ++growStep_;
    frame_->setGeometry(between(growFrom_, growTo_, growStep_, GrowSteps));
    if (growStep_ < GrowSteps)
        return;
    growTimer_->stop();
    FormResize();
    if (ScreenMode == GalleryScreen)
        panels_[GalleryScreen]->setFocus();
}

// The start screen as the New Site tab and Back show it: with the close button and the second
// banner while a site is open behind it.
void TForm1::showStartScreen() {
    growTimer_->stop();
    for (int m = StartScreen; m <= PublishScreen; ++m)
        panels_[size_t(m)]->hide();
    ScreenMode = StartScreen;
    SetFrameSize(StartFrameSize);
    panels_[StartScreen]->show();
    banner2_->show();
    startClose_->setVisible(siteOpen_);
    FormResize();
    ShowStep(1);
}

void TForm1::Image48Click() {
    clearTabHighlight();
    ShowTabs(false);
    showStartScreen();
    if (ShellScreen* start = screenFor(StartScreen))
        start->Entered();
}

void TForm1::Image49Click() {
    EnterScreen(AccountScreen);
}
void TForm1::Image50Click() {
    EnterScreen(GalleryScreen);
}
void TForm1::Image51Click() {
    EnterScreen(PageListScreen);
}
void TForm1::Image52Click() {
    EnterScreen(PublishScreen);
}
void TForm1::Image75Click() {
    EnterScreen(PageListScreen);
}

void TForm1::Image122Click() {
    showStartScreen();
}

void TForm1::ReturnToStartScreen() {
    Image122Click();
}
