/*
 * Turns the file controls' questions into requests on FileSystem's lanes, each named by a kind of
 * work and a folder, and passes on the asker and its callback so that the answer comes through the
 * event queue. Patience, Drives and FileNameCase are answered directly in the caller's thread
 * instead. A folder watch hangs on its asker as a child object, so the shared FileSystem is the
 * only state kept here.
 */
#include "ui/disk/FolderService.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/disk/Drives.h"
#include "ui/disk/FolderReads.h"
#include "ui/disk/FolderWatch.h"

namespace disk {

FolderService::FolderService(std::shared_ptr<FileSystem> files) : files_(std::move(files)) {}

FolderService::~FolderService() = default;

std::chrono::milliseconds FolderService::Patience() const { return files_->Patience(); }

// The kind "files" differs from ReadFolder's "folders", so both can read one folder at the same
// time, while two listings of it take turns.
void FolderService::ListFiles(QObject* asker, vcl::Ticket ticket, const QString& folder,
                              const QString& mask, Answer<Listing> done) {
    files_->Run<Listing>(
        asker, {"files", folder, folder, std::move(ticket)},
        [folder, mask] { return disk::ListFiles(folder, mask); }, std::move(done));
}

// With `orNearestParent` the lane stays that of the folder asked for, even when the answer tells
// of a parent.
void FolderService::ReadFolder(QObject* asker, vcl::Ticket ticket, const QString& folder,
                               bool orNearestParent, Answer<vcl::TFolderRead> done) {
    files_->Run<vcl::TFolderRead>(
        asker, {"folders", folder, folder, std::move(ticket)},
        [folder, orNearestParent] { return disk::ReadFolder(folder, orNearestParent); },
        std::move(done));
}

void FolderService::FolderExists(QObject* asker, const QString& folder, Answer<bool> done) {
    files_->Run<bool>(
        asker, {"whether there", folder, folder, {}},
        [folder] { return disk::FolderExists(folder); }, std::move(done));
}

namespace {

// An asker's watch, which goes with the asker.
class WatchOf : public QObject {
  public:
    WatchOf(const std::shared_ptr<FileSystem>& files, QObject* asker,
            std::function<void(const QString& folder)> changed)
        : QObject(asker), watch(files, asker, std::move(changed)) {
        setObjectName(kName);
    }
    static inline const QString kName = QStringLiteral("pomu folder watch");
    FolderWatch watch;
};

}  // namespace

// `changed` is taken only when the asker's watch is made; later calls replace the folders and keep
// the first callback. The cast below relies on no other direct child of the asker bearing this
// name.
void FolderService::Watch(QObject* asker, const QStringList& folders,
                          std::function<void(const QString& folder)> changed) {
    // Found by its name: a class without Qt's meta-object cannot be looked for by its type.
    auto* watch = static_cast<WatchOf*>(
        asker->findChild<QObject*>(WatchOf::kName, Qt::FindDirectChildrenOnly));
    if (watch == nullptr) watch = new WatchOf(files_, asker, std::move(changed));
    watch->watch.Watch(folders);
}

QList<vcl::TDrive> FolderService::Drives() { return ListDrives(); }

void FolderService::WineDrives(QObject* asker, Answer<QList<vcl::TDrive>> done) {
    files_->Run<QList<vcl::TDrive>>(
        asker, {"drives", QString(), QString(), {}}, [] { return disk::WineDrives(); },
        std::move(done));
}

Qt::CaseSensitivity FolderService::FileNameCase() const { return disk::FileNameCase(); }

// If `listing` is the last reference, its names are freed on the lane's thread, not the caller's.
// The reset comes before the trim, which can give back only memory already freed.
void FolderService::LetGoOf(Listing listing) {
    files_->Post({"letting go", QString(), QString(), {}}, [held = std::move(listing)]() mutable {
        held.reset();
#ifdef __GLIBC__
        malloc_trim(0);  // the memory of hundreds of thousands of names, given back
#endif
    });
}

}  // namespace disk
