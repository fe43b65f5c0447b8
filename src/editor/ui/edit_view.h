#pragma once

#include "site/result.h"
#include "ui/shell.h"

#include <QObject>
#include <QString>

class WebBrowser;

// The page editor screen's edit view (WebBrowser3), which shows the editing copy of the page.
// Its host area lies at left 8, top 63 of the screen and fills the rest.
class EditView : public QObject, public ShellScreen {
    Q_OBJECT
public:
    // Puts the edit view on the editor screen's panel.
    explicit EditView(Shell& shell);

    // Shows the editing copy "editpage_.html", read afresh.
    void ShowEditingCopy();
    // Opens page fileName for editing and shows its editing copy.
    Result OpenPage(const QString& fileName);

    WebBrowser* view() const { return view_; }

    void StartUp() override;
    void Layout() override;

private:
    Shell& shell_;
    WebBrowser* view_;
};
