#include "ui/vcl/FolderWatch.h"

#include <QCoreApplication>
#include <QThread>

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

}  // namespace

#ifdef __linux__
// QFileSystemWatcher also asks Linux for changes to the entries' contents and attributes, for
// which the kernel marks every entry of the folder that it holds in memory, without letting go
// of the processor: about 50 ms for a folder of 400,000 entries, during which the window could
// stall. The lists need only entries that come, go or are renamed, and the folder itself going.
class FolderWatcher : public QObject {
  public:
    FolderWatcher() : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor_ < 0) return;
        auto* readable = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
        connect(readable, &QSocketNotifier::activated, this, &FolderWatcher::ReadEvents);
    }
    ~FolderWatcher() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    void Watch(const QStringList& folders) {
        for (const auto& [watch, folder] : watched_) ::inotify_rm_watch(descriptor_, watch);
        watched_.clear();
        for (const QString& folder : folders) {
            const int watch = ::inotify_add_watch(descriptor_, ToPath(folder).c_str(), kEvents);
            if (watch >= 0) watched_.emplace(watch, folder);
        }
    }

    std::function<void(const QString& folder)> changed;

  private:
    static constexpr std::uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                             IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

    void ReadEvents() {
        std::set<QString> folders;  // each once, however many of its entries changed
        alignas(inotify_event) char events[16384];
        for (ssize_t size; (size = ::read(descriptor_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    for (const auto& [watch, folder] : watched_) folders.insert(folder);
                } else if (const auto found = watched_.find(event->wd); found != watched_.end()) {
                    folders.insert(found->second);
                }
            }
        }
        for (const QString& folder : folders) changed(folder);
    }

    int descriptor_;
    std::map<int, QString> watched_;
};
#else
// Elsewhere the system's own watcher, through Qt.
class FolderWatcher : public QFileSystemWatcher {
  public:
    FolderWatcher() {
        connect(this, &QFileSystemWatcher::directoryChanged, this,
                [this](const QString& folder) { changed(folder); });
    }
    void Watch(const QStringList& folders) {
        if (!directories().isEmpty()) removePaths(directories());
        addPaths(folders);
    }
    std::function<void(const QString& folder)> changed;
};
#endif

FolderWatch::FolderWatch(QObject* owner, std::function<void(const QString& folder)> changed) {
    QPointer<QObject> guard(owner);
    // Made on the watching thread, so that the system's notifications are read there.
    QMetaObject::invokeMethod(
        &WatchingThread(),
        [this, guard, changed] {
            watcher_ = new FolderWatcher;
            watcher_->changed = [guard, changed](const QString& folder) {
                QMetaObject::invokeMethod(
                    guard.data(),
                    [guard, changed, folder] {
                        if (!guard.isNull()) changed(folder);
                    },
                    Qt::QueuedConnection);
            };
        },
        Qt::BlockingQueuedConnection);
}

FolderWatch::~FolderWatch() {
    if (!watcher_.isNull()) watcher_->deleteLater();
}

void FolderWatch::Watch(const QStringList& folders) {
    QMetaObject::invokeMethod(
        watcher_.data(),
        [watcher = watcher_, folders] {
            if (!watcher.isNull()) watcher->Watch(folders);
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
