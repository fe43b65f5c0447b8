/*
 * Runs one work function on a fresh QThread and, once that thread finishes, runs its completion on
 * the runner's own thread. A non-null thread_ marks a work in progress, from start until the
 * completion.
 */
#include "ui/worker_runner.h"

#include <QThread>

WorkerRunner::WorkerRunner(std::function<void(const QString&)> showBusy, QObject* parent)
    : QObject(parent), showBusy_(std::move(showBusy)) {}

WorkerRunner::~WorkerRunner() {
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
}

bool WorkerRunner::start(const QString& caption, std::function<void()> work,
                         std::function<void()> done) {
    if (running())
        return false;
    showBusy_(caption);
    thread_ = QThread::create(std::move(work));
    // Queued: the completion runs on the GUI thread once the thread has really ended.
    connect(
        thread_, &QThread::finished, this,
        [this, done = std::move(done)] {
            thread_->deleteLater();
            // Cleared before done runs, so done may start the next work.
            thread_ = nullptr;
            done();
            emit finished();
        },
        Qt::QueuedConnection);
    thread_->start();
    return true;
}
