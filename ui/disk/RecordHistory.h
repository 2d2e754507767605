#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "history/version_list.h"
#include "ui/disk/FileSystem.h"
#include "ui/disk/FolderWatch.h"
#include "ui/path/PathText.h"

namespace disk {

// The window's keeping of the records it reads in the history of records (history/): each is
// read again and kept off the window's thread, on a lane of the history's own for its folder,
// so that a store that is locked, full, read-only or damaged, or a record's folder that stops
// answering, holds up nothing but itself. The window goes on without a history then, and
// Unavailable() says why.
class RecordHistory {
  public:
    // `sharing`: the history of another window of the program, whose store (opened once, and
    // checked whole then) this one shares; else a store of its own.
    RecordHistory(std::shared_ptr<FileSystem> files, QObject* owner,
                  const RecordHistory* sharing = nullptr);

    // Keeps the record as the disk now holds it, while recording; or as it was read, `bytes`.
    void Keep(const QString& record);
    void Keep(const QString& record, const std::string& bytes);
    // Whether records are kept: the user's choice, kept between runs (on by default).
    bool Recording() const;
    void SetRecording(bool recording);
    // Follows the records of the folder the window shows (RecordsIn), while recording: what
    // they hold when it is first shown is taken as known; each record of it that appears or is
    // written from then on is kept, once the writing has settled. Told of each listing of the
    // folder, which follows its entries; the writing in place of a record is watched here.
    void FollowFolder(const QString& folder);
    // Reads the versions of the record's slot, after every record asked to be kept before, with
    // their bytes when `withBytes`; `done` has them, oldest first, or why they could not be read.
    struct Versions {
        std::vector<pomu::ListedVersion> listed;
        QString why;  // empty when they were read
    };
    void Read(const QString& record, bool withBytes, std::function<void(const Versions&)> done);
    // Reads the bytes of these versions of the record's slot; `done` has them by version, or
    // why they could not be read.
    struct Bytes {
        std::map<std::int64_t, std::string> of;
        QString why;
    };
    void ReadBytes(const QString& record, std::vector<std::int64_t> versions,
                   std::function<void(const Bytes&)> done);
    // Forgets every version of the record's slot, or of every slot.
    void Forget(const QString& record);
    void ForgetAll();
    // Why the latest record could not be kept; empty when it was.
    QString Unavailable() const { return unavailable_; }
    // Told once, on the window's thread, when the file at the history's path was damaged or
    // another program's: where it was moved aside, a new history begun in its place.
    std::function<void(const QString& movedAside)> OnMovedAside;
    // For the tests: records asked to be kept and not yet kept (or failed).
    int Pending() const { return pending_; }

  private:
    struct Store;
    // Keeps the records of the folder that changed since it was last looked at: by their size
    // and time of change, and those named in `written` (file names) whatever these say, since
    // a file system may count the time in whole seconds.
    // Runs `work` on the store for the record's folder, then hands `done` its answer, with why
    // the store could not be used (empty when it could).
    template <typename Answer>
    void Ask(const QString& record,
             std::function<pomu::Expected<void>(pomu::HistoryStore&, Answer&)> work,
             std::function<void(const Answer&)> done);
    void KeepChangedIn(const QString& folder, std::set<std::filesystem::path> written = {});
    // Runs `work` on the store, on the history's lane for `folder`, then `then` on the
    // window's thread once Unavailable() tells how it went.
    struct Done {
        std::string why;  // empty when it was done
        std::filesystem::path movedAside;
    };
    void OnStore(const QString& folder, const QString& path, std::function<Done(Store& store)> work,
                 std::function<void()> then = {});
    std::shared_ptr<FileSystem> files_;
    QPointer<QObject> owner_;
    std::shared_ptr<Store> store_;  // opened on the first record kept
    QString unavailable_;
    int pending_ = 0;
    QString followed_;                         // the folder whose records are followed
    QTimer settle_;                            // gathers the writes of one save into one look
    std::set<std::filesystem::path> written_;  // the names of the files told written meanwhile
    FolderWatch writes_{files_, owner_,
                        [this](const QString& path) {
                            written_.insert(paths::ToPath(path).filename());
                            settle_.start();
                        },
                        FolderWatch::kFilesIn};
};

}  // namespace disk
