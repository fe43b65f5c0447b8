#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThread;

// Runs the long operations (new site, login, password e-mail, account save, publish) on a
// worker thread, one at a time and always behind the busy card. The work touches only its own
// copies, files and the network; its completion runs on the GUI thread with the busy card
// still up, and decides what comes next (hide it, change screens, show a message).
class WorkerRunner : public QObject {
    Q_OBJECT
public:
    // showBusy puts up the busy card with its caption.
    explicit WorkerRunner(std::function<void(const QString& caption)> showBusy,
                          QObject* parent = nullptr);
    // Waits for a running work to end: a thread is never left writing behind a closed window.
    ~WorkerRunner() override;

    // Starts work behind the busy card with caption; done gets its result. Refused (false,
    // nothing shown, nothing started) while another work runs.
    template <typename T>
    bool Run(const QString& caption, std::function<T()> work, std::function<void(const T&)> done) {
        auto result = std::make_shared<T>();
        return start(
            caption, [result, work = std::move(work)] { *result = work(); },
            [result, done = std::move(done)] { done(*result); });
    }

    // From the start until the completion has run.
    bool running() const { return thread_ != nullptr; }

signals:
    // A work has ended and its completion has run.
    void finished();

private:
    bool start(const QString& caption, std::function<void()> work, std::function<void()> done);

    std::function<void(const QString&)> showBusy_;
    QThread* thread_ = nullptr;
};
