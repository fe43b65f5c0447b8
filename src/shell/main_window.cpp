// The main window's parts and its creation at start-up.
#include "shell/main_window.h"

#include "shell/browser_right_click_filter.h"
#include "site/settings_store.h"
#include "ui/accessible_controls.h"
#include "ui/component_names.h"
#include "ui/message_box.h"
#include "ui/overlay.h"
#include "ui/password_echo.h"
#include "ui/shell_palette.h"
#include "ui/worker_runner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

namespace {

// An invalid colour, the default, leaves the widget unstyled; a valid one is set through an
// object-name selector so the background does not spread to child widgets.
QWidget* plainWidget(QWidget* parent, const QString& name, const QColor& colour = {}) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    if (colour.isValid()) {
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(name, colour.name()));
    }
    return w;
}

// Created stopped and, as QTimer is by default, repeating; each is started elsewhere.
QTimer* makeTimer(QObject* owner, const QString& name, int interval) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

} // namespace

// Borderless: the window draws its own title area and corners. X11 gives a frameless window
// no drop shadow; a compositing window manager may add one, and the window asks for nothing
// more, as painting its own would need a translucent margin around the rounded mask.
TForm1::TForm1(site::SiteState& state, const site::Folders& folders, service::ServiceConfig config,
               const ScreenInstaller& install)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), state_(state), folders_(folders),
      config_(std::move(config)) {
    setObjectName(component::TForm1);
    setWindowTitle(QStringLiteral("Tavo Website Builder"));
    setAttribute(Qt::WA_StyledBackground);
    // The #TForm1 selector depends on the object name set just above.
    setStyleSheet(
        QStringLiteral("#TForm1 { background: %1; }").arg(ShellPalette::Workspace.name()));
    Timer1 = makeTimer(this, component::Timer1, 10);
    Timer2 = makeTimer(this, component::Timer2, 4000);
    growTimer_ = makeTimer(this, component::GrowTimer, 10);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(growTimer_, &QTimer::timeout, this, &TForm1::growStep);
    // The worker calls ShowBusy with an operation's caption, such as "Logging In", to put up the
    // busy card.
    worker_ = new WorkerRunner([this](const QString& caption) { ShowBusy(caption); }, this);
    // Lets a close asked for during an operation happen once the operation ends.
    connect(worker_, &WorkerRunner::finished, this, &TForm1::workerFinished);

    // Later siblings stack above earlier ones: the frame goes in first, the screens over it, the
    // overlay last on top; install runs after all three so screens find their panels.
    buildFrame();
    buildScreens();
    buildOverlay();
    if (install)
        install(*this);

    // At least the smallest size FormResize allows, so no screen makes the window grow.
    const QSize first(1202, 640);
    resize(first);
    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.left() + desk.width() / 2 - first.width() / 2,
             desk.top() + desk.height() / 2 - first.height() / 2);
    }
    // Runs after install, so every screen registered by then receives StartUp; FormResize then
    // lays everything out at the first size.
    FormCreate();
    FormResize();
}

TForm1::~TForm1() {
    // The right-click filter was installed on the whole application, so it has to come off here.
    FormDestroy();
}

ImageButton* TForm1::MakeButton(QWidget* parent, const QString& objectName, int set,
                                ImageButton::ReleaseTo release) {
    return new ImageButton(parent, objectName, Pictures, set, release);
}

// Any mode outside StartScreen to PublishScreen gives null, which AddScreen and screenFor use as
// their range check.
QWidget* TForm1::screenPanel(int mode) const {
    return mode >= StartScreen && mode <= PublishScreen ? panels_[size_t(mode)] : nullptr;
}

void TForm1::AddScreen(int mode, ShellScreen* screen) {
    // An unknown mode is ignored; registering a mode twice keeps the later screen.
    if (screenPanel(mode))
        screens_[size_t(mode)] = screen;
}

ShellScreen* TForm1::screenFor(int mode) const {
    return screenPanel(mode) ? screens_[size_t(mode)] : nullptr;
}

void TForm1::ShowInformation(const QString& text) {
    ShowInformationMessage(this, text);
}

void TForm1::ShowError(const QString& text) {
    ShowErrorMessage(this, text);
}

