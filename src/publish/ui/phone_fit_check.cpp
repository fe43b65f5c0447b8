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

void PhoneFitCheck::Run(const QList<Page>& pages, Done done) {
    ++run_;
    waiting_ = pages;
    findings_.clear();
    done_ = std::move(done);
    if (!view_) {
        // A window of its own that is laid out as if shown but never appears.
        view_ = new QWebEngineView;
        view_->setAttribute(Qt::WA_DontShowOnScreen);
        view_->resize(PhoneScreenWidth, PhoneScreenHeight);
        view_->show();
        connect(view_, &QWebEngineView::loadFinished, this, &PhoneFitCheck::loaded);
    }
    next();
}

void PhoneFitCheck::next() {
    timeout_.stop();
    if (waiting_.isEmpty()) {
        const Done done = std::move(done_);
        done_ = {};
        if (done)
            done(findings_);
        return;
    }
    current_ = waiting_.takeFirst();
    timeout_.start();
    view_->load(QUrl::fromLocalFile(current_.second));
}

void PhoneFitCheck::loaded(bool ok) {
    if (!done_ || !timeout_.isActive())
        return;
    if (!ok) {
        next();
        return;
    }
    const int run = run_;
    const QString file = current_.second;
    view_->page()->runJavaScript(PhoneFitScript(), [this, run, file](const QVariant& answer) {
        // An answer of a page given up, or of a run given up, is not this page's.
        if (run == run_ && done_ && file == current_.second && timeout_.isActive())
            answered(answer.toString());
    });
}

void PhoneFitCheck::answered(const QString& answer) {
    findings_ << PhoneFitFindings(current_.first, answer);
    next();
}

QList<PhoneFitCheck::Page> PhoneFitPages(const SiteState& state, const Folders& folders) {
    QList<PhoneFitCheck::Page> pages;
    for (const QString& name : state.PageSelector)
        pages << PhoneFitCheck::Page{name, PageFilePath(folders, name)};
    return pages;
}
