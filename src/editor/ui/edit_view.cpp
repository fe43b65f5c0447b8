#include "editor/ui/edit_view.h"

#include "browser/web_browser.h"
#include "generator/edit_copies.h"

namespace {
constexpr int HostLeft = 8;
constexpr int HostTop = 63;
} // namespace

EditView::EditView(Shell& shell)
    : QObject(shell.screenPanel(EditorScreen)), shell_(shell),
      view_(new WebBrowser(shell.screenPanel(EditorScreen))) {
    view_->setObjectName(QStringLiteral("WebBrowser3"));
    view_->hide();
    shell.AddScreen(EditorScreen, this);
}

void EditView::StartUp() {
    view_->Navigate(shell_.folders().appDataDir + QStringLiteral("templates/1/index.html"));
}

void EditView::Layout() {
    const QWidget* screen = view_->parentWidget();
    view_->setGeometry(HostLeft, HostTop, screen->width() - 2 * HostLeft,
                       screen->height() - HostTop);
    view_->show();
}

void EditView::ShowEditingCopy() {
    view_->Navigate(EditingCopyPath(shell_.folders()));
}

Result EditView::OpenPage(const QString& fileName) {
    if (const Result opened = LoadPageForEditing(shell_.state(), shell_.folders(), fileName);
        !opened)
        return opened;
    ShowEditingCopy();
    return Result::success();
}
