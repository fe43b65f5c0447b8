#pragma once

#include "site/result.h"
#include "ui/shell.h"

#include <QObject>
#include <QPoint>
#include <QString>

class EditorHeader;
class PreviewPanel;
class RegionEditor;
class RegionOverlay;
class SavePageQuestion;
class WebBrowser;

// The page editor screen (Panel5): the header, the edit view (WebBrowser3) showing the
// editing copy of the page, the region editor a click on a region opens, and the whole-site
// preview. The edit view's host area lies at left 8, top 63 of the screen and fills the rest.
class EditView : public QObject, public ShellScreen {
    Q_OBJECT
public:
    // Puts the editor screen on its panel.
    explicit EditView(Shell& shell);

    // Shows the editing copy "editpage_.html", read afresh.
    void ShowEditingCopy();
    // Opens page fileName for editing and shows its editing copy.
    Result OpenPage(const QString& fileName);
    // Shows the page the core has just opened for editing (a new site opens "index" itself).
    void ShowOpenedPage();

    // The header's buttons.
    void SavePage();
    void PreviewSite();
    void SaveAndPublish();
    // The page selector's change: row picked.
    void SwitchPage(int picked);
    // A click at viewPoint of the edit view opens the region there, if any.
    void OpenRegionAt(QPoint viewPoint);
    // Opens region n, to come back to the present scroll offset after OK.
    void OpenRegion(int n);

    WebBrowser* view() const { return view_; }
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

    Shell& shell_;
    QWidget* screen_;
    WebBrowser* view_;
    EditorHeader* header_;
    RegionEditor* regionEditor_;
    RegionOverlay* overlay_;
    PreviewPanel* preview_;
    SavePageQuestion* question_;
    // The edit view's scroll offset from before a region was opened, restored once the
    // written region has been shown (0 = none).
    int scrollBack_ = 0;
};
