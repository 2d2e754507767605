#include "ui/disk/FileSystem.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace disk {

// A lane: the thread that does one kind of work on one folder, and the work waiting for it.
struct Lane {
    QThread* thread = nullptr;
    bool working = false;  // else it only waits for the lane's next work
    std::deque<std::function<void()>> waiting;
};

struct FileSystem::Shared {
    std::atomic<std::chrono::milliseconds> patience{std::chrono::milliseconds(20)};
    std::atomic<int> unsetWatches{0};
    std::mutex mutex;  // guards what follows
    std::function<void(const QString& path)> hook;
    std::map<QString, Lane> lanes;   // a lane is here while its thread runs
    bool closing = false;            // the owner is gone: threads end when their work is done
    std::condition_variable queued;  // work was queued on a lane, or the owner went
};

namespace {

// How long a lane's thread waits for the lane's next work before it ends: clicks come one after
// another, and a thread of its own for each cost several times the record view itself.
constexpr std::chrono::seconds kLaneLinger{2};

}  // namespace

FileSystem::FileSystem() : shared_(std::make_shared<Shared>()) {}

FileSystem::~FileSystem() {
    std::vector<QThread*> idle;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->closing = true;
        for (auto& [name, lane] : shared_->lanes) {
            lane.waiting.clear();  // asked for, but nobody is left to answer
            if (!lane.working) idle.push_back(lane.thread);
        }
        shared_->queued.notify_all();
    }
    // Those that only waited end at once, and go with their owner (a deletion they asked of the
    // event queue goes with them).
    for (QThread* thread : idle) {
        thread->wait();
        delete thread;
    }
}

std::chrono::milliseconds FileSystem::Patience() const { return shared_->patience.load(); }

void FileSystem::SetPatience(std::chrono::milliseconds patience) { shared_->patience = patience; }

void FileSystem::SetReadingHook(std::function<void(const QString& path)> hook) {
    const std::lock_guard lock(shared_->mutex);
    shared_->hook = std::move(hook);
}

bool FileSystem::Working() const {
    const std::lock_guard lock(shared_->mutex);
    return std::any_of(shared_->lanes.begin(), shared_->lanes.end(),
                       [](const auto& lane) { return lane.second.working; });
}

bool FileSystem::WatchesAreSet() const { return shared_->unsetWatches == 0; }

std::shared_ptr<void> FileSystem::WatchPending() {
    ++shared_->unsetWatches;
    return {nullptr, [shared = shared_](void*) { --shared->unsetWatches; }};
}

void FileSystem::SetUpWatch(const QString& path, std::function<void()> setUp) {
    Start(shared_, {"watch", path, path, {}},
          [pending = WatchPending(), setUp = std::move(setUp)] { setUp(); });
}

void FileSystem::Post(const Request& request, std::function<void()> work) {
    Start(shared_, request, std::move(work));
}

void FileSystem::Start(const std::shared_ptr<Shared>& shared, const Request& request,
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
    const QString name = QString::fromLatin1(request.kind) + QChar('\n') + request.folder;
    const std::lock_guard lock(shared->mutex);
    if (shared->closing) return;
    if (const auto running = shared->lanes.find(name); running != shared->lanes.end()) {
        running->second.waiting.push_back(std::move(run));
        shared->queued.notify_all();
        return;
    }
    // A Qt thread, as the work uses Qt (regular expressions keep a stack per thread, which Qt
    // frees only on its own threads; on Windows a plain thread crashed freeing it).
    QThread* thread = QThread::create([shared, name, run = std::move(run)]() mutable {
        for (;;) {
            run();
            run = nullptr;  // what the work holds is let go of now, not after the wait
            std::unique_lock lock(shared->mutex);
            Lane& lane = shared->lanes[name];
            lane.working = false;
            shared->queued.wait_for(lock, kLaneLinger,
                                    [&] { return !lane.waiting.empty() || shared->closing; });
            if (lane.waiting.empty()) {
                shared->lanes.erase(name);
                return;
            }
            run = std::move(lane.waiting.front());
            lane.waiting.pop_front();
            lane.working = true;
        }
    });
    // The thread's name, as debuggers and the system's tools show it: what it does.
    thread->setObjectName(QStringLiteral("pomu ") + QString::fromLatin1(request.kind));
    // Let go of by the window's thread, whichever thread asked for the work: a thread that ends
    // deletes what it still had to let go of, which would be this one while it runs.
    // Before the application exists (the command line's look at PATH), the owner joins it.
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        thread->moveToThread(application->thread());
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    shared->lanes[name] = Lane{thread, true, {}};
    thread->start();
}

}  // namespace disk
