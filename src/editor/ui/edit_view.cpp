#include "editor/ui/edit_view.h"

#include "browser/web_browser.h"
#include "editor/ui/editor_header.h"
#include "editor/ui/kept_changes_offer.h"
#include "editor/ui/region_editor.h"
#include "editor/ui/region_overlay.h"
#include "editor/ui/region_table.h"
#include "editor/ui/save_page_question.h"
#include "generator/edit_copies.h"
#include "pages/page_switch.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/overlay.h"
#include "ui/preview_panel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWebEngineSettings>
#include <algorithm>

namespace {
constexpr int HostLeft = 8;
constexpr int HostTop = 63;
// Graphics memory bounds a view's height; the rest of a longer page scrolls within the view.
constexpr int TallestView = 16000;
// What asks the page runs from a timer with an interval (see WebBrowser::evaluate).
constexpr int AskLaterMs = 1;

QScrollArea* makeScrollBox(QWidget* host, QWidget* pagePanel) {
    auto* box = new QScrollArea(host);
    box->setObjectName(component::ScrollBox5);
    box->setFrameShape(QFrame::NoFrame);
    // Always there, so the page's width does not change with its height.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWidget(pagePanel);
    return box;
}
} // namespace

EditView::EditView(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      screen_(shell.screenPanel(EditorScreen)), host_(new QWidget(screen_)),
      box_(makeScrollBox(host_, new QWidget)), pagePanel_(box_->widget()),
      view_(new WebBrowser(pagePanel_)), header_(new EditorHeader(shell)),
      regionEditor_(new RegionEditor(shell)),
      overlay_(new RegionOverlay(shell, view_, box_, header_->pageSelector())),
      question_(new SavePageQuestion(shell)) {
    host_->setObjectName(component::Panel23);
    host_->hide();
    pagePanel_->setObjectName(component::Panel26);
    pagePanel_->setAutoFillBackground(true);
    pagePanel_->setPalette(QPalette(Qt::white));
    view_->setObjectName(component::WebBrowser3);
    // The box scrolls; the view is as tall as the page and shows no scroll bars of its own.
    view_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    fitTimer_.setSingleShot(true);
    connect(&fitTimer_, &QTimer::timeout, this, &EditView::FitEditViewToPage);
    auto* previewBrowser = new WebBrowser;
    previewBrowser->setObjectName(component::WebBrowser1);
    preview_ = new PreviewPanel(previewBrowser, screen_);
    preview_->hide();
    overlay_->setTrackingAllowed([this] { return screen_->isVisible() && !preview_->isVisible(); });
    connect(overlay_, &RegionOverlay::regionClicked, this, &EditView::OpenRegion);

    connect(view_, &WebBrowser::DocumentComplete, this, &EditView::documentComplete);
    connect(header_, &EditorHeader::savePressed, this, &EditView::SavePage);
    connect(header_, &EditorHeader::previewPressed, this, &EditView::PreviewSite);
    connect(header_, &EditorHeader::publishPressed, this, &EditView::SaveAndPublish);
    connect(header_, &EditorHeader::pagePicked, this, &EditView::SwitchPage);
    connect(regionEditor_, &RegionEditor::written, this, &EditView::ShowEditingCopy);
    connect(regionEditor_, &RegionEditor::cancelled, this, [this] { scrollBack_ = 0; });
    connect(question_, &SavePageQuestion::pageOpened, this, &EditView::ShowOpenedPage);
    // Staying on the page from another screen comes back to the editor.
    connect(question_, &SavePageQuestion::stayed, this, [this] {
        if (!screen_->isVisible())
            shell_.EnterScreen(EditorScreen);
        header_->FillPageSelector(shell_.state());
    });
    // Closing the window takes the open region into the page, as OK would, before it asks.
    connect(question_, &SavePageQuestion::closing, this,
            [this](bool* taken) { *taken = regionEditor_->TakeIntoPage(); });
    connect(new KeptChangesOffer(shell), &KeptChangesOffer::restored, this,
            &EditView::ShowOpenedPage);
    connect(new QShortcut(QKeySequence::Save, screen_), &QShortcut::activated, this,
            &EditView::SaveFromKeyboard);
    // Leaving the screen (a tab, the start screen) with unsaved changes asks first; the
    // question then stands over the screen that was entered.
    screen_->installEventFilter(this);
    shell.AddScreen(EditorScreen, this);
}

void EditView::StartUp() {
    view_->Navigate(shell_.folders().appDataDir + QStringLiteral("templates/1/index.html"));
}

void EditView::Layout() {
    const QRect host(HostLeft, HostTop, screen_->width() - 2 * HostLeft,
                     screen_->height() - HostTop);
    host_->setGeometry(host);
    box_->setGeometry(host_->rect());
    host_->show();
    // The page follows the box's width at once; its height once the page has been asked.
    const QSize port = box_->viewport()->size();
    pagePanel_->resize(port.width(), std::max(pagePanel_->height(), port.height()));
    view_->resize(port.width(), std::max(view_->height(), port.height()));
    fitTimer_.start(AskLaterMs);
    header_->Layout(host);
    overlay_->InvalidateRegionRects();
    if (preview_->isVisible())
        preview_->Layout();
}

void EditView::Entered() {
    header_->FillPageSelector(shell_.state());
}

void EditView::SaveLockEnded() {
    header_->ShowSaveLockEnded();
}

void EditView::ShowEditingCopy() {
    pageShown_ = false;
    view_->Navigate(generator::EditingCopyPath(shell_.folders()));
}

site::Result EditView::OpenPage(const QString& fileName) {
    if (const site::Result opened =
            generator::LoadPageForEditing(shell_.state(), shell_.folders(), fileName);
        !opened)
        return opened;
    ShowOpenedPage();
    return site::Result::success();
}

void EditView::ShowOpenedPage() {
    scrollBack_ = 0;
    header_->FillPageSelector(shell_.state());
    preview_->Close();
    // Another page starts at its top, and is measured from the box's height up.
    const QSize port = box_->viewport()->size();
    pagePanel_->resize(port);
    view_->resize(port);
    box_->verticalScrollBar()->setValue(0);
    ShowEditingCopy();
}

void EditView::ShowPageAgain() {
    header_->FillPageSelector(shell_.state());
    preview_->Close();
    scrollBack_ = view_->ScrollTop().value_or(0);
    ShowEditingCopy();
}

void EditView::SavePage() {
    if (shell_.saveLocked())
        return;
    header_->ShowSaveLock();
    if (const site::Result saved = generator::SavePage(shell_.state(), shell_.folders()); !saved) {
        header_->ShowSaveLockEnded();
        shell_.ShowError(saved.message);
        return;
    }
    shell_.StartSaveLock();
}

void EditView::SaveFromKeyboard() {
    if (preview_->isVisible() || !screen_->isVisible())
        return;
    // Over the region editor the region goes into the page first, as its OK would; any other
    // card (a dialog, a question, the busy card) has the keyboard to itself.
    if (shell_.overlayShown()) {
        if (shell_.overlay().topCard() != regionEditor_->card() || !regionEditor_->TakeIntoPage())
            return;
    }
    SavePage();
}

void EditView::PreviewSite() {
    SavePage();
    QString file;
    if (const site::Result made = generator::PreviewSite(shell_.state(), shell_.folders(), &file);
        !made) {
        shell_.ShowError(made.message);
        return;
    }
    preview_->Open(screen_, QStringLiteral("Back to Editing"), file);
}

void EditView::SaveAndPublish() {
    // Publishing goes out from the page files: the open page is written whatever the lock.
    if (const site::Result saved = generator::SavePage(shell_.state(), shell_.folders()); !saved) {
        shell_.ShowError(saved.message);
        return;
    }
    shell_.EnterScreen(PublishScreen);
}

void EditView::SwitchPage(int picked) {
    const QString shownPage = shell_.state().CurrentPageFileName;
    const bool editorShown = screen_->isVisible();
    const site::Result switched =
        pages::SwitchPage(shell_.state(), shell_.folders(), picked, editorShown);
    if (shell_.state().PendingPageSwitch) {
        question_->Ask();
        return;
    }
    if (!switched) {
        header_->FillPageSelector(shell_.state());
        shell_.ShowError(switched.message);
        return;
    }
    // The open page picked again stays as it is, scrolled where it was.
    if (editorShown && shell_.state().CurrentPageFileName == shownPage) {
        header_->FillPageSelector(shell_.state());
        return;
    }
    ShowOpenedPage();
}

void EditView::OpenRegionAt(QPoint viewPoint) {
    if (shell_.overlayShown() || preview_->isVisible() || !screen_->isVisible())
        return;
    const int scrolled = view_->ScrollTop().value_or(0);
    OpenRegion(RegionAt(ComputeRegionRects(*view_), viewPoint + QPoint(0, scrolled)));
}

void EditView::OpenRegion(int n) {
    if (n == 0 || shell_.overlayShown())
        return;
    scrollBack_ = view_->ScrollTop().value_or(0);
    overlay_->hide();
    regionEditor_->Open(n);
}

void EditView::FitEditViewToPage() {
    if (fitting_) {
        fitTimer_.start(AskLaterMs);
        return;
    }
    if (view_->ReadyState() != 4 || !host_->isVisible())
        return;
    fitting_ = true;
    QScrollBar* scroll = box_->verticalScrollBar();
    const int scrolled = scroll->value();
    const QSize port = box_->viewport()->size();
    std::optional<WebBrowser::PageMeasure> measured = view_->MeasurePage();
    // A page is never measured shorter than its view: one whose content may have become
    // shorter is measured again in a view of the box's height.
    if (measured && measured->pageHeight <= view_->height() && view_->height() > port.height() &&
        measured->contentHeight < view_->height() - 1) {
        view_->resize(port);
        measured = view_->MeasurePage();
    }
    fitting_ = false;
    if (!measured)
        return;
    const int pageHeight = std::clamp(measured->pageHeight, port.height(), TallestView);
    pagePanel_->resize(port.width(), pageHeight);
    view_->setGeometry(0, 0, port.width(), pageHeight);
    scroll->setValue(scrolled);
    overlay_->InvalidateRegionRects();
}

void EditView::documentComplete(bool ok) {
    // The page's own widget appears with its first document: clicks on it open regions.
    if (QWidget* page = view_->focusProxy())
        page->installEventFilter(this);
    // Fitting asks the page: from a timer with an interval, where the answers get through.
    QTimer::singleShot(AskLaterMs, this, [this, ok] { showLoadedPage(ok); });
}

void EditView::showLoadedPage(bool ok) {
    if (view_->ReadyState() != 4)
        return; // another load has begun; its completion comes next
    FitEditViewToPage();
    if (ok && scrollBack_ > 0)
        view_->ScrollBy(0, scrollBack_);
    scrollBack_ = 0;
    overlay_->InvalidateRegionRects();
    pageShown_ = true;
}

bool EditView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        if (pages::AskToSaveChanges(shell_.state(), true))
            // Once the new screen is up, so the question stands over it.
            QTimer::singleShot(0, question_, &SavePageQuestion::Ask);
    } else if (event->type() == QEvent::Wheel && watched == view_->focusProxy() &&
               view_->height() < TallestView) {
        // The page has nothing to scroll: the wheel scrolls the box.
        QCoreApplication::sendEvent(box_->verticalScrollBar(), event);
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == view_->focusProxy()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        // The page gets the press too (its links are inert); the engine is asked where the
        // regions are afterwards.
        if (press->button() == Qt::LeftButton)
            QTimer::singleShot(AskLaterMs, this, [this, at] { OpenRegionAt(at); });
    }
    return QObject::eventFilter(watched, event);
}
