#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace vcl {

// Watches folders, or files, from a thread of its own: asking the system to watch a folder of
// hundreds of thousands of entries takes long, and a folder on a mount that stopped answering
// can take forever. `changed` runs on `owner`'s thread with the path that changed. Nothing is
// asked of the system, nor of the watching thread, before the first Watch: a window that
// shows a folder only after its first paint does not wait for a watch before it.
class FolderWatch {
  public:
    enum Kind {
        kEntries,   // folders: entries that come, go or are renamed, and the folder going
        kContents,  // files: written, or replaced, removed or renamed
    };
    FolderWatch(QObject* owner, std::function<void(const QString& path)> changed,
                Kind kind = kEntries);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches these paths in place of those watched so far.
    void Watch(const QStringList& paths);

  private:
    struct Watching;
    std::shared_ptr<Watching> watching_;  // its watcher is made, used and deleted on the thread
    bool watched_ = false;
};

// For the tests: whether every watch asked for has been set up on the watching thread (a moment
// after it was asked for), so that a change made from then on is told.
bool WatchesAreSet();

}  // namespace vcl
