#pragma once

// A real four-page site, made by the program's own new-site run, opened by start-up on the
// page list, with the page list and its dialogs installed.
#include "modal_answers.h"
#include "shell_fixture.h"
#include "shown_child.h"

#include "generator/edit_copies.h"
#include "generator/new_site.h"
#include "generator/template_library.h"
#include "site/text_file.h"
#include "support/menu_reader.h"
#include "support/whole_site.h"
#include "ui/component_names.h"
#include "ui/worker_runner.h"

#include <QLabel>
#include <QTest>

inline const QStringList DefaultPages = {QStringLiteral("index"), QStringLiteral("about-us"),
                                         QStringLiteral("picture-gallery"),
                                         QStringLiteral("contact-us")};

// The page list and its dialogs, opening pages with the core as the editor does, without the
// editor's browser.
inline void InstallPageListWithOpener(Shell& shell) {
    auto* dialogs = new PageDialogs(shell);
    new PageListPanel(shell, *dialogs, [&shell](const QString& fileName) {
        return generator::LoadPageForEditing(shell.state(), shell.folders(), fileName);
    });
}

// A site made by the program's own new-site run, stored, and opened by start-up on the page
// list.
struct PageListWindow {
    TempHome home;
    site::SiteState state;
    ProgramWindows windows;

    explicit PageListWindow(const ScreenInstaller& install = InstallPageListWithOpener,
                            const std::function<void(site::SiteState&)>& adjust = {}) {
        site::SiteState stored;
        EXPECT_TRUE(generator::CreateNewSite(stored, folders(), QStringLiteral("bakery"), 0));
        if (adjust) {
            adjust(stored);
            EXPECT_TRUE(site::SavePages(stored, folders()));
        }
        open(install);
    }
    // A site of pageCount pages, each with its file and its menu.
    struct BigSite {
        int pageCount;
    };
    explicit PageListWindow(BigSite big) {
        MakeBigSite(home, big.pageCount);
        open(InstallPageListWithOpener);
    }
    void open(const ScreenInstaller& install) {
        windows = CreateProgramWindows(state, folders(), {}, install);
        form().resize(1200, 800);
        form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
        Settle();
    }
    TForm1& form() { return *windows.form1; }
    const site::Folders& folders() const { return home.folders(); }
    template <typename T = QWidget> T* child(const QString& name) {
        return ShownChild<T>(&form(), name);
    }
    // The control of the i-th row that part names (component::PageRowPicture and its kin).
    QWidget* row(QString (*part)(int), int i) { return child(part(i)); }
    bool shown(QWidget* w) { return w && w->isVisibleTo(&form()); }
    bool shown(const QString& name) { return shown(child(name)); }
    PageListPanel* panel() { return form().findChild<PageListPanel*>(); }
    PageDialogs* dialogs() { return form().findChild<PageDialogs*>(); }
    PageRows* rows() { return panel()->rows(); }
    void click(QWidget* w) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        Settle();
    }
    void clickOk() { click(child(component::Image43)); }
    QString pageFile(const QString& name) {
        return site::LoadTextFile(generator::PageFilePath(folders(), name));
    }
    // The main menu's link targets of a page, in order.
    QStringList menuOf(const QString& name) {
        const QString index = site::LoadTextFile(
            generator::SelectedTemplateFolder(state, folders()) + QStringLiteral("index.html"));
        QStringList targets;
        for (const MenuLink& link : ReadMainMenu(pageFile(name), index))
            targets << link.target;
        return targets;
    }
    site::SiteState stored() {
        site::SiteState s;
        EXPECT_TRUE(site::LoadSite(s, folders()));
        return s;
    }
    // Sends a pointer event to row d's handle, at global point at.
    void pointer(QEvent::Type type, int d, QPoint at) {
        QWidget* handle = row(component::PageRowHandle, d);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(type, handle->mapFromGlobal(QPointF(at)), QPointF(at), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &e);
    }
    // A point of the list, in the rows' coordinates, on the screen.
    QPoint onList(int x, int y) { return rows()->mapToGlobal(QPoint(x, y)); }
};

inline QStringList withHtml(const QStringList& names) {
    QStringList files;
    for (const QString& name : names)
        files << name + QStringLiteral(".html");
    return files;
}
