#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vcl {

// The window's work with the file system: all of it runs off the window's thread, on threads
// this object owns. A folder on a mount that stopped answering holds what waits on it, and no
// more: requests of one kind on one folder run one at a time, in order, so that a stuck folder
// holds one thread for each kind of work asked of it, however often it is asked, and every
// other folder goes on being served. Nothing waits for a stuck thread, not even the end of the
// program.
class TFileSystem {
  public:
    // One request of a line of them where only the latest counts (the folder a list shows, the
    // record on view, the reports of the latest save). A ticket made without a line is always
    // current.
    class TicketLine;
    class Ticket {
      public:
        Ticket() = default;
        bool Current() const { return !latest_ || latest_->load() == number_; }

      private:
        friend class TicketLine;
        Ticket(std::shared_ptr<const std::atomic<int>> latest, int number)
            : latest_(std::move(latest)), number_(number) {}
        std::shared_ptr<const std::atomic<int>> latest_;
        int number_ = 0;
    };
    class TicketLine {
      public:
        // A new ticket: every ticket taken before it is no longer current.
        Ticket Take() { return Ticket(latest_, ++*latest_); }
        // The latest ticket taken, still current.
        Ticket Latest() const { return Ticket(latest_, latest_->load()); }

      private:
        std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
    };

    // What one piece of work waits on.
    struct Request {
        const char* kind;  // requests of one kind on one folder run one at a time
        QString folder;    // the folder whose file system the work waits on
        QString path;      // what the work reads: the reading hook is told it
        Ticket ticket;     // a request no longer current is neither run nor answered
    };

    TFileSystem();
    ~TFileSystem();
    TFileSystem(const TFileSystem&) = delete;
    TFileSystem& operator=(const TFileSystem&) = delete;

    // How long the window's thread waits for an answer before it goes on answering and takes
    // the answer when it comes: an ordinary disk answers well within it, and the window never
    // leaves its user waiting much longer than a frame. The tests, which check answers right
    // after their events, may wait longer.
    std::chrono::milliseconds Patience() const;
    void SetPatience(std::chrono::milliseconds patience);

    // For the tests: runs before each piece of work, on the thread that does it, with what it
    // reads, so that a test can make a file system slow or stop answering.
    void SetReadingHook(std::function<void(const QString& path)> hook);

    // Runs `work` off the window's thread and hands its result to `done` on the window's
    // thread, if `context` still exists and the ticket is still current then. The window's
    // thread first waits up to `patience` (the file system's by default) for the result: what
    // comes in time is handled at once, as if done in place, so that an ordinary file system
    // behaves exactly as without the thread; what is late is handled when it comes, and the
    // window goes on answering meanwhile.
    template <typename Result>
    void Run(QObject* context, Request request, std::function<Result()> work,
             std::function<void(Result)> done,
             std::optional<std::chrono::milliseconds> patience = std::nullopt);

    // Runs `work` off the window's thread, with nobody waiting for it (see Run).
    void Post(const Request& request, std::function<void()> work);

    // For the tests: whether every watch asked for has been set up (a moment after it was
    // asked for), so that a change made from then on is told.
    bool WatchesAreSet() const;
    // Runs `setUp`, which sets up the watch of `path` (see FolderWatch), off the window's
    // thread, counted as a watch not yet set up until it has run.
    void SetUpWatch(const QString& path, std::function<void()> setUp);
    // Counts a watch as not yet set up for as long as what it gives is held.
    std::shared_ptr<void> WatchPending();

  private:
    struct Shared;
    // Queues `job` on its lane (kind and folder), starting a thread for the lane if none runs.
    static void Start(const std::shared_ptr<Shared>& shared, const Request& request,
                      std::function<void()> job);
    std::shared_ptr<Shared> shared_;
};

template <typename Result>
void TFileSystem::Run(QObject* context, Request request, std::function<Result()> work,
                      std::function<void(Result)> done,
                      std::optional<std::chrono::milliseconds> patience) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result> result;
        bool late = false;  // the window's thread stopped waiting: deliver it as an event
    };
    auto answer = std::make_shared<Answer>();
    QPointer<QObject> guard(context);
    const Ticket ticket = request.ticket;
    Start(shared_, request, [answer, work = std::move(work), done, guard, ticket] {
        Result result = work();
        {
            const std::lock_guard lock(answer->mutex);
            answer->result.emplace(std::move(result));
            if (!answer->late) {
                answer->ready.notify_one();
                return;
            }
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;  // the program is ending
        QMetaObject::invokeMethod(
            application,  // on the window's thread
            [answer, done, guard, ticket] {
                if (!guard.isNull() && ticket.Current()) done(std::move(*answer->result));
            },
            Qt::QueuedConnection);
    });
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, patience.value_or(Patience()),
                                [&] { return answer->result.has_value(); })) {
        answer->late = true;
        return;
    }
    Result inTime = std::move(*answer->result);
    lock.unlock();
    if (ticket.Current()) done(std::move(inTime));
}

}  // namespace vcl
