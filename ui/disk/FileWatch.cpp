#include "ui/disk/FileWatch.h"

#include <QFileInfo>

namespace disk {

FileWatch::FileWatch(const std::shared_ptr<FileSystem>& files, QObject* owner,
                     std::function<void()> changed)
    : contents_(
          files, owner, [this](const QString&) { settle_.start(); }, FolderWatch::kContents),
      // Only entries: a folder watched for its entries' contents would cost a mark on each of
      // them (see FolderWatch).
      folder_(
          files, owner, [this](const QString&) { settle_.start(); }, FolderWatch::kEntries) {
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    QObject::connect(&settle_, &QTimer::timeout, owner, [this, changed] {
        WatchContents();  // a file that replaced the one watched is watched in its place
        changed();
    });
}

void FileWatch::Watch(const QString& file) {
    file_ = file;
    settle_.stop();
    WatchContents();
    folder_.Watch(file_.isEmpty() ? QStringList() : QStringList{QFileInfo(file_).path()});
}

void FileWatch::WatchContents() {
    contents_.Watch(file_.isEmpty() ? QStringList() : QStringList{file_});
}

}  // namespace disk
