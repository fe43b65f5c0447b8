#pragma once

#include <QObject>

class ImageButton;
class QComboBox;
class QLabel;
class QMenu;
class QRect;
class Shell;
namespace site {
struct SiteState;
}

// The editor screen's header: the page selector and the "This Page" link with its page menu
// on the left; on the right, aligned to the edit view's right edge, the save-status icon,
// Save, Preview and Publish.
class EditorHeader : public QObject {
    Q_OBJECT
public:
    explicit EditorHeader(Shell& shell);

    // The selector lists the site's pages with the open one selected.
    void FillPageSelector(const site::SiteState& state);
    // Right-aligns the buttons to host, the edit view's area.
    void Layout(const QRect& host);
    // The save lock's look: the busy animation beside Save, whose picture is the lock.
    void ShowSaveLock();
    void ShowSaveLockEnded();

    QComboBox* pageSelector() const { return pageSelector_; }
    QLabel* thisPageLink() const { return thisPage_; }
    QMenu* thisPageMenu() const { return pageMenu_; }
    // Opens the page menu just below the "This Page" link.
    void ShowPageMenu();

signals:
    void savePressed();
    void previewPressed();
    void publishPressed();
    // The user picked row picked of the page selector.
    void pagePicked(int picked);
    // The entries of the "This Page" menu.
    void savePageAsPicked();
    void pagePropertiesPicked();
    void renamePagePicked();
    void deletePagePicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& shell_;
    QComboBox* pageSelector_;
    ImageButton* save_;
    ImageButton* preview_;
    ImageButton* publish_;
    QLabel* saveStatus_;
    QLabel* thisPage_;
    QMenu* pageMenu_;
};
