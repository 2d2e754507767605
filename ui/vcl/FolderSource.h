#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/path/FolderEntry.h"
#include "ui/vcl/Ticket.h"

namespace vcl {

// A drive as the drive selector lists it.
struct TDrive {
    QString root;   // "C:/", "/", "/media/usb": where the drive's folders start
    QString shown;  // what the selector shows for it
};

// A folder as the folder list shows it: its subfolders.
struct TFolderRead {
    QString folder;  // the folder read: the one asked for, or its nearest existing parent
    bool readable = false;
    paths::FolderEntries subfolders;
};

// How the file controls learn what the disk holds: they ask, and the answer comes later on the
// window's thread, never inside the call, and only while `asker` exists and the request's
// ticket is current (a request no longer current is not even carried out). The window's disk
// work (ui/disk) answers; the controls themselves never touch the disk nor start a thread.
class TFolderSource {
  public:
    template <typename T>
    using Answer = std::function<void(T)>;
    using Listing = std::shared_ptr<const paths::FolderEntries>;

    virtual ~TFolderSource() = default;
    // How long an answer may take before the user is shown that it is awaited.
    virtual std::chrono::milliseconds Patience() const = 0;
    // The files of `folder` whose names `mask` takes.
    virtual void ListFiles(QObject* asker, Ticket ticket, const QString& folder,
                           const QString& mask, Answer<Listing> done) = 0;
    // A folder's subfolders; with `orNearestParent`, those of its nearest existing parent when
    // it is gone.
    virtual void ReadFolder(QObject* asker, Ticket ticket, const QString& folder,
                            bool orNearestParent, Answer<TFolderRead> done) = 0;
    virtual void FolderExists(QObject* asker, const QString& folder, Answer<bool> done) = 0;
    // Tells `changed`, on the window's thread, of entries that come, go or are renamed in the
    // folders, and of a folder going; in place of what `asker` watched so far.
    virtual void Watch(QObject* asker, const QStringList& folders,
                       std::function<void(const QString& folder)> changed) = 0;
    // The drives, taken without asking any of them anything; the Wine prefixes' drives, found
    // later.
    virtual QList<TDrive> Drives() = 0;
    virtual void WineDrives(QObject* asker, Answer<QList<TDrive>> done) = 0;
    // Whether file names on this system's drives tell letter case apart.
    virtual Qt::CaseSensitivity FileNameCase() const = 0;
    // Lets go of a long listing off the window's thread (freeing it takes long).
    virtual void LetGoOf(Listing listing) = 0;
};

}  // namespace vcl
