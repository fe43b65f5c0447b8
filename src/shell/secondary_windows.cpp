/*
 * Builds the two tool windows beside the main window. TForm2 loads the stored site while it is
 * constructed and then tells the main window what to show. TForm3 is a translucent overlay that
 * never takes focus.
 */
#include "shell/secondary_windows.h"

#include "shell/main_window.h"
#include "site/settings_store.h"
#include "ui/component_names.h"

TForm2::TForm2(site::SiteState& state, const site::Folders& folders, TForm1& mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(new QLabel(this)) {
    setObjectName(component::TForm2);
    setWindowOpacity(180.0 / 255.0);
    setCursor(Qt::SizeAllCursor);
    picture_->setObjectName(component::Image1);
    // The load runs inside the constructor, so the main window must already exist; without a site
    // it gets FormResize instead of entering the page list screen.
    siteLoaded_ = site::LoadSite(state, folders);
    if (siteLoaded_)
        mainWindow.EnterScreen(PageListScreen);
    else
        mainWindow.FormResize();
}

TForm3::TForm3()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(component::Form3);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::PointingHandCursor);
}
