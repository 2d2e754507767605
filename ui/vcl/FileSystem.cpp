#include "ui/vcl/FileSystem.h"

#include <QThread>
#include <condition_variable>
#include <deque>
#include <map>

namespace vcl {

struct TFileSystem::Shared {
    std::atomic<std::chrono::milliseconds> patience{std::chrono::milliseconds(20)};
    std::atomic<int> unsetWatches{0};
    std::mutex mutex;  // guards what follows
    std::function<void(const QString& path)> hook;
    // The work waiting on each lane (kind and folder) behind the one running there: a lane is
    // in the map while its thread runs.
    std::map<QString, std::deque<std::function<void()>>> lanes;
    std::condition_variable queued;  // work was queued on a lane
};

// How long a lane's thread waits for the lane's next work before it ends: clicks come one after
// another, and a thread of its own for each cost several times the record view itself.
constexpr std::chrono::seconds kLaneLinger{2};

TFileSystem::TFileSystem() : shared_(std::make_shared<Shared>()) {}

// The threads still running keep what they share alive, and end when their work does.
TFileSystem::~TFileSystem() = default;

std::chrono::milliseconds TFileSystem::Patience() const { return shared_->patience.load(); }

void TFileSystem::SetPatience(std::chrono::milliseconds patience) { shared_->patience = patience; }

void TFileSystem::SetReadingHook(std::function<void(const QString& path)> hook) {
    const std::lock_guard lock(shared_->mutex);
    shared_->hook = std::move(hook);
}

bool TFileSystem::WatchesAreSet() const { return shared_->unsetWatches == 0; }

std::shared_ptr<void> TFileSystem::WatchPending() {
    ++shared_->unsetWatches;
    return {nullptr, [shared = shared_](void*) { --shared->unsetWatches; }};
}

void TFileSystem::SetUpWatch(const QString& path, std::function<void()> setUp) {
    Start(shared_, {"watch", path, path, {}},
          [pending = WatchPending(), setUp = std::move(setUp)] { setUp(); });
}

void TFileSystem::Post(const Request& request, std::function<void()> work) {
    Start(shared_, request, std::move(work));
}

void TFileSystem::Start(const std::shared_ptr<Shared>& shared, const Request& request,
                        std::function<void()> job) {
    std::function<void()> run = [shared, ticket = request.ticket, path = request.path,
                                 job = std::move(job)] {
        if (!ticket.Current()) return;  // asked for again since: the newer request counts
        std::function<void(const QString&)> hook;
        {
            const std::lock_guard lock(shared->mutex);
            hook = shared->hook;
        }
        if (hook) hook(path);
        job();
    };
    const QString lane = QString::fromLatin1(request.kind) + QChar('\n') + request.folder;
    {
        const std::lock_guard lock(shared->mutex);
        if (const auto running = shared->lanes.find(lane); running != shared->lanes.end()) {
            running->second.push_back(std::move(run));
            shared->queued.notify_all();
            return;
        }
        shared->lanes[lane];
    }
    // A thread of its own for the lane, never waited for: the program must be able to end
    // while it still waits on a mount that does not answer. A Qt thread, as the work uses Qt
    // (regular expressions keep a stack per thread, which Qt frees only on its own threads; on
    // Windows a plain thread crashed freeing it).
    QThread* thread = QThread::create([shared, lane, run = std::move(run)]() mutable {
        for (;;) {
            run();
            run = nullptr;  // what the work holds is let go of now, not after the wait
            std::unique_lock lock(shared->mutex);
            auto& waiting = shared->lanes[lane];
            shared->queued.wait_for(lock, kLaneLinger, [&waiting] { return !waiting.empty(); });
            if (waiting.empty()) {
                shared->lanes.erase(lane);
                return;
            }
            run = std::move(waiting.front());
            waiting.pop_front();
        }
    });
    // Let go of by the window's thread, whichever thread asked for the work: a thread that ends
    // deletes what it still had to let go of, which would be this one while it runs.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        thread->moveToThread(application->thread());
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    thread->start();
}

}  // namespace vcl
