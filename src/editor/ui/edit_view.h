#pragma once

#include "site/result.h"
#include "ui/shell.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

class EditorHeader;
class PreviewPanel;
class QScrollArea;
class RegionEditor;
class RegionOverlay;
class SavePageQuestion;
class WebBrowser;

// The page editor screen (Panel5): the header, the edit view (WebBrowser3) showing the
// editing copy of the page, the region editor a click on a region opens, and the whole-site
// preview. The edit view's host area (Panel23) lies at left 8, top 63 of the screen and fills
// the rest; in it the scroll box (ScrollBox5) scrolls the page panel (Panel26), which holds the
// edit view made as tall as the page, so the view itself never scrolls.
class EditView : public QObject, public ShellScreen {
    Q_OBJECT
public:
    // Puts the editor screen on its panel.
    explicit EditView(Shell& shell);

    // Shows the editing copy "editpage_.html", read afresh.
    void ShowEditingCopy();
    // Opens page fileName for editing and shows its editing copy.
    site::Result OpenPage(const QString& fileName);
    // Shows the page the core has just opened for editing (a new site opens "index" itself).
    void ShowOpenedPage();
    // Shows the open page afresh (its name, head or menus changed), scrolled where it was.
    void ShowPageAgain();

    // The header's buttons.
    void SavePage();
    void PreviewSite();
    void SaveAndPublish();
    // Ctrl+S: saves the page, over the region editor after taking the region into it.
    void SaveFromKeyboard();
    // The page selector's change: row picked.
    void SwitchPage(int picked);
    // A click at viewPoint of the edit view opens the region there, if any.
    void OpenRegionAt(QPoint viewPoint);
    // Opens region n, to come back to the present scroll offset after OK.
    void OpenRegion(int n);
    // Sizes the page panel and the edit view to the shown page, keeping the box's scroll
    // offset; the region rectangles follow.
    void FitEditViewToPage();

    WebBrowser* view() const { return view_; }
    QScrollArea* scrollBox() const { return box_; }
    // The editing copy has loaded and the view has been fitted to it.
    bool pageShown() const { return pageShown_; }
    EditorHeader* header() const { return header_; }
    RegionEditor* regionEditor() const { return regionEditor_; }
    RegionOverlay* regionOverlay() const { return overlay_; }
    PreviewPanel* preview() const { return preview_; }
    SavePageQuestion* savePageQuestion() const { return question_; }

    void StartUp() override;
    void Layout() override;
    void Entered() override;
    void SaveLockEnded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void documentComplete(bool ok);
    void showLoadedPage(bool ok);

    Shell& shell_;
    QWidget* screen_;
    QWidget* host_;
    QScrollArea* box_;
    QWidget* pagePanel_;
    WebBrowser* view_;
    EditorHeader* header_;
    RegionEditor* regionEditor_;
    RegionOverlay* overlay_;
    PreviewPanel* preview_;
    SavePageQuestion* question_;
    // The document's own scroll offset from before a region was opened (a page too tall for the
    // view scrolls within it), restored once the written region has been shown (0 = none). The
    // box keeps its own offset through the reload.
    int scrollBack_ = 0;
    bool pageShown_ = false;
    // Fitting asks the page and waits for its answers: layouts during a resize are gathered
    // into one fit, and a fit never runs inside another.
    QTimer fitTimer_;
    bool fitting_ = false;
};
