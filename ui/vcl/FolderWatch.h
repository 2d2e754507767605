#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace vcl {

class FolderWatcher;

// Watches folders from a thread of its own: asking the system to watch a folder of hundreds of
// thousands of entries takes long, and a folder on a mount that stopped answering can take
// forever. `changed` runs on `owner`'s thread with the folder that changed.
class FolderWatch {
  public:
    FolderWatch(QObject* owner, std::function<void(const QString& folder)> changed);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches these folders in place of those watched so far.
    void Watch(const QStringList& folders);

  private:
    QPointer<FolderWatcher> watcher_;  // lives on the watching thread
};

}  // namespace vcl
