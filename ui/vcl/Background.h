#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vcl {

// How long the window's thread waits for the file system before it goes on answering and takes
// the answer when it comes: an ordinary disk answers well within it, and the window never
// leaves its user waiting much longer than a frame. The tests, which check answers right after
// their events, may wait longer.
std::chrono::milliseconds FileSystemPatience();
void SetFileSystemPatience(std::chrono::milliseconds patience);

// For the tests: runs before the window reads a folder or a record, on the thread that reads
// it (see BeforeReading), so that a test can make a file system slow or stop answering.
void SetReadingHook(std::function<void(const QString& path)> hook);
void BeforeReading(const QString& path);

// Threads for work that may wait on the file system (a folder on a mount that does not answer,
// a slow disk). Many, so that work stuck for good never holds up the work after it.
QThreadPool& FileSystemThreads();

// Runs `work` off the window's thread and hands its result to `done` on the window's thread, if
// `context` still exists then. The window's thread first waits up to `patience` for the result:
// what comes in time is handled at once, as if done in place, so that an ordinary file system
// behaves exactly as without the thread; what is late is handled when it comes, and the window
// goes on answering meanwhile.
template <typename Result>
void RunOffThread(QObject* context, std::function<Result()> work, std::function<void(Result)> done,
                  std::chrono::milliseconds patience) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result> result;
        bool late = false;  // the window's thread stopped waiting: deliver it as an event
    };
    auto shared = std::make_shared<Shared>();
    QPointer<QObject> guard(context);
    FileSystemThreads().start([shared, work = std::move(work), done, guard] {
        Result result = work();
        {
            const std::lock_guard lock(shared->mutex);
            shared->result.emplace(std::move(result));
            if (!shared->late) {
                shared->ready.notify_one();
                return;
            }
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;  // the program is ending
        QMetaObject::invokeMethod(
            application,  // on the window's thread
            [shared, done, guard] {
                if (!guard.isNull()) done(std::move(*shared->result));
            },
            Qt::QueuedConnection);
    });
    std::unique_lock lock(shared->mutex);
    if (!shared->ready.wait_for(lock, patience, [&] { return shared->result.has_value(); })) {
        shared->late = true;
        return;
    }
    Result inTime = std::move(*shared->result);
    lock.unlock();
    done(std::move(inTime));
}

}  // namespace vcl
