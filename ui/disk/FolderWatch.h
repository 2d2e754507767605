#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/disk/FileSystem.h"

namespace disk {

// Watches folders, or files. Asking the system to watch a folder of hundreds of thousands of
// entries takes long, and a folder on a mount that stopped answering can take forever: each
// folder's watch is set up by the file system's threads (see FileSystem), so that a watch that
// never comes holds up nothing but itself. `changed` runs on `owner`'s thread with the path
// that changed. Nothing is asked of the system before the first Watch: a window that shows a
// folder only after its first paint does not wait for a watch before it. One file per system
// (FolderWatch_linux.cpp, FolderWatch_qt.cpp elsewhere), chosen by the build.
class FolderWatch {
  public:
    enum Kind {
        kEntries,   // folders: entries that come, go or are renamed, and the folder going
        kContents,  // files: written, or replaced, removed or renamed
        kFilesIn,   // folders: the files in them written, made, replaced, removed or renamed
                    // (told by the file's path where the system names it); where the system
                    // tells only of a folder's entries (Windows), the files of a folder of up
                    // to 1,000 are watched each, and a bigger folder tells of its entries only
    };
    FolderWatch(std::shared_ptr<FileSystem> files, QObject* owner,
                std::function<void(const QString& path)> changed, Kind kind = kEntries);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches these paths in place of those watched so far.
    void Watch(const QStringList& paths);

  private:
    struct Watching;  // what the threads that set up the watches share with this object
    std::shared_ptr<FileSystem> files_;
    std::shared_ptr<Watching> watching_;
};

}  // namespace disk
