#pragma once

#include "ui/picture_sets.h"
#include "ui/shell.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>

class BrowserRightClickFilter;
class Overlay;

// The message that masks the open password box with "*".
inline constexpr int MaskPasswordMessage = 1224;

// The main window: a borderless frame around one screen at a time, the tabs and the step
// indicator, the modal overlay, and the timers of the window. The screens reach it only
// through Shell.
class TForm1 : public QWidget, public Shell {
    Q_OBJECT
public:
    // install puts the screens of the other subsystems on the window once its own parts exist
    // and before start-up loads anything.
    TForm1(site::SiteState& state, const site::Folders& folders, service::ServiceConfig config = {},
           const ScreenInstaller& install = {});
    ~TForm1() override;

    // Shell.
    site::SiteState& state() override { return state_; }
    const site::Folders& folders() const override { return folders_; }
    const service::ServiceConfig& serviceConfig() const override { return config_; }
    QWidget* screenPanel(int mode) const override;
    void AddScreen(int mode, ShellScreen* screen) override;
    int screenMode() const override { return ScreenMode; }
    void EnterScreen(int mode) override;
    void EnterGalleryForNewSite() override;
    void ReturnToStartScreen() override;
    ImageButton* MakeButton(QWidget* parent, const QString& objectName, int set,
                            ImageButton::ReleaseTo release) override;
    Overlay& overlay() const override { return *overlay_; }
    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool saveLocked() const override { return SaveLock; }
    void StartSaveLock() override;
    WorkerRunner& Worker() override { return *worker_; }

    int selectedTab() const { return SelectedTab; }
    bool fillsWorkArea() const { return FillsWorkArea; }
    const PictureSets& pictures() const { return Pictures; }

    // Lays the window out for the current screen; run on every size and screen change.
    void FormResize();

    // What a person clicks on the window's own parts.
    void Image48Click();  // New Site tab
    void Image49Click();  // My Account tab
    void Image50Click();  // Template tab
    void Image51Click();  // Page Manager tab
    void Image52Click();  // Publish tab
    void Image75Click();  // close the start screen: back to the open site
    void Image122Click(); // Back in the new site's gallery
    void Image15Click();  // minimise
    void Image16Click();  // fill the work area / restore
    void Image17Click();  // close

signals:
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildScreens();
    void buildOverlay();
    void FormCreate();
    void FormDestroy();
    void MaskPasswordBox();
    void applyWindowShape();
    void layoutFrameParts(int W, int H);
    void layoutStartScreen(int W);
    void layoutSiteScreen(int W, int H);
    void SelectTab(int k);
    void clearTabHighlight();
    void ShowStep(int n);
    void ShowTabs(bool shown);
    void SetFrameSize(QSize size);
    void showStartScreen();
    void Timer1Timer();
    void Timer2Timer();
    void growStep();
    void startTitleDrag(QWidget* source, const QPoint& globalPos);
    void workerFinished();
    ShellScreen* screenFor(int mode) const;

    site::SiteState& state_;
    site::Folders folders_;
    service::ServiceConfig config_;
    PictureSets Pictures;
    BrowserRightClickFilter* rightClickFilter_ = nullptr;
    WorkerRunner* worker_ = nullptr;
    std::array<ShellScreen*, 7> screens_{};
    bool inFormResize_ = false;

    // Values of the window.
    int ScreenMode = StartScreen;
    int SelectedTab = 0;
    bool SaveLock = false;
    bool FillsWorkArea = false;
    // A site is open behind the start screen: its close button leads back to it.
    bool siteOpen_ = false;
    // Closing waits for the running worker.
    bool closeWhenWorkerEnds_ = false;

    QTimer* Timer1 = nullptr; // resize grip steps
    QTimer* Timer2 = nullptr; // end of the save lock
    QTimer* growTimer_ = nullptr;

    // Frame.
    QWidget* titleArea_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* title_ = nullptr;     // Image18
    QWidget* strip_ = nullptr;    // Image2
    QWidget* frame_ = nullptr;    // Image3
    QLabel* bottomBar_ = nullptr; // Image20
    QWidget* bottomLeft_ = nullptr;
    QWidget* bottomRight_ = nullptr;
    std::array<QWidget*, 4> borderLines_{};
    std::array<QLabel*, 4> corners_{};
    QLabel* grip_ = nullptr;
    std::array<QLabel*, 3> steps_{};
    std::array<ImageButton*, 5> tabs_{};
    ImageButton* minimiseButton_ = nullptr;
    ImageButton* fillButton_ = nullptr;
    ImageButton* closeButton_ = nullptr;

    // Start screen.
    QLabel* banner1_ = nullptr;
    QLabel* banner2_ = nullptr;
    QLabel* startArt_ = nullptr;
    ImageButton* startClose_ = nullptr; // Image75

    // Screens 1 to 6.
    std::array<QWidget*, 7> panels_{};

    Overlay* overlay_ = nullptr; // Panel7

    // Window state.
    QRect savedBounds_;
    bool resizing_ = false;
    QPoint resizeStartCursor_;
    QSize resizeStartSize_;
    bool dragging_ = false;
    QPoint dragOffset_;
    int growStep_ = 0;
    QRect growFrom_;
    QRect growTo_;
};