void TForm1::buildFrame() {
    const QString data = folders_.appDataDir;
    titleArea_ = plainWidget(this, component::TitleArea, ShellPalette::Header);
    strip_ = plainWidget(this, component::Image2, ShellPalette::Accent);
    strip_->setFixedHeight(4);

    banner1_ = new QLabel(this);
    banner1_->setObjectName(component::StartBanner1);
    banner1_->setPixmap(QPixmap(data + QStringLiteral("banner1.png")));
    banner1_->adjustSize();

    frame_ = plainWidget(this, component::Image3);
    // No colour was passed to plainWidget, so the styled-background attribute is set here for the
    // frame's own sheet.
    frame_->setAttribute(Qt::WA_StyledBackground);
    frame_->setStyleSheet(
        QStringLiteral("#Image3 { background: %1; border: 1px solid %2; border-bottom: none;"
                       " border-top-left-radius: 8px; border-top-right-radius: 8px; }")
            .arg(ShellPalette::Card.name(), ShellPalette::CardLine.name()));
    frame_->resize(941, 340);
    bottomBar_ = new QLabel(this);
    bottomBar_->setObjectName(component::Image20);
    bottomBar_->setPixmap(QPixmap(data + QStringLiteral("bottom_bar.png")));
    bottomBar_->adjustSize();
    // %1 is the side's object name, %2 its fill and %3 its bottom line.
    const QString sideStyle =
        QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }");
    bottomLeft_ = plainWidget(this, component::Image20Left);
    bottomRight_ = plainWidget(this, component::Image20Right);
    for (QWidget* side : {bottomLeft_, bottomRight_}) {
        side->setAttribute(Qt::WA_StyledBackground);
        side->setStyleSheet(sideStyle.arg(side->objectName(), ShellPalette::Card.name(),
                                          ShellPalette::CardLine.name()));
    }

    banner2_ = new QLabel(this);
    banner2_->setObjectName(component::StartBanner2);
    banner2_->setPixmap(QPixmap(data + QStringLiteral("banner2.png")));
    banner2_->adjustSize();
    startArt_ = new QLabel(this);
    startArt_->setObjectName(component::StartPicture);
    startArt_->setPixmap(QPixmap(data + QStringLiteral("start_art.png")));
    startArt_->adjustSize();
}

