#include "ui/vcl/FolderWatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>
#include <map>
#include <set>

#include "ui/vcl/Controls.h"
#else
#include <QFileSystemWatcher>
#endif

namespace vcl {

namespace {

// An object of the watching thread, which is never stopped: the program must be able to end
// while the thread still waits on a mount.
QObject& WatchingThread() {
    static QObject* anchor = [] {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("folder watch"));
        thread->start();
        auto* object = new QObject;
        object->moveToThread(thread);
        return object;
    }();
    return *anchor;
}

// The watches asked for and not yet set up: one for each request on its way to the watching
// thread, until the request has been carried out or dropped.
std::atomic<int> unset{0};

struct UnsetWatch {
    UnsetWatch() { ++unset; }
    ~UnsetWatch() { --unset; }
    UnsetWatch(const UnsetWatch&) = delete;
    UnsetWatch& operator=(const UnsetWatch&) = delete;
};

}  // namespace

bool WatchesAreSet() { return unset == 0; }

#ifdef __linux__
// QFileSystemWatcher also asks Linux for changes to the entries' contents and attributes, for
// which the kernel marks every entry of the folder that it holds in memory, without letting go
// of the processor: about 50 ms for a folder of 400,000 entries, during which the window could
// stall. The lists need only entries that come, go or are renamed, and the folder itself going.
// A file's own contents are asked of the file alone, which marks nothing else.
class FolderWatcher : public QObject {
  public:
    explicit FolderWatcher(FolderWatch::Kind kind)
        : events_(kind == FolderWatch::kEntries ? kEntryEvents : kContentEvents),
          descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor_ < 0) return;
        auto* readable = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
        connect(readable, &QSocketNotifier::activated, this, &FolderWatcher::ReadEvents);
    }
    ~FolderWatcher() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    void Watch(const QStringList& paths) {
        for (const auto& [watch, path] : watched_) ::inotify_rm_watch(descriptor_, watch);
        watched_.clear();
        for (const QString& path : paths) {
            const int watch = ::inotify_add_watch(descriptor_, ToPath(path).c_str(), events_);
            if (watch >= 0) watched_.emplace(watch, path);
        }
    }

    std::function<void(const QString& path)> changed;

  private:
    static constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                                  IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                                  IN_ONLYDIR;
    static constexpr std::uint32_t kContentEvents =
        IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

    void ReadEvents() {
        std::set<QString> paths;  // each once, however many events it had
        alignas(inotify_event) char events[16384];
        for (ssize_t size; (size = ::read(descriptor_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    for (const auto& [watch, path] : watched_) paths.insert(path);
                } else if (const auto found = watched_.find(event->wd); found != watched_.end()) {
                    paths.insert(found->second);
                }
            }
        }
        for (const QString& path : paths) changed(path);
    }

    std::uint32_t events_;
    int descriptor_;
    std::map<int, QString> watched_;
};
#else
// Elsewhere the system's own watcher, through Qt.
class FolderWatcher : public QFileSystemWatcher {
  public:
    explicit FolderWatcher(FolderWatch::Kind kind) {
        const auto tell = [this](const QString& path) { changed(path); };
        if (kind == FolderWatch::kEntries) {
            connect(this, &QFileSystemWatcher::directoryChanged, this, tell);
        } else {
            connect(this, &QFileSystemWatcher::fileChanged, this, tell);
        }
    }
    void Watch(const QStringList& paths) {
        const QStringList watched = directories() + files();
        if (!watched.isEmpty()) removePaths(watched);
        if (!paths.isEmpty()) addPaths(paths);
    }
    std::function<void(const QString& path)> changed;
};
#endif

struct FolderWatch::Watching {
    Kind kind;
    std::function<void(const QString& path)> changed;  // called on the watching thread
    FolderWatcher* watcher = nullptr;
};

FolderWatch::FolderWatch(QObject* owner, std::function<void(const QString& path)> changed,
                         Kind kind) {
    QPointer<QObject> guard(owner);
    watching_ = std::make_shared<Watching>(Watching{kind, [guard, changed](const QString& path) {
                                                        QMetaObject::invokeMethod(
                                                            guard.data(),
                                                            [guard, changed, path] {
                                                                if (!guard.isNull()) changed(path);
                                                            },
                                                            Qt::QueuedConnection);
                                                    }});
}

FolderWatch::~FolderWatch() {
    if (!watched_) return;
    // After the requests before it, on the watching thread.
    QMetaObject::invokeMethod(
        &WatchingThread(),
        [watching = watching_] { delete std::exchange(watching->watcher, nullptr); },
        Qt::QueuedConnection);
}

void FolderWatch::Watch(const QStringList& paths) {
    watched_ = true;
    QMetaObject::invokeMethod(
        &WatchingThread(),
        [watching = watching_, paths, pending = std::make_shared<UnsetWatch>()] {
            // Made on the watching thread, so that the system's notifications are read there.
            if (watching->watcher == nullptr) {
                watching->watcher = new FolderWatcher(watching->kind);
                watching->watcher->changed = watching->changed;
            }
            watching->watcher->Watch(paths);
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
