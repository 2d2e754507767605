#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "ui/disk/FileSystem.h"

namespace disk {

// The window's keeping of the records it reads in the history of records (history/): each is
// read again and kept off the window's thread, on a lane of the history's own for its folder,
// so that a store that is locked, full, read-only or damaged, or a record's folder that stops
// answering, holds up nothing but itself. The window goes on without a history then, and
// Unavailable() says why.
class RecordHistory {
  public:
    RecordHistory(std::shared_ptr<FileSystem> files, QObject* owner);

    // Keeps the record as the disk now holds it.
    void Keep(const QString& record);
    // Why the latest record could not be kept; empty when it was.
    QString Unavailable() const { return unavailable_; }
    // For the tests: records asked to be kept and not yet kept (or failed).
    int Pending() const { return pending_; }

  private:
    struct Store;
    std::shared_ptr<FileSystem> files_;
    QPointer<QObject> owner_;
    std::shared_ptr<Store> store_;  // opened on the first record kept
    QString unavailable_;
    int pending_ = 0;
};

}  // namespace disk
