// The one worker runner: one work at a time behind the busy card, its completion on the GUI
// thread, and no thread left running when its owner goes.
#include "ui/worker_runner.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The runner is given a callback that receives the busy card's caption. Recording each caption
// shows which runs were shown as busy.
TEST(WorkerRunner, RunsOneWorkAtATimeBehindTheBusyCard) {
    QStringList busyCards;
    WorkerRunner runner([&](const QString& caption) { busyCards << caption; });
    QSignalSpy finished(&runner, &WorkerRunner::finished);
    // Atomic because the worker thread reads it while the test thread writes it.
    std::atomic<bool> release{false};
    Qt::HANDLE workThread = nullptr;
    int result = 0;
    Qt::HANDLE doneThread = nullptr;

    ASSERT_TRUE(runner.Run<int>(
        QStringLiteral("Loading"),
        [&] {
            workThread = QThread::currentThreadId();
            // The work spins until released, so it is still running when the second Run is
            // attempted.
            while (!release)
                QThread::msleep(5);
            return 42;
        },
        [&](const int& r) {
            result = r;
            doneThread = QThread::currentThreadId();
        }));
    EXPECT_TRUE(runner.running());
    EXPECT_EQ(busyCards, QStringList{"Loading"});

    bool secondRan = false;
    // A second Run while busy returns false. Its work never runs (secondRan stays false) and no
    // card is shown for it.
    EXPECT_FALSE(runner.Run<int>(
        QStringLiteral("Sending"), [&] { return secondRan = true, 0; }, [](const int&) {}));
    EXPECT_EQ(busyCards, QStringList{"Loading"}) << "a refused start shows nothing";

    release = true;
    // QSignalSpy::wait spins the event loop for up to 5000 ms, which lets the completion queued
    // from the worker run on this thread.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(result, 42);
    EXPECT_EQ(doneThread, QThread::currentThreadId()) << "the completion runs on the GUI thread";
    EXPECT_NE(workThread, doneThread);
    EXPECT_FALSE(secondRan);

    EXPECT_TRUE(runner.Run<int>(
        QStringLiteral("Saving"), [] { return 1; }, [](const int&) {}));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(busyCards, (QStringList{"Loading", "Saving"}));
}

TEST(WorkerRunner, ItsEndWaitsForTheRunningWork) {
    std::atomic<bool> workEnded{false};
    bool doneRan = false;
    {
        // The runner lives only in this block, so its destruction falls while the 200 ms work is
        // still sleeping.
        WorkerRunner runner([](const QString&) {});
        runner.Run<int>(
            QStringLiteral("Publishing"),
            [&] {
                QThread::msleep(200);
                workEnded = true;
                return 0;
            },
            [&](const int&) { doneRan = true; });
    }
    EXPECT_TRUE(workEnded) << "the work ran to its end";
    // Flushes anything still queued, so a late completion would show up as doneRan becoming true.
    QCoreApplication::processEvents();
    EXPECT_FALSE(doneRan) << "no completion without its runner";
}

} // namespace
