/*
 * Wraps a web engine view so that local HTML files can be shown and queried as if synchronously.
 * Navigate and onLoadingChanged share expectedUrl_, navigated_ and loading_. Navigate records the
 * awaited file, a load-start event adopts a load the page began itself, and the finish of the
 * awaited URL clears loading_ and emits DocumentComplete once. Every query goes through evaluate,
 * which runs a script and spins a local event loop until the answer or a timeout arrives; the
 * public lookups then unpack the returned QVariant. The event filter on the view and on each
 * widget child swallows context menus and right clicks.
 */
#include "browser/web_browser.h"

#include "browser/dom_scripts.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <memory>

namespace {

// Compares absolute paths, so two spellings of the same file (relative segments, for example)
// count as one; a URL that is not a local file never matches.
bool SameLocalFile(const QUrl& a, const QUrl& b) {
    return a.isLocalFile() && b.isLocalFile() &&
           QFileInfo(a.toLocalFile()).absoluteFilePath() ==
               QFileInfo(b.toLocalFile()).absoluteFilePath();
}

// A missing or non-numeric field becomes 0 through QVariant::toInt.
int IntField(const QVariantMap& map, const char* name) {
    return map.value(QString::fromLatin1(name)).toInt();
}

} // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {
    // Page files change under the same names all the time (the editing copy is rewritten on
    // every edit); nothing may come from a cache.
    page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The filter on the view itself is what sees ChildAdded. Children present now are watched
    // here, and later ones are picked up through that event.
    installEventFilter(this);
    for (QObject* child : children())
        watchChild(child);
    connect(page(), &QWebEnginePage::loadingChanged, this, &WebBrowser::onLoadingChanged);
}

void WebBrowser::Navigate(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    navigated_ = true;
    loading_ = true;
    // A reload is used only when the path is both the awaited document and the one shown now; any
    // other path is loaded fresh.
    const bool sameDocument = SameLocalFile(url, expectedUrl_) && SameLocalFile(url, this->url());
    expectedUrl_ = url;
    if (sameDocument)
        page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        load(url);
}

QString WebBrowser::DocumentPath() const {
    return expectedUrl_.isLocalFile() ? expectedUrl_.toLocalFile() : QString();
}

int WebBrowser::ReadyState() const {
    if (!navigated_)
        return 0;
    return loading_ ? 1 : 4;
}

void WebBrowser::onLoadingChanged(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        // A load the page started itself (a followed link) becomes the one awaited.
        if (!SameLocalFile(info.url(), expectedUrl_) && info.url() != expectedUrl_) {
            expectedUrl_ = info.url();
            navigated_ = true;
        }
        loading_ = true;
        return;
    }
    // The end of a load that a later navigation replaced is not this document's completion.
    if (!SameLocalFile(info.url(), expectedUrl_) && info.url() != expectedUrl_)
        return;
    // A further finish for the same URL after loading_ was cleared emits nothing, so there is one
    // DocumentComplete per load.
    if (!loading_)
        return;
    loading_ = false;
    // ok needs both a succeeded status and a page that is not the engine's error page.
    emit DocumentComplete(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus &&
                          !info.isErrorPage());
}

std::optional<QVariant> WebBrowser::evaluate(const QString& script) {
    // The answer may arrive after the wait gave up, or after this view is gone: the callback
    // only touches this shared record.
    struct Answer {
        bool arrived = false;
        QVariant value;
        QEventLoop loop;
    };
    auto answer = std::make_shared<Answer>();
    // The callback holds only a weak reference. Once evaluate returns and drops answer, a late
    // reply has nothing to lock and is discarded.
    std::weak_ptr<Answer> pending = answer;
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [pending](const QVariant& v) {
        if (auto a = pending.lock()) {
            a->arrived = true;
            a->value = v;
            a->loop.quit();
        }
    });
    // Checked first so that no loop is started when the answer is already in.
    if (!answer->arrived) {
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &answer->loop, &QEventLoop::quit);
        // The wait also ends if the view is destroyed meanwhile; arrived then stays false.
        connect(this, &QObject::destroyed, &answer->loop, &QEventLoop::quit);
        timeout.start(QueryTimeoutMs);
        // User input is held back, but timers, painting and other events are still delivered
        // during the wait.
        answer->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // On timeout the result is empty; an answer that comes later is dropped by the callback.
    if (!answer->arrived)
        return std::nullopt;
    return answer->value;
}

