#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "ui/disk/FolderWatch.h"

namespace disk {

// Watches one file for what a program that saves over it does: its contents written in place,
// or the file replaced, removed or made anew (told by its folder). `changed` runs on `owner`'s
// thread once the changes of one save have settled; the file is then watched anew, so that a
// file that replaced it is watched in its place.
class FileWatch {
  public:
    FileWatch(const std::shared_ptr<FileSystem>& files, QObject* owner,
              std::function<void()> changed);

    // Watches this file in place of the one watched so far; an empty path watches nothing.
    void Watch(const QString& file);
    QString File() const { return file_; }

  private:
    void WatchContents();

    QString file_;
    QTimer settle_;  // gathers the changes of one save into one
    FolderWatch contents_;
    FolderWatch folder_;
};

}  // namespace disk
