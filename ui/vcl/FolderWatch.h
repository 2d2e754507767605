#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace vcl {

class FolderWatcher;

// Watches folders, or files, from a thread of its own: asking the system to watch a folder of
// hundreds of thousands of entries takes long, and a folder on a mount that stopped answering
// can take forever. `changed` runs on `owner`'s thread with the path that changed.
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
    QPointer<FolderWatcher> watcher_;  // lives on the watching thread
};

// For the tests: whether every watch asked for has been set up on the watching thread (a moment
// after it was asked for), so that a change made from then on is told.
bool WatchesAreSet();

}  // namespace vcl
