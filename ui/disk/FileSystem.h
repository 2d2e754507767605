#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/vcl/Ticket.h"

namespace disk {

// The window's work with the file system: all of it runs off the window's thread, on threads
// this object owns, each named after its kind of work. A folder on a mount that stopped
// answering holds what waits on it, and no more: requests of one kind on one folder run one at
// a time, in order, on one thread (a lane), so that a stuck folder holds one thread for each
// kind of work asked of it, however often it is asked, and every other folder goes on being
// served. An answer always arrives later, through the window's event queue, never inside the
// call that asked for it. When this object goes, the threads that only wait for work end and
// are joined; a thread still held by a mount that does not answer is left to end by itself, so
// that nothing waits for it, not even the end of the program.
class FileSystem {
  public:
    // Only the latest request of a line counts (see vcl::Ticket).
    using Ticket = vcl::Ticket;
    using TicketLine = vcl::TicketLine;

    // What one piece of work waits on.
    struct Request {
        const char*
            kind;        // names the lane's thread; requests of one kind on one folder run in turn
        QString folder;  // the folder whose file system the work waits on
        QString path;    // what the work reads: the reading hook is told it
        Ticket ticket;   // a request no longer current is neither run nor answered
    };

    FileSystem();
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // How long an answer may take before the window shows that it waits for it (a greyed view,
    // a busy cursor, "フォルダが応答しません"): an ordinary disk answers well within it. The
    // tests, which make answers late on purpose, may change it.
    std::chrono::milliseconds Patience() const;
    void SetPatience(std::chrono::milliseconds patience);

    // For the tests: runs before each piece of work, on the thread that does it, with what it
    // reads, so that a test can make a file system slow or stop answering.
    void SetReadingHook(std::function<void(const QString& path)> hook);

    // Runs `work` off the window's thread and hands its result to `done` on the window's thread
    // through its event queue, if `context` still exists and the ticket is still current then.
    // `late`, when given, runs on the window's thread once the patience has passed without an
    // answer (and the ticket is still current).
    template <typename Result>
    void Run(QObject* context, Request request, std::function<Result()> work,
             std::function<void(Result)> done, std::function<void()> late = {});

    // Runs `work` off the window's thread, with nobody waiting for it (see Run).
    void Post(const Request& request, std::function<void()> work);

    // For the tests: whether any thread is doing work (rather than waiting for its lane's next).
    bool Working() const;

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
void FileSystem::Run(QObject* context, Request request, std::function<Result()> work,
                     std::function<void(Result)> done, std::function<void()> late) {
    QPointer<QObject> guard(context);
    const Ticket ticket = request.ticket;
    // Touched on the window's thread only: by the answer, and by the patience's end.
    auto answered = std::make_shared<bool>(false);
    if (late) {
        QTimer::singleShot(Patience(), context, [answered, late = std::move(late), ticket] {
            if (!*answered && ticket.Current()) late();
        });
    }
    Start(shared_, request,
          [work = std::move(work), done = std::move(done), guard, ticket, answered] {
              auto result = std::make_shared<Result>(work());
              QCoreApplication* application = QCoreApplication::instance();
              if (application == nullptr) return;  // the program is ending
              QMetaObject::invokeMethod(
                  application,  // on the window's thread
                  [result, done, guard, ticket, answered] {
                      *answered = true;
                      if (!guard.isNull() && ticket.Current()) done(std::move(*result));
                  },
                  Qt::QueuedConnection);
          });
}

}  // namespace disk
