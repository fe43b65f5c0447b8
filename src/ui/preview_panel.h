#pragma once

#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class WebBrowser;

// The panel that shows a page in the preview browser under a 25-pixel bar with a back arrow
// and a back link: the template preview on the gallery screen ("Back to Templates") and the
// whole-site preview on the editor screen ("Back to Editing"). It fills the screen it is
// opened on. The bar's Phone, Tablet and Desktop show the page at a phone's width (360 pixels),
// a tablet's (768) or the window's own, centred; the choice holds for the run.
class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    // browser becomes the panel's preview browser.
    explicit PreviewPanel(WebBrowser* browser, QWidget* parent = nullptr);

    // Puts the panel on screen, lays it out, shows it with the given back link and shows file.
    void Open(QWidget* screen, const QString& backCaption, const QString& file);
    // Fills the parent: bar on top, the browser below with its border cut off.
    void Layout();
    void Close();

    WebBrowser* browser() const { return browser_; }
    QString backCaption() const;

    // The widths the page is shown at; 0 is the window's own.
    static constexpr int PhoneWidth = 360;
    static constexpr int TabletWidth = 768;
    // Shows the page at width (one of the above, or 0); the chosen one of the bar stands out.
    void ShowAtWidth(int width);
    int shownWidth() const { return width_; }

signals:
    // The back link or the back arrow was clicked; the panel is already hidden.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markChosenWidth();

    WebBrowser* browser_;
    int width_ = 0;
    // Phone, Tablet and Desktop, with the width each shows.
    std::vector<std::pair<QLabel*, int>> widthLinks_;
    QWidget* bar_;
    QLabel* backArrow_;
    QLabel* backLink_;
    QWidget* browserArea_;
};
