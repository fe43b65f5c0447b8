#pragma once

#include "ui/shell.h"

#include <QObject>

class ImageButton;
class PreviewPanel;
class QLabel;
class TemplateGallery;

// The template gallery screen (Panel2): the heading, the grid of templates, the preview panel
// and the action buttons. Reached for a new site (Next and Back shown, Save hidden) or from
// the Template tab to give the open site another design (Save shown, Next and Back hidden).
class TemplateGalleryScreen : public QObject, public ShellScreen {
    Q_OBJECT
public:
    enum class Mode { NewSite, TemplateChange };

    // Puts its controls on the gallery screen's panel; its preview browser is WebBrowser1.
    explicit TemplateGalleryScreen(Shell& shell);

    void EnterForNewSite();
    void EnterForTemplateChange();
    Mode mode() const { return mode_; }

    TemplateGallery* gallery() const { return gallery_; }
    PreviewPanel* previewPanel() const { return preview_; }
    ImageButton* nextButton() const { return next_; }
    ImageButton* saveButton() const { return save_; }
    QLabel* backButton() const { return back_; }

    // Once per run: the gallery is built and the preview browser shows the first template.
    void StartUp() override;
    // The grid, the ticks and the buttons, for the screen's current size.
    void Layout() override;
    // From the Template tab: the open site gets another design.
    void Entered() override;
    void SaveLockEnded() override;

signals:
    void nextClicked();
    void saveClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterMode(Mode mode);

    Shell& shell_;
    QWidget* screen_;
    Mode mode_ = Mode::NewSite;
    QLabel* heading_;
    TemplateGallery* gallery_;
    PreviewPanel* preview_;
    ImageButton* next_; // Image31
    ImageButton* save_; // Image54
    QLabel* back_;      // Image122
};
