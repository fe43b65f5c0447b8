#include "publish/ui/phone_fit_check.h"

#include "generator/edit_copies.h"
#include "publish/phone_fit.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
// Tall enough for a page's first screen; what lies below is laid out all the same.
constexpr int PhoneScreenHeight = 640;
} // namespace

PhoneFitCheck::PhoneFitCheck(QObject* parent) : QObject(parent) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(PageTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this, &PhoneFitCheck::next);
}

PhoneFitCheck::~PhoneFitCheck() {
    // An answer the page gives as it goes finds no run to take it.
    done_ = {};
    delete view_;
}

void PhoneFitCheck::Run(const QList<Page>& pages, Done done, Progress progress) {
    ++run_;
    waiting_ = pages;
    total_ = int(pages.size());
    findings_.clear();
    done_ = std::move(done);
    progress_ = std::move(progress);
    if (!view_) {
        // A window of its own that is laid out as if shown but never appears.
        view_ = new QWebEngineView;
        view_->setAttribute(Qt::WA_DontShowOnScreen);
        view_->resize(publish::PhoneScreenWidth, PhoneScreenHeight);
        view_->show();
        connect(view_, &QWebEngineView::loadFinished, this, &PhoneFitCheck::loaded);
    }
    // A page of a run given up may still be loading: its end would pass for this run's first
    // page's, so this run begins after it (or after the timeout).
    if (loading_) {
        startWhenLoaded_ = true;
        timeout_.start();
        return;
    }
    next();
}

// The page loading now finishes unheeded: its answer finds no run to take it.
void PhoneFitCheck::Cancel() {
    ++run_;
    timeout_.stop();
    waiting_.clear();
    done_ = {};
    progress_ = {};
}

void PhoneFitCheck::next() {
    timeout_.stop();
    startWhenLoaded_ = false;
    if (waiting_.isEmpty()) {
        const Done done = std::move(done_);
        done_ = {};
        if (done)
            done(findings_);
        return;
    }
    if (progress_)
        progress_(total_ - int(waiting_.size()), total_);
    current_ = waiting_.takeFirst();
    timeout_.start();
    loading_ = true;
    view_->load(QUrl::fromLocalFile(current_.second));
}

void PhoneFitCheck::loaded(bool ok) {
    loading_ = false;
    if (startWhenLoaded_) {
        next();
        return;
    }
    if (!done_ || !timeout_.isActive())
        return;
    if (!ok) {
        next();
        return;
    }
    const int run = run_;
    const QString file = current_.second;
    view_->page()->runJavaScript(
        publish::PhoneFitScript(), [this, run, file](const QVariant& answer) {
            // An answer of a page given up, or of a run given up, is not this page's.
            if (run == run_ && done_ && file == current_.second && timeout_.isActive())
                answered(answer.toString());
        });
}

void PhoneFitCheck::answered(const QString& answer) {
    findings_ << publish::PhoneFitFindings(current_.first, answer);
    next();
}

QList<PhoneFitCheck::Page> PhoneFitPages(const site::SiteState& state,
                                         const site::Folders& folders) {
    QList<PhoneFitCheck::Page> pages;
    for (const QString& name : state.PageSelector)
        pages << PhoneFitCheck::Page{name, generator::PageFilePath(folders, name)};
    return pages;
}