void TForm1::buildScreens() {
    // Indexed by mode value; entry 0 is empty.
    const QString names[7] = {{},
                              component::Panel1,
                              component::Panel2,
                              component::Panel5,
                              component::Panel10,
                              component::Panel11,
                              component::Panel14};
    for (int mode = StartScreen; mode <= PublishScreen; ++mode) {
        panels_[size_t(mode)] = plainWidget(this, names[mode]);
        panels_[size_t(mode)]->hide();
    }
    // Only the start screen's panel is visible at first; the others stay hidden.
    QWidget* start = panels_[StartScreen];
    start->resize(600, 240);
    start->show();

    // The parts of the title area lie over the screens.
    startClose_ = MakeButton(this, component::Image75, 4, ImageButton::ReleaseTo::Normal);
    startClose_->setToolTip(QStringLiteral("Back to your site"));
    startClose_->hide();
    connect(startClose_, &ImageButton::clicked, this, &TForm1::Image75Click);

    const QString data = folders_.appDataDir;
    logo_ = new QLabel(this);
    logo_->setObjectName(component::Logo);
    logo_->setPixmap(QPixmap(data + QStringLiteral("logo.png")));
    logo_->adjustSize();
    logo_->move(22, 24);
    title_ = new QLabel(this);
    title_->setObjectName(component::Image18);
    title_->setPixmap(QPixmap(data + QStringLiteral("title.png")));
    title_->adjustSize();
    // step1.png to step3.png; only step 1 shows at start.
    for (int n = 1; n <= 3; ++n) {
        auto* step = new QLabel(this);
        step->setObjectName(component::StepPicture(n));
        step->setPixmap(QPixmap(data + QStringLiteral("step%1.png").arg(n)));
        step->adjustSize();
        step->setVisible(n == 1);
        steps_[size_t(n - 1)] = step;
    }
    // The three tab arrays run in parallel: tab k takes entry k - 1 of each and picture set 10 +
    // k, so New Site uses set 11 and Publish set 15.
    void (TForm1::*tabActions[5])() = {&TForm1::Image48Click, &TForm1::Image49Click,
                                       &TForm1::Image50Click, &TForm1::Image51Click,
                                       &TForm1::Image52Click};
    const char* tabCaptions[5] = {"New Site", "My Account", "Template", "Page Manager", "Publish"};
    const QString tabNames[5] = {component::Image48, component::Image49, component::Image50,
                                 component::Image51, component::Image52};
    for (int k = 1; k <= 5; ++k) {
        auto* tab = MakeButton(this, tabNames[k - 1], 10 + k, ImageButton::ReleaseTo::Normal);
        MakeAccessibleControl(tab, QAccessible::PageTab);
        tab->setAccessibleName(QLatin1String(tabCaptions[k - 1]));
        // The guard reports whether this tab is the selected one by comparing SelectedTab with k.
        tab->setGuard([this, k] { return SelectedTab == k; });
        tab->hide();
        connect(tab, &ImageButton::clicked, this, tabActions[k - 1]);
        tabs_[size_t(k - 1)] = tab;
    }
    minimiseButton_ = MakeButton(this, component::Image15, 2, ImageButton::ReleaseTo::Normal);
    fillButton_ = MakeButton(this, component::Image16, 3, ImageButton::ReleaseTo::Normal);
    closeButton_ = MakeButton(this, component::Image17, 4, ImageButton::ReleaseTo::Normal);
    minimiseButton_->setToolTip(QStringLiteral("Minimise"));
    fillButton_->setToolTip(QStringLiteral("Fill the screen / Restore"));
    closeButton_->setToolTip(QStringLiteral("Close"));
    connect(minimiseButton_, &ImageButton::clicked, this, &TForm1::Image15Click);
    connect(fillButton_, &ImageButton::clicked, this, &TForm1::Image16Click);
    connect(closeButton_, &ImageButton::clicked, this, &TForm1::Image17Click);

    grip_ = new QLabel(this);
    grip_->setObjectName(component::ResizeGrip);
    grip_->setPixmap(QPixmap(data + QStringLiteral("grip.png")));
    grip_->adjustSize();
    grip_->setCursor(Qt::SizeFDiagCursor);
    // The grip's mouse events go to this window's eventFilter.
    grip_->installEventFilter(this);

    const QString lineNames[4] = {component::BorderLeft, component::BorderRight,
                                  component::BorderTop, component::BorderBottom};
    const QString cornerNames[4] = {component::corner_tl, component::corner_tr,
                                    component::corner_bl, component::corner_br};
    // Each corner picture is named after its corner's object name plus .png; corners let mouse
    // events through to whatever lies beneath.
    for (size_t i = 0; i < 4; ++i) {
        borderLines_[i] = plainWidget(this, lineNames[i], ShellPalette::HeaderLine);
        corners_[i] = new QLabel(this);
        corners_[i]->setObjectName(cornerNames[i]);
        corners_[i]->setPixmap(QPixmap(data + cornerNames[i] + QStringLiteral(".png")));
        corners_[i]->adjustSize();
        corners_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QList<QWidget*> headerParts = {titleArea_, logo_,     title_,
                                         steps_[0],  steps_[1], steps_[2]};
    // The title area and the pictures on it share this window's event filter.
    for (QWidget* header : headerParts)
        header->installEventFilter(this);
}

void TForm1::buildOverlay() {
    // Created last, so the overlay is the top sibling over the frame, screens and title parts.
    overlay_ = new Overlay(this, folders_.appDataDir, Pictures);
}

void TForm1::FormCreate() {
    ScreenMode = StartScreen;
    FillsWorkArea = false;
    // The account is loaded into the shared state before any screen's StartUp reads it.
    site::LoadAccount(state_, folders_);
    SaveLock = false;
    rightClickFilter_ = new BrowserRightClickFilter(this);
    // Installed on the application, so it sees events for every object until FormDestroy removes
    // it.
    qApp->installEventFilter(rightClickFilter_);
    // A missing button picture ends the set-up here, like any other failure in it.
    const bool picturesLoaded = LoadPictureSets(Pictures, folders_.appDataDir);
    // Every button is shown normal whether or not the pictures loaded; only the screens' StartUp
    // is skipped on failure.
    for (ImageButton* button : findChildren<ImageButton*>())
        button->showNormal();
    if (!picturesLoaded)
        return;
    // Modes with no registered screen hold null and are skipped.
    for (ShellScreen* screen : screens_)
        if (screen)
            screen->StartUp();
}

void TForm1::FormDestroy() {
    if (rightClickFilter_)
        qApp->removeEventFilter(rightClickFilter_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Everything is saved as it changes: closing needs no question. A running worker is
    // writing pages or the store, though: the window closes once it has ended, its busy card
    // up until then.
    if (worker_->running()) {
        // Remembered so workerFinished closes the window once the operation has ended.
        closeWhenWorkerEnds_ = true;
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TForm1::workerFinished() {
    if (closeWhenWorkerEnds_) {
        // Cleared before close, so the second closeEvent, with the worker idle, accepts.
        closeWhenWorkerEnds_ = false;
        close();
    }
}

bool TForm1::event(QEvent* event) {
    // A custom event type, handled here and consumed.
    if (event->type() == QEvent::Type(MaskPasswordMessage)) {
        MaskPasswordBox();
        return true;
    }
    return QWidget::event(event);
}

void TForm1::MaskPasswordBox() {
    // Only the front-most modal dialog is masked; with none open nothing happens.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        return;
    if (auto* input = qobject_cast<QInputDialog*>(front))
        input->setTextEchoMode(QLineEdit::Password);
    // The first line edit of any modal dialog is masked, not only of an input dialog.
    if (auto* edit = front->findChild<QLineEdit*>())
        MaskWithAsterisks(edit);
}
