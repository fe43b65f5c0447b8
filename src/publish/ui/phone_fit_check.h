#pragma once

#include "publish/site_check.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class QWebEngineView;

// Lays every page out at a phone's width in the real browser, off screen, one after the
// other, and finds what does not fit (publish/phone_fit.h). The window goes on meanwhile.
class PhoneFitCheck : public QObject {
    Q_OBJECT
public:
    // A page's FileName and the file to lay out.
    using Page = std::pair<QString, QString>;
    using Done = std::function<void(const QList<publish::CheckFinding>& findings)>;
    // Before each page: how many are done, of how many.
    using Progress = std::function<void(int done, int total)>;

    // How long one page may take to load and answer; a page that takes longer is passed over.
    static constexpr int PageTimeoutMs = 15000;

    explicit PhoneFitCheck(QObject* parent = nullptr);
    ~PhoneFitCheck() override;

    // Checks pages in order; done gets the findings, page after page. A run still going is
    // given up for the new one.
    void Run(const QList<Page>& pages, Done done, Progress progress = {});
    bool running() const { return bool(done_); }
    // Gives the run up: its done is never called.
    void Cancel();

private:
    void next();
    void loaded(bool ok);
    void answered(const QString& answer);

    QWebEngineView* view_ = nullptr;
    QList<Page> waiting_;
    Page current_;
    QList<publish::CheckFinding> findings_;
    Done done_;
    Progress progress_;
    int total_ = 0;
    QTimer timeout_;
    int run_ = 0;
    bool loading_ = false;
    bool startWhenLoaded_ = false;
};

// The site's pages as the check lays them out: each page's file in the site's folder.
QList<PhoneFitCheck::Page> PhoneFitPages(const site::SiteState& state,
                                         const site::Folders& folders);