std::optional<int> WebBrowser::evaluateNumber(const QString& script) {
    const std::optional<QVariant> value = evaluate(script);
    // An invalid QVariant counts as no answer. Any other value goes through toInt, which gives 0
    // for a non-number.
    if (!value || !value->isValid())
        return std::nullopt;
    return value->toInt();
}

std::vector<ElementLookup> WebBrowser::FindElementsById(const QStringList& ids) {
    // Pre-sized to one entry per id, each with a default result and no element, so early returns
    // keep the one-answer-per-id promise.
    std::vector<ElementLookup> lookups(size_t(ids.size()));
    const std::optional<QVariant> value = evaluate(FindElementsScript(ids));
    const QVariantMap reply = value ? value->toMap() : QVariantMap();
    site::Result failure;
    // No reply and a reply that is not a non-empty map are both treated as the page not answering.
    if (!value || reply.isEmpty())
        failure = site::Result::failure(QStringLiteral("The page did not answer."));
    else if (reply.contains(QStringLiteral("error")))
        failure = site::Result::failure(reply.value(QStringLiteral("error")).toString());
    // A failure that concerns the whole document is copied into every entry.
    if (!failure.ok) {
        for (ElementLookup& lookup : lookups)
            lookup.result = failure;
        return lookups;
    }
    const QVariantList boxes = reply.value(QStringLiteral("boxes")).toList();
    // Bounded by both sizes; ids beyond a short boxes list keep an empty element.
    for (qsizetype i = 0; i < ids.size() && i < boxes.size(); ++i) {
        const QVariantMap box = boxes[i].toMap();
        // A null box, meaning no such id, converts to an empty map, so that element stays empty
        // without any error.
        if (box.isEmpty())
            continue;
        lookups[size_t(i)].element = ElementBox{
            IntField(box, "offsetLeft"),   IntField(box, "offsetTop"), IntField(box, "offsetWidth"),
            IntField(box, "offsetHeight"), IntField(box, "left"),      IntField(box, "top")};
    }
    return lookups;
}

ElementLookup WebBrowser::FindElementById(const QString& id) {
    // A one-id list always produces exactly one entry.
    return FindElementsById({id}).front();
}

std::optional<int> WebBrowser::PageHeight() {
    return evaluateNumber(PageHeightScript());
}

std::optional<WebBrowser::PageMeasure> WebBrowser::MeasurePage() {
    constexpr int MostWaitMs = 1000;
    constexpr int StepMs = 10;
    QElapsedTimer waited;
    waited.start();
    // Repeats the measure until the page reports the view's own width and height, pausing 10 ms
    // between tries. For example, after a resize to 800x600 a reply of 800x500 means the engine
    // has not caught up. After about a second the last measure is returned as it stands.
    for (;;) {
        const std::optional<QVariant> value = evaluate(PageMeasureScript());
        const QVariantList m = value ? value->toList() : QVariantList();
        // A reply that is not a four-item list ends the wait with nothing.
        if (m.size() != 4)
            return std::nullopt;
        if ((m[0].toInt() == width() && m[1].toInt() == height()) || waited.elapsed() >= MostWaitMs)
            return PageMeasure{m[2].toInt(), m[3].toInt()};
        QEventLoop pause;
        QTimer::singleShot(StepMs, &pause, &QEventLoop::quit);
        // Each evaluate may itself wait up to QueryTimeoutMs, so the whole loop can run longer
        // than MostWaitMs.
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

std::optional<int> WebBrowser::ScrollTop() {
    return evaluateNumber(ScrollTopScript());
}

void WebBrowser::ScrollBy(int dx, int dy) {
    // The value is ignored; waiting for it is what makes the scroll complete when this returns.
    evaluate(ScrollByScript(dx, dy));
}

QPoint WebBrowser::ClientOriginOnScreen() const {
    return mapToGlobal(QPoint(0, 0));
}

void WebBrowser::watchChild(QObject* child) {
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The engine puts its render widget inside the view once a page exists.
        watchChild(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Right-button press, release and double click are consumed here; other buttons pass on to
        // the page.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    // Everything not consumed above goes on to the base class's filter.
    return QWebEngineView::eventFilter(watched, event);
}
