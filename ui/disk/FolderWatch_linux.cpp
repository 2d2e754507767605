#include <sys/inotify.h>
#include <unistd.h>

#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "ui/disk/FolderWatch.h"
#include "ui/path/PathText.h"

namespace disk {

using paths::ToPath;

// QFileSystemWatcher also asks Linux for changes to the entries' contents and attributes, for
// which the kernel marks every entry of the folder that it holds in memory, without letting go
// of the processor: about 50 ms for a folder of 400,000 entries. The lists need only entries
// that come, go or are renamed, and the folder itself going. A file's own contents are asked
// of the file alone, which marks nothing else. The notifications are read on the window's
// thread (reading them asks no file system anything); the watches are set up off it.
struct FolderWatch::Watching {
    std::uint32_t events;
    bool namesFiles = false;  // a folder's watch tells the path of its file that changed
    int descriptor = -1;
    std::mutex mutex;  // guards what follows, which the threads setting up watches change
    QSet<QString> wanted;
    std::map<QString, int> byPath;
    std::map<int, QString> byWatch;

    ~Watching() {
        if (descriptor >= 0) ::close(descriptor);
    }

    // Sets up, renews or drops the watch of `path`, as it is now wanted: on a thread of its
    // own, since the system may take forever to answer for a folder on a mount.
    void Settle(const QString& path) {
        bool want = false;
        {
            const std::lock_guard lock(mutex);
            want = wanted.contains(path);
        }
        // Asked again even when watched already: a folder that was replaced is watched anew.
        const int added = want ? ::inotify_add_watch(descriptor, ToPath(path).c_str(), events) : -1;
        const std::lock_guard lock(mutex);
        if (const auto old = byPath.find(path); old != byPath.end()) {
            if (old->second != added) {
                ::inotify_rm_watch(descriptor, old->second);
                byWatch.erase(old->second);
            }
            byPath.erase(old);
        }
        if (added < 0) return;
        if (wanted.contains(path)) {
            byPath[path] = added;
            byWatch[added] = path;
        } else {  // given up while the system was asked
            ::inotify_rm_watch(descriptor, added);
            byWatch.erase(added);
        }
    }

    // The paths that changed, each once however many events it had.
    std::set<QString> ReadChanges() {
        std::set<QString> paths;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t size; (size = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
            const std::lock_guard lock(mutex);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    for (const auto& [watch, path] : byWatch) paths.insert(path);
                } else if (const auto found = byWatch.find(event->wd); found != byWatch.end()) {
                    const bool ofAFile = namesFiles && event->len > 0;
                    paths.insert(ofAFile ? found->second + QLatin1Char('/') +
                                               QString::fromLocal8Bit(event->name)
                                         : found->second);
                }
            }
        }
        return paths;
    }

    QSocketNotifier* readable = nullptr;  // on the window's thread, deleted with the watch
};

namespace {
constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                       IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kContentEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// A folder's watch tells of its files' writes too.
constexpr std::uint32_t kFilesInEvents = kEntryEvents | IN_MODIFY | IN_CLOSE_WRITE;

std::uint32_t EventsOf(FolderWatch::Kind kind) {
    if (kind == FolderWatch::kEntries) return kEntryEvents;
    return kind == FolderWatch::kContents ? kContentEvents : kFilesInEvents;
}
}  // namespace

FolderWatch::FolderWatch(std::shared_ptr<FileSystem> files, QObject* owner,
                         std::function<void(const QString& path)> changed, Kind kind)
    : files_(std::move(files)), watching_(std::make_shared<Watching>()) {
    watching_->events = EventsOf(kind);
    watching_->namesFiles = kind == kFilesIn;
    watching_->descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watching_->descriptor < 0) return;
    watching_->readable = new QSocketNotifier(watching_->descriptor, QSocketNotifier::Read);
    QObject::connect(watching_->readable, &QSocketNotifier::activated, owner,
                     [watching = watching_.get(), changed] {
                         for (const QString& path : watching->ReadChanges()) changed(path);
                     });
}

FolderWatch::~FolderWatch() {
    delete watching_->readable;
    const std::lock_guard lock(watching_->mutex);
    watching_->wanted.clear();  // a watch still being set up is dropped when it comes
}

void FolderWatch::Watch(const QStringList& paths) {
    if (watching_->descriptor < 0) return;
    QSet<QString> settle(paths.begin(), paths.end());
    {
        const std::lock_guard lock(watching_->mutex);
        for (const auto& [path, watch] : watching_->byPath) settle.insert(path);
        settle.unite(watching_->wanted);
        watching_->wanted = QSet<QString>(paths.begin(), paths.end());
    }
    for (const QString& path : settle) {
        files_->SetUpWatch(path, [watching = watching_, path] { watching->Settle(path); });
    }
}

}  // namespace disk
