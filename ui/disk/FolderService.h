/*
 * Answers vcl::TFolderSource through a shared FileSystem: the methods that take a `done` callback
 * return at once and answer later on the window's thread, while Patience, Drives and FileNameCase
 * return their result directly.
 */
#pragma once

#include <QObject>
#include <memory>

#include "ui/disk/FileSystem.h"
#include "ui/vcl/FolderSource.h"

namespace disk {

// What the file controls ask of the disk, answered by the window's file system work.
class FolderService : public vcl::TFolderSource {
  public:
    explicit FolderService(std::shared_ptr<FileSystem> files);
    ~FolderService() override;

    std::chrono::milliseconds Patience() const override;
    void ListFiles(QObject* asker, vcl::Ticket ticket, const QString& folder, const QString& mask,
                   Answer<Listing> done) override;
    void ReadFolder(QObject* asker, vcl::Ticket ticket, const QString& folder, bool orNearestParent,
                    Answer<vcl::TFolderRead> done) override;
    void FolderExists(QObject* asker, const QString& folder, Answer<bool> done) override;
    // Each call replaces the folders watched so far for this asker; an empty list leaves none
    // watched.
    void Watch(QObject* asker, const QStringList& folders,
               std::function<void(const QString& folder)> changed) override;
    QList<vcl::TDrive> Drives() override;
    void WineDrives(QObject* asker, Answer<QList<vcl::TDrive>> done) override;
    Qt::CaseSensitivity FileNameCase() const override;
    // Hand over the last reference: one kept elsewhere keeps the names in memory.
    void LetGoOf(Listing listing) override;

  private:
    std::shared_ptr<FileSystem> files_;
};

}  // namespace disk
